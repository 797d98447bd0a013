/*
 * Checks when each ad type becomes available, how the packed settings pace the ads, and how the
 * two installers wire the ads into the game. The start-up tests bind scripted services in the
 * constructor, add their own values or bindings, and then call Install, which runs the installers
 * and starts the container. After that they fire the game's signals or deliver provider callbacks.
 * The order of the provider's recorded requests is the main evidence of what ran and when.
 */
#include "economy/ads/advertisement_installers.h"

#include "core/app_state/application_signals.h"
#include "economy/ads/ad_break_fixture.h"
#include "economy/ads/ad_commands.h"
#include "economy/ads/ad_signals.h"
#include "economy/ads/ads_availability_providers.h"
#include "economy/ads/appodeal_ads_handlers.h"
#include "engine/assets/asset_store.h"
#include "engine/async/scheduler.h"
#include "engine/di/command_binder.h"
#include "engine/di/container.h"
#include "engine/di/signal_bus.h"
#include "engine/platform/wall_clock.h"
#include "engine/services/ads/house_ads_provider.h"
#include "support/log_capture.h"
#include "support/packed_records.h"
#include "support/scripted_ads_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace plumerin {
namespace {

struct SetLevel final : ILevelDataHandler {
    // Returns null while Loaded is false, which stands for progress that has not been read yet.
    // The pointer leads into this object, so later changes to Info are seen through it.
    const SavedLevelProgressInfo* SavedInfo() const override { return Loaded ? &Info : nullptr; }
    SavedLevelProgressInfo Info;
    bool Loaded = true;
};

TEST(AdsAvailability, BannersAndInterstitialsStartAtTheirLevelsAndRewardedAdsAlways) {
    AdvertisementSettings settings;
    SetLevel levels;
    // The providers are built once and asked again after each change, so they have to read the
    // settings and the level at the time of the call.
    BannerAdsAvailabilityProvider banner(settings, levels);
    InterstitialAdsAvailabilityProvider interstitial(settings, levels);
    RewardedAdsAvailabilityProvider rewarded;
    struct Case {
        int Level;
        bool Banner;
        bool Interstitial;
    };
    // With the settings' defaults banners begin at level 2 and interstitials at level 4, the start
    // level included.
    for (const auto& test : {Case{1, false, false}, Case{2, true, false}, Case{3, true, false}, Case{4, true, true}}) {
        levels.Info.currentLevelIndex = test.Level;
        EXPECT_EQ(banner.IsFunctionalityAvailable(), test.Banner) << test.Level;
        EXPECT_EQ(interstitial.IsFunctionalityAvailable(), test.Interstitial) << test.Level;
    }
    // The block is ignored: the flag still reads false after being set.
    banner.SetExplicitlyBlocked(true);
    interstitial.SetExplicitlyBlocked(true);
    EXPECT_FALSE(banner.ExplicitlyBlocked());
    EXPECT_TRUE(banner.IsFunctionalityAvailable()) << "the level alone decides";
    EXPECT_TRUE(interstitial.IsFunctionalityAvailable());

    levels.Info.currentLevelIndex = 1;
    // An empty remote record still overwrites the local values, so the start level drops from 4 to
    // 0 and level 1 is enough.
    settings.ApplyRemoteConfig(AdParamsStoredRemotelyInfo{});
    EXPECT_TRUE(interstitial.IsFunctionalityAvailable()) << "a missing start level reads as 0";
    EXPECT_EQ(settings.AdvertisementSettingsWrapper.InterstitialAdPlacementInfo->LocalCapping, 0);

    // Without loaded progress there is no level to compare, so even a start level of 0 does not
    // help. Rewarded ads never ask for the level and stay available.
    levels.Loaded = false;
    EXPECT_FALSE(banner.IsFunctionalityAvailable());
    EXPECT_FALSE(interstitial.IsFunctionalityAvailable());
    EXPECT_TRUE(rewarded.IsFunctionalityAvailable());
}

// Shipped pacing is gentle: nothing before level 10 and interstitials three minutes apart, whichever record rules,
// the ad break's included.
TEST(AdsAvailability, TheShippedPacingIsGentle) {
    // Reads the packed file and not the defaults in code, which start much earlier.
    const auto settings = testing::ReadPacked<AdvertisementSettings>("Settings/AdvertisementSettings.json");
    const auto& placements = settings.AdvertisementSettingsWrapper;
    EXPECT_GE(placements.BannerAdPlacementInfo->AvailabilityLevelIndex, 10);
    EXPECT_GE(placements.InterstitialAdPlacementInfo->AvailabilityLevelIndex, 10);
    EXPECT_GE(placements.InterstitialAdPlacementInfo->LocalCapping, 180);
    // Both variants are checked because a remote record replaces the packed pacing once it is
    // applied.
    for (const char* variant : {"RELEASE", "DEBUG"}) {
        const auto remote = testing::ReadPacked<AdParamsStoredRemotelyInfo>(
            std::string("Configs/Remote/AdParamsStoredRemotelyInfo_") + variant + ".json");
        EXPECT_GE(remote.StartLevelIndex, 10) << variant;
        EXPECT_GE(remote.LocalCapping, 180) << variant;
        // An ad break's interstitial is capped by the shortest absence that allows one.
        const auto adBreak = testing::ReadPacked<AdBreakParamsInfo>(std::string("Configs/Remote/AdBreakParamsInfo_") +
                                                                    variant + ".json");
        EXPECT_GE(adBreak.CooldownTime, 180) << variant;
    }
    EXPECT_GE(testing::ReadPacked<AdBreakSettings>("Settings/AdBreakSettings.json").Info.CooldownTime, 180);
    // Interstitials closable after two seconds, rewarded ads five seconds long.
    const HouseAdsSettings house;
    EXPECT_EQ(house.InterstitialClosableAfterSeconds, 2);
    EXPECT_EQ(house.RewardedSeconds, 5);
}

// The installers over a scripted service, with the packed settings and a player at level 10, on the game's window
// manager and canvas, with the ad break's other services scripted.
class AdsStartUpTest : public WindowTest {
protected:
    // Binds what the installers expect to find in the container. The asset store is left to
    // Install, since a test may want to lay its own files over the packed ones.
    AdsStartUpTest() {
        registry.Register<AdBreakWindow>("AdBreakWindow");
        // The fixture owns the scheduler, so the shared pointer gets a deleter that does nothing;
        // otherwise the container would delete a member of the test.
        ads.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        ads.Bind<WallClock>().FromInstance(clock);
        ads.Bind<IAdsProvider>().FromInstance(provider);
        ads.Bind<ILevelDataHandler>().FromInstance(levels);
        ads.Bind<IRemoteConfigsLoader>().FromInstance(remote);
        ads.Bind<AdBreakSettings>().ToSelf().AsSingle();
        ads.Bind<IAdBreakAnalyticsService>().FromInstance(analytics);
        ads.Bind<IUIEffectsProvider>().FromInstance(std::make_shared<testing::RecordingFlights>());
        // Shares ownership with the component already on the canvas. The cast is needed because
        // shared_from_this returns a pointer to a base type.
        ads.Bind<UIEffectsHolder>().FromInstance(std::static_pointer_cast<UIEffectsHolder>(
            Require<UIEffectsHolder>(canvas->Object(), "").shared_from_this()));
        ads.Bind<IInventoryController>().FromInstance(wallet.Inventory);
        ads.Bind<IInternetAvailabilityProvider>().FromInstance(std::make_shared<testing::SetInternet>());
        ads.Bind<IJsonSaveAndLoadConverter>().FromInstance(folder.Converter);
        ads.Bind<PersistentDataFolder>().FromInstance(
            std::make_shared<PersistentDataFolder>(PersistentDataFolder{folder.Data.Path()}));
        // Declared in the constructor, so that they are on the bus before a test binds to them or
        // Install runs.
        Bus().Declare<AppStartedSignal>();
        Bus().Declare<MainSceneLoadedSignal>();
        Bus().Declare<ApplicationFocusLostSignal>();
        Bus().Declare<ApplicationFocusGainedSignal>();
        // Level 10 is exactly where the packed settings begin to allow banners and interstitials.
        levels->Info.currentLevelIndex = 10;
        wallet.Inventory->Initialize({});
    }
    // Disposed before the members are destroyed, while the scheduler, canvas and scripted services
    // the bindings refer to still exist.
    ~AdsStartUpTest() override { ads.Dispose(); }
    // Call it once a test has made its own bindings, because the container starts at the end. An
    // empty override leaves just the packed files.
    void Install(const std::filesystem::path& override = {}) {
        ads.Bind<AssetStore>().FromInstance(Assets(testing::PackedRoot, override));
        AdvertisementDependenciesInstaller().InstallBindings(ads);
        AdvertisementFlowInstaller().InstallBindings(ads);
        ads.Start();
    }
    static std::shared_ptr<AssetStore> Assets(const std::filesystem::path& packed,
                                              const std::filesystem::path& override = {}) {
        auto store = AssetStore::Open(packed, override);
        EXPECT_TRUE(store.Ok()) << store.Error();
        return std::make_shared<AssetStore>(std::move(store).Value());
    }

    Container ads{container};
    std::shared_ptr<testing::MovableClock> clock =
        std::make_shared<testing::MovableClock>(DateTime(2026, 3, 10, 12, 0, 0));
    std::shared_ptr<testing::ScriptedAdsProvider> provider = std::make_shared<testing::ScriptedAdsProvider>();
    std::shared_ptr<SetLevel> levels = std::make_shared<SetLevel>();
    std::shared_ptr<testing::KeyedRemoteConfigs> remote = std::make_shared<testing::KeyedRemoteConfigs>();
    std::shared_ptr<testing::RecordingAdBreakAnalytics> analytics =
        std::make_shared<testing::RecordingAdBreakAnalytics>();
    testing::Wallet wallet;
    testing::SaveFolder folder;
};

TEST_F(AdsStartUpTest, TheAdsStartBesideTheGameAndLoadOnceTheServiceHasAnswered) {
    // Captures from before Install, so that the check on the key also covers what is logged during
    // start-up.
    testing::LogCapture log;
    Install();
    int initialized = 0;
    auto counted = Bus().Subscribe<AdMediationServiceInitializedSignal>([&](const auto&) { ++initialized; });
    Bus().Fire(AppStartedSignal{});
    // 7 is 1 + 2 + 4, the three ad types that are cached one by one further down, asked for in a
    // single initialization.
    EXPECT_EQ(provider->Requests, (std::vector<std::string>{"Initialize 7"}));
    ads.Resolve<IBannerAdsHandler>().ShowBannerAd();
    EXPECT_EQ(provider->Requests.back(), "Show BannerBottom") << "the placement is in before the service answers";

    // A loaded report sent this early must leave no trace; the same report is sent again after the
    // answer and is then logged.
    provider->Deliver(AdType::Banner, &AdTypeCallbacks::OnLoaded);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Banner loaded")) << "the banner listens only after the answer";
    // The answer is handled inside the call: the three cache requests follow at once, with no
    // frame run.
    provider->Callbacks.OnInitialized.Raise();
    EXPECT_EQ(provider->Requests,
              (std::vector<std::string>{"Initialize 7", "Show BannerBottom", "Cache 2", "Cache 1", "Cache 4"}));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Appodeal SDK Initialized"));
    // The second report raises the signal again but adds no assertion on the requests, which were
    // compared before it.
    provider->Callbacks.OnInitialized.Raise();
    EXPECT_EQ(initialized, 2) << "a repeated report fires again";
    provider->Deliver(AdType::Banner, &AdTypeCallbacks::OnLoaded);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Banner loaded"));
    // Goes through the four log levels one by one, because the key could slip into a line of any
    // of them.
    for (const auto level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error})
        for (const auto& line : log.Lines(level))
            EXPECT_EQ(line.find("plumerin-house-android"), std::string::npos) << "the key is never logged: " << line;
    // The key did reach the provider, so its absence from the log does not come from its never
    // having been used.
    EXPECT_EQ(provider->Key, "plumerin-house-android");
}

TEST_F(AdsStartUpTest, EachHandlerAsksItsOwnProvider) {
    Install();
    // One level below the start. A rewarded handler wired to the banner's or the interstitial's
    // provider would report false here.
    levels->Info.currentLevelIndex = 9;
    EXPECT_FALSE(ads.Resolve<IAdPlacementHandler<BannerAdPlacementInfo>>().IsAdTypeAvailable());
    EXPECT_FALSE(ads.Resolve<IAdPlacementHandler<InterstitialAdPlacementInfo>>().IsAdTypeAvailable());
    EXPECT_TRUE(ads.Resolve<IAdPlacementHandler<RewardedAdPlacementInfo>>().IsAdTypeAvailable());
    levels->Info.currentLevelIndex = 10;
    EXPECT_TRUE(ads.Resolve<IAdPlacementHandler<BannerAdPlacementInfo>>().IsAdTypeAvailable());
    EXPECT_TRUE(ads.Resolve<IAdPlacementHandler<InterstitialAdPlacementInfo>>().IsAdTypeAvailable());
}

// The main scene's load applies both remote values and starts a quota; a short absence then brings an ad break.
TEST_F(AdsStartUpTest, TheMainSceneAppliesTheRemoteValuesAndFocusDrivesTheAdBreak) {
    // The remote values are set before the main scene loads, since that signal is what applies
    // them.
    remote->Values["AdParamsStoredRemotelyInfo"] = R"({"LocalCapping": 240, "StartLevelIndex": 12})";
    remote->Values["AdBreakParamsInfo"] = R"({"CooldownTime": 40, "DailyQuotaUpdateInterval": {"hours": 6}})";
    Install();
    Bus().Fire(MainSceneLoadedSignal{});
    const auto& interstitial =
        *ads.Resolve<AdvertisementSettings>().AdvertisementSettingsWrapper.InterstitialAdPlacementInfo;
    EXPECT_EQ(interstitial.LocalCapping, 240);
    EXPECT_EQ(interstitial.AvailabilityLevelIndex, 12);
    const auto& adBreak = ads.Resolve<AdBreakHandler>();
    EXPECT_EQ(ads.Resolve<AdBreakSettings>().Info.CooldownTime, 40);
    // Exact equality works because the clock has not moved since the quota started.
    EXPECT_EQ(adBreak.SavedInfo().NextUpdateTime, clock->Now + TimeSpan::FromHours(6));

    // The remote start level is now 12, so the fixture's level 10 would no longer allow an
    // interstitial.
    levels->Info.currentLevelIndex = 12;
    Bus().Fire(ApplicationFocusLostSignal{});
    // 45 seconds passes the remote cooldown of 40. Only the clock moves; the notice gets its
    // frames below.
    clock->Advance(TimeSpan::FromSeconds(45));
    Bus().Fire(ApplicationFocusGainedSignal{});
    // Long enough for the notice to open and too short for it to close, so the start is the only
    // status so far.
    Frames(0.4f);
    EXPECT_TRUE(Handler().WindowExists<AdBreakWindow>());
    EXPECT_EQ(analytics->Statuses, (std::vector<std::string>{"start"}));
}

struct TryTheUnboundAdStepsSignal : Signal {};

// The steps no sequence of the game uses yet: each makes its one call, and only the awaited interstitial holds its
// run until the display has ended.
TEST_F(AdsStartUpTest, TheSparePlayAndBannerStepsEachMakeTheirCall) {
    Bus().Declare<TryTheUnboundAdStepsSignal>();
    // The steps run in the order they are bound here. The awaited interstitial comes first so that
    // the others can be seen waiting behind it.
    ads.BindCommandToSignal<TryTheUnboundAdStepsSignal>()
        .ToCommand<TryShowInterstitialAdAndAwaitClosureCommand>()
        .ToCommand<TryShowInterstitialAdCommand>()
        .ToCommand<ShowRewardedAdCommand>()
        .ToCommand<DestroyBannerAdCommand>();
    Install();
    Bus().Fire(AppStartedSignal{});
    provider->Callbacks.OnInitialized.Raise();
    // Drops the requests made during start-up, so the lists below hold only what the steps caused.
    provider->Requests.clear();
    // Both ads are loaded up front, so a missing show request can only come from a step that was
    // held or refused.
    provider->SetLoaded(AdType::Interstitial, true);
    provider->SetLoaded(AdType::RewardedVideo, true);
    Bus().Fire(TryTheUnboundAdStepsSignal{});
    EXPECT_EQ(provider->Requests, (std::vector<std::string>{"Show Interstitial"})) << "held until the ad ends";
    provider->Deliver(AdType::Interstitial, &AdTypeCallbacks::OnClosed);
    // The run goes on inside the closing: the capping refuses the second interstitial, the rewarded ad starts
    // without its step waiting for it, and the closing then caches the next interstitial.
    EXPECT_EQ(provider->Requests, (std::vector<std::string>{"Show Interstitial", "Show RewardedVideo", "Hide Banner",
                                                            "Destroy Banner", "Cache 1"}));
    // No closing was delivered for the rewarded ad, so it is still on screen although the sequence
    // has moved on to the banner.
    EXPECT_TRUE(ads.Resolve<IRewardedAdsHandler>().IsWatchingAdCurrently());
}

TEST_F(AdsStartUpTest, APlacementWrittenAsNullIsRefusedWithTheFilesName) {
    const auto folder = std::filesystem::temp_directory_path() / "plumerin-ads-null-placement";
    std::filesystem::create_directories(folder / "Settings");
    // The stream is a temporary, so the file is complete on disk before Install reads it. It takes
    // the place of the packed file with the same relative path.
    std::ofstream(folder / "Settings/AdvertisementSettings.json")
        << R"({"AdvertisementSettingsWrapper": {"BannerAdPlacementInfo": null}})";
    try {
        Install(folder);
        // Records the failure without leaving the test, so the folder is still removed below.
        ADD_FAILURE() << "a null placement was taken";
    } catch (const std::exception& error) {
        // The message has to name the settings file, so that whoever edits it can find the bad
        // placement.
        EXPECT_NE(std::string(error.what()).find("Settings/AdvertisementSettings.json"), std::string::npos)
            << error.what();
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace plumerin
