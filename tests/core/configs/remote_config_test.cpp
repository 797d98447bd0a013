/*
 * Follows remote config values from packed defaults, through fetch and activation, to typed reads,
 * and checks what a reader gets when a step fails. Launch wires one start of the game over a data
 * folder that outlives it, so several launches in a row show what is remembered between runs.
 * ScriptedProvider takes the place of the transport. Further tests cover clashing defaults and the
 * re-dating of published values against a fixed clock.
 */
#include "core/configs/remote/firebase_remote_config.h"
#include "core/configs/remote/published_dates.h"
#include "engine/assets/asset_store.h"
#include "engine/di/container.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/wall_clock.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <fstream>

namespace plumerin {
namespace {

struct Pace {
    int Speed = 1;
    PLUMERIN_RECORD(Pace, Speed)
};

// Answers as its test says: values, a failure, or an error thrown by the transport.
class ScriptedProvider final : public IRemoteConfigProvider {
public:
    // Starts empty, and calling an empty std::function throws std::bad_function_call, so a test
    // sets it before it asks for a fetch.
    std::function<Result<RemoteConfigValues>()> Answer;
    Task<Result<RemoteConfigValues>> Fetch(RemoteConfigValues, std::chrono::milliseconds) override {
        // Answer runs inside the coroutine body, so what it throws goes to the task's promise, as
        // an error in a real transport coroutine would.
        co_return Answer();
    }
};

class FixedClock final : public WallClock {
public:
    explicit FixedClock(DateTime now) : _now(now) {}
    DateTime UtcNow() const override { return _now; }

private:
    DateTime _now;
};

// Members are filled in order of need: the client first, then the suffix handler, which must
// finish Setup before reads ask for a suffix, then the loader and the service built on them. The
// service loads the packed defaults last, so a Launch is ready to read once constructed.
struct Launch {
    std::shared_ptr<ScriptedProvider> Provider = std::make_shared<ScriptedProvider>();
    std::shared_ptr<RemoteConfigClient> Client;
    std::shared_ptr<RemoteConfigSuffixHandler> Suffix;
    std::shared_ptr<FirebaseRemoteConfigLoader> Loader;
    std::unique_ptr<FirebaseRemoteConfigsServiceInitializer> Service;

    // One start of the game over the data folder: the suffix record set up, the defaults from the packed folder.
    Launch(const TempFolder& data, const std::shared_ptr<AssetStore>& assets) {
        Client = std::make_shared<RemoteConfigClient>(Provider, data.Path());
        // Local to the constructor: it serves to build the suffix handler, which is held by a
        // shared pointer and stays in use after the container is gone.
        Container container;
        container.Bind<IJsonSaveAndLoadConverter>().To<JsonSaveAndLoadConverter>().AsSingle();
        container.Bind<PersistentDataFolder>().FromInstance(std::make_shared<PersistentDataFolder>(data.Path()));
        Suffix = container.Instantiate<RemoteConfigSuffixHandler>();
        Suffix->Setup().Get();
        Loader = std::make_shared<FirebaseRemoteConfigLoader>(Client, Suffix);
        Service = std::make_unique<FirebaseRemoteConfigsServiceInitializer>(Client, assets);
        Service->InitializeRemoteConfigsService(10000, {"Configs/Remote/"}).Get();
    }
    // The suffix is added to the key by the loader: with _RELEASE in force, Pace is read as
    // Pace_RELEASE.
    std::optional<Pace> ByVariant() { return Loader->GetConfigByBuildConfiguration<Pace>("Pace").Get(); }
};

class RemoteConfig : public ::testing::Test {
protected:
    void SetUp() override {
        // The variants carry different speeds, 2 for release and 3 for debug, and the type's own
        // default is 1, so a speed tells which source was read.
        Put("Configs/Remote/Pace_RELEASE.json", R"({"Speed":2})");
        Put("Configs/Remote/Levels/Pace_DEBUG.json", R"({"Speed":3})");
        // Whitespace alone, to show that a blank default reads as none.
        Put("Configs/Remote/Blank_RELEASE.json", "  \n");
        Assets = Open();
    }
    void Put(const std::string& name, const std::string& text) {
        std::filesystem::create_directories((_packed / name).parent_path());
        std::ofstream(_packed / name) << text;
    }
    std::shared_ptr<AssetStore> Open() {
        auto store = AssetStore::Open(_packed.Path());
        return std::make_shared<AssetStore>(std::move(store).Value());
    }

    TempFolder _packed;
    // Kept by the fixture and not by Launch, so that what one launch saves is there for the next.
    TempFolder Data;
    std::shared_ptr<AssetStore> Assets;
};

TEST_F(RemoteConfig, ADebugChoiceHoldsForItsRunAndTheNextLaunchOnly) {
    testing::LogCapture log;
    {
        Launch first(Data, Assets);
        EXPECT_EQ(first.ByVariant()->Speed, 2);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Building the RELEASE config path"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loaded Default Value for config: Pace_RELEASE"));
        // The second argument asks for the choice to be kept for the next launch; the calls
        // further down pass false.
        first.Suffix->SetRelevantConfigType(RemoteConfigBuildConfigurationTypes::Debug, true);
        EXPECT_EQ(first.ByVariant()->Speed, 3) << "at once, from a default in a subfolder";
    }
    {
        Launch second(Data, Assets);
        EXPECT_EQ(second.Suffix->ConfigByBuildConfigurationSuffix(), "_DEBUG");
        // Setup has taken the choice into memory and already put the saved record back to Default.
        // This run therefore still uses _DEBUG, while the third launch finds nothing saved and
        // returns to release.
        EXPECT_EQ(second.Suffix->SavedInfo().RemoteConfigBuildConfigurationType,
                  RemoteConfigBuildConfigurationTypes::Default);
        EXPECT_EQ(second.ByVariant()->Speed, 3);
        EXPECT_EQ(second.Loader->GetReleaseConfig<Pace>("Pace").Get()->Speed, 2) << "the fixed variants ignore it";
        EXPECT_EQ(second.Loader->GetDebugConfig<Pace>("Pace").Get()->Speed, 3);
    }
    Launch third(Data, Assets);
    EXPECT_EQ(third.ByVariant()->Speed, 2);
    third.Suffix->SetRelevantConfigType(RemoteConfigBuildConfigurationTypes::Release, false);
    EXPECT_EQ(third.ByVariant()->Speed, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Building the overridden config path: _RELEASE"));
    // 7 is outside the values used here. Such a type gives an empty suffix, not an error.
    third.Suffix->SetRelevantConfigType(static_cast<RemoteConfigBuildConfigurationTypes>(7), false);
    EXPECT_EQ(third.Suffix->ConfigByBuildConfigurationSuffix(), "");
}

// A fetched value that does not read falls back to its packed default; every kind of fetch failure keeps what is in
// use and lets start-up go on.
TEST_F(RemoteConfig, BadValuesAndFailedFetchesNeverStopTheReader) {
    testing::LogCapture log;
    Launch launch(Data, Assets);
    launch.Provider->Answer = [] {
        return Result<RemoteConfigValues>(RemoteConfigValues{
            {"Pace_RELEASE", R"({"Speed":"fast"})"}, {"Orphan", "[1"}, {"Fine", R"({"Speed":9})"}, {"None", "null"}});
    };
    launch.Service->FetchAndActivateConfigs().Get();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Successfully loaded Remote Configs"));
    EXPECT_EQ(launch.ByVariant()->Speed, 2) << "the packed default of the key";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Remote config Pace_RELEASE does not read"));
    EXPECT_FALSE(launch.Loader->GetConfig<Pace>("Orphan").Get()) << "no default: none";
    EXPECT_FALSE(launch.Loader->GetConfig<Pace>("None").Get());
    EXPECT_FALSE(launch.Loader->GetConfig<Pace>("Blank_RELEASE").Get());
    EXPECT_FALSE(launch.Loader->GetConfig<Pace>("Unknown").Get());

    // The ways a fetch can go wrong: a returned failure, a standard exception, and a thrown int,
    // which a handler for std::exception alone would miss.
    const std::function<Result<RemoteConfigValues>()> failures[] = {
        [] { return Result<RemoteConfigValues>(Failure{"GET http://127.0.0.1: Timeout was reached"}); },
        []() -> Result<RemoteConfigValues> { throw std::logic_error("transport broke"); },
        []() -> Result<RemoteConfigValues> { throw 42; },
    };
    for (const auto& failure : failures) {
        launch.Provider->Answer = failure;
        auto fetch = launch.Service->FetchAndActivateConfigs();
        // The ASSERT guards the reads below: the fetch must be finished, and not faulted, before
        // its effect is judged.
        ASSERT_TRUE(fetch.IsDone());
        EXPECT_FALSE(fetch.IsFaulted());
        // The 9 came with the first, successful fetch. It has no packed default, so reading it
        // here proves that the active values were not dropped.
        EXPECT_EQ(launch.Loader->GetConfig<Pace>("Fine").Get()->Speed, 9) << "the active values stay";
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Remote config fetch failed, going on with the values in use"));

    // A server that sends nothing, or null, for a value the game packs leaves the packed one in play.
    for (const auto& [sent, fault] : {std::pair{"null", "is null"}, {" ", "is blank"}, {"", "is blank"}}) {
        launch.Provider->Answer = [sent] {
            return Result<RemoteConfigValues>(RemoteConfigValues{{"Pace_RELEASE", sent}});
        };
        launch.Service->FetchAndActivateConfigs().Get();
        EXPECT_EQ(launch.ByVariant()->Speed, 2) << "sent '" << sent << "'";
        EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("Remote config Pace_RELEASE ") + fault)) << fault;
    }

    launch.Provider->Answer = [] { return Result<RemoteConfigValues>(RemoteConfigValues{}); };
    launch.Service->FetchAndActivateConfigs().Get();
    // The second of two equal fetches brings nothing new, whatever the first one changed, so the
    // message is certain to be due by now.
    launch.Service->FetchAndActivateConfigs().Get();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "No new values to activate. Leaving the old ones."));
}

TEST_F(RemoteConfig, TwoDefaultsWithOneNameAreAContentFault) {
    // The key is the file name without its folder, so this file clashes with the Pace_RELEASE set
    // up directly under Configs/Remote.
    Put("Configs/Remote/Other/Pace_RELEASE.json", "{}");
    // SetUp opened its store before the file was added, so the store is opened anew.
    Assets = Open();
    try {
        Launch launch(Data, Assets);
        // The clash is expected to surface while Launch is being constructed, as its constructor
        // loads the defaults.
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Configs/Remote/Other/Pace_RELEASE.json"), std::string::npos)
            << error.what();
    }
}

TEST(PublishedDates, TheSeasonIsTheCurrentMonthAndOnlyNamedKeysMove) {
    // A February in a leap year, so that the last day of the month has to be worked out: 29, not
    // 28 or a fixed 30.
    const auto now = DateTime::ParseIso("2024-02-17T08:00:00Z").Value();
    const std::string season = R"({"ActivePeriod":{"Start":{"Day":1,"Month":1,"Year":2020}},"Info":[{"Resources":3}]})";
    // Start moves from January 2020 to February 2024 and keeps day 1. End is added although the
    // input has none, and Info comes through unchanged. The comparison is on text, so member order
    // and spacing count as well.
    EXPECT_EQ(DateSeasonToCurrentMonth(season, now),
              R"({"ActivePeriod":{"Start":{"Day":1,"Month":2,"Year":2024},"End":{"Day":29,"Month":2,"Year":2024}},)"
              R"("Info":[{"Resources":3}]})");

    testing::LogCapture log;
    EmbeddedRemoteConfigProvider provider(std::make_shared<FixedClock>(now), PublishedDateRewrites());
    auto published = provider
                         .Fetch({{"BattlePassConfig_RELEASE", season},
                                 {"BattlePassConfigOld", season},
                                 {"BattlePassConfig_DEBUG", "[]"}},
                                std::chrono::milliseconds(1))
                         .Get()
                         .Value();
    EXPECT_NE(published["BattlePassConfig_RELEASE"].find(R"("Month":2,"Year":2024)"), std::string::npos);
    EXPECT_EQ(published["BattlePassConfigOld"], season) << "another key that merely starts alike";
    EXPECT_EQ(published["BattlePassConfig_DEBUG"], "[]") << "a value that cannot be re-dated is published as packed";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "BattlePassConfig_DEBUG is published as packed"));
}

}  // namespace
}  // namespace plumerin
