/*
 * Checks which links are accepted and how an accepted one reaches the opener program.
 * CheckExternalLink is tried on its own first, then through SystemExternalLinks, which starts a
 * real program, and through LoggedExternalLinks, which only records. The middle test puts a small
 * shell script in place of the opener and reads back the arguments that script received.
 */
#include "engine/platform/external_links.h"

#include "engine/platform/temp_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace plumerin {
namespace {

TEST(ExternalLinks, OnlyWebAndMailLinksWithoutBlanksOrOptionsPass) {
    struct Case {
        const char* Link;
        bool Passes;
    };
    const Case cases[] = {
        {"https://example.com/plumerin/privacy", true},
        {"HTTP://example.com", true},
        {"mailto:support@example.com?body=UserId%3Aabc&subject=PlumerinSupport", true},
        {"", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"--help", false},
        {"-https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\n--new-window", false},
        {"https:", false},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckExternalLink(c.Link).Ok(), c.Passes) << c.Link;
    const auto refused = CheckExternalLink("file:///etc/passwd");
    EXPECT_NE(refused.Error().find("file:///etc/passwd"), std::string::npos) << "the error names the link";
}

// The opener gets the link as its one argument, exactly as given: no shell reads it, so its separators and
// substitutions stay text.
TEST(ExternalLinks, TheOpenerGetsTheLinkAsItsOneArgumentWithNoShell) {
    TempFolder temp;
    const auto opener = temp / "opener";
    const auto record = temp / "arguments";
    // The script writes the argument count and the first argument to a partial file, then renames
    // it. The wait below looks only for the final name, so it can't read a half-written record.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << (temp / "partial").string()
                          << "\"\nmv \"" << (temp / "partial").string() << "\" \"" << record.string() << "\"\n";
    ASSERT_EQ(::chmod(opener.c_str(), 0755), 0);
    // The link has no blanks, so it passes the check. Had a shell read it, the semicolon would end
    // the address and touch would create the file that the last expectation looks for.
    const std::string link = "https://example.com/?a=1;touch${IFS}" + (temp / "pwned").string() + "&b=$(id)|`id`";

    ASSERT_TRUE(SystemExternalLinks(opener.string()).Open(link).Ok());
    // The opener runs beside the game; wait for what it wrote, however long the machine takes.
    for (int i = 0; i < 2000 && !std::filesystem::exists(record); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    std::ifstream in(record);
    const std::string written{std::istreambuf_iterator<char>(in), {}};
    // The leading 1 is the script's argument count; a link split in pieces would give a larger
    // number.
    EXPECT_EQ(written, "1\n" + link + "\n");
    EXPECT_FALSE(std::filesystem::exists(temp / "pwned"));
}

TEST(ExternalLinks, AMissingOpenerOrARefusedLinkIsAnErrorAndNothingRuns) {
    EXPECT_FALSE(SystemExternalLinks("plumerin-no-such-opener").Open("https://example.com").Ok());
    LoggedExternalLinks logged;
    EXPECT_FALSE(logged.Open("file:///etc/passwd").Ok());
    EXPECT_TRUE(logged.Open("https://example.com").Ok());
    // The refused link is not recorded, so the log holds just the accepted one.
    EXPECT_EQ(logged.Opened(), std::vector<std::string>{"https://example.com"});
}

}  // namespace
}  // namespace plumerin
