// The same seed and the same script give the same saves and the same analytics events, byte for byte, whatever
// the locale and the time zone of the device: nothing the game writes may go through either.
#include "scenarios/playtest_fixture.h"
#include "support/comma_numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <locale>
#include <map>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/lsan_interface.h>
#define PLUMERIN_LEAK_CHECKED 1
#endif
#endif

namespace plumerin {
namespace {

// The C and C++ locales and the time zone of a device, set for the life of the value and put back after it.
class DeviceSettings {
public:
    DeviceSettings(const std::filesystem::path& locales, const char* locale, const char* zone)
        : _oldLocale(std::locale()), _oldZone(std::getenv("TZ") ? std::getenv("TZ") : "") {
        ::setenv("LOCPATH", locales.c_str(), 1);
        ::setenv("TZ", zone, 1);
        ::tzset();
        std::locale base = std::locale::classic();
        {
#ifdef PLUMERIN_LEAK_CHECKED
            // A named locale made while LOCPATH is set leaves the C library a copy of the search path that it
            // never frees and that is not ours to free: the leak check looks away while the locale is made.
            const __lsan::ScopedDisabler libraryCopies;
#endif
            _cLocale = std::setlocale(LC_ALL, locale) != nullptr;
            if (_cLocale) base = std::locale(locale);
        }
        std::locale::global(std::locale(base, new testing::CommaNumbers));
    }
    ~DeviceSettings() {
        std::locale::global(_oldLocale);
        std::setlocale(LC_ALL, "C");
        if (_oldZone.empty())
            ::unsetenv("TZ");
        else
            ::setenv("TZ", _oldZone.c_str(), 1);
        ::tzset();
        ::unsetenv("LOCPATH");
    }
    DeviceSettings(const DeviceSettings&) = delete;
    DeviceSettings& operator=(const DeviceSettings&) = delete;
    // Whether the C library took the locale too (it needs the compiled locale).
    bool CLocale() const { return _cLocale; }

private:
    std::locale _oldLocale;
    std::string _oldZone;
    bool _cLocale = false;
};

class DeterminismTest : public PlaytestTest {
protected:
    struct Run {
        std::map<std::string, std::string> Saves;
        std::string Events;
    };

    // A fresh install played through its first wins with every pop-up, then home: every answer's events and every
    // file the game wrote.
    Run Play() {
        Uninstall();
        ShowTutorials();
        Run run;
        for (const char* line : {"wait 5", "autoplay 3", "wait 3", "state"}) {
            const auto answer = SendInOrder(line);
            EXPECT_TRUE(answer["ok"]) << line << ": " << answer.dump();
            run.Events += answer["events"].dump() + "\n";
        }
        driver.reset();
        const auto data = Options().DataFolder;
        for (const auto& file : std::filesystem::recursive_directory_iterator(data)) {
            if (!file.is_regular_file()) continue;
            std::ifstream in(file.path(), std::ios::binary);
            run.Saves[std::filesystem::relative(file.path(), data).string()] = {std::istreambuf_iterator<char>(in), {}};
        }
        return run;
    }
};

TEST_F(DeterminismTest, SavesAndEventsAreTheSameInAnyLocaleAndTimeZone) {
    const auto locales = Options().DataFolder.parent_path() / ("plumerin-locales-" + std::to_string(::getpid()));
    std::filesystem::create_directories(locales);
    // A comma locale compiled for this run; without one the C++ locale alone carries the comma.
    const std::string compile =
        "localedef -i de_DE -f UTF-8 '" + (locales / "de_DE.UTF-8").string() + "' >/dev/null 2>&1";
    [[maybe_unused]] const int compiled = std::system(compile.c_str());

    Run plain;
    {
        DeviceSettings device(locales, "C", "UTC");
        plain = Play();
    }
    Run german;
    {
        DeviceSettings device(locales, "de_DE.UTF-8", "Pacific/Chatham");
        if (!device.CLocale()) std::cerr << "the C library has no German locale here; only the C++ locale changed\n";
        german = Play();
    }
    Run nepal;
    {
        DeviceSettings device(locales, "C.UTF-8", "Asia/Kathmandu");
        nepal = Play();
    }
    std::filesystem::remove_all(locales);

    ASSERT_GT(plain.Saves.size(), 10u);
    EXPECT_NE(plain.Events.find("level_completed"), std::string::npos) << plain.Events;
    for (const Run* other : {&german, &nepal}) {
        EXPECT_EQ(other->Events, plain.Events);
        ASSERT_EQ(other->Saves.size(), plain.Saves.size());
        for (const auto& [file, text] : plain.Saves) {
            const auto found = other->Saves.find(file);
            ASSERT_NE(found, other->Saves.end()) << file;
            EXPECT_EQ(found->second, text) << file;
        }
    }
}

}  // namespace
}  // namespace plumerin
