/*
 * Follows analytics events from the game's services to the outlets that record them. The fixture
 * binds one in-memory journal as the analytics, attribution and app events provider, so everything
 * sent lands in a single ordered list, with a channel naming the outlet. Events enter through the
 * analytics service or through the ads provider's revenue event. Other tests call the generators
 * and senders directly to check how values are merged and converted. A clock moved by hand and
 * seeded random numbers make times and IDs repeatable.
 */
#include "core/analytics/analytics_installer.h"
#include "core/analytics/analytics_senders.h"
#include "core/analytics/analytics_service.h"
#include "core/analytics/appsflyer_settings.h"
#include "core/analytics/session_analytics.h"
#include "engine/assets/asset_store.h"
#include "engine/base/random.h"
#include "engine/di/container.h"
#include "engine/platform/wall_clock.h"
#include "engine/services/ads/ads_provider.h"
#include "engine/services/analytics/event_journal.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <regex>

namespace plumerin {
namespace {

// Time stands still unless a test changes Now, so durations come out exact.
struct FixedClock final : WallClock {
    DateTime UtcNow() const override { return Now; }
    DateTime Now{2026, 3, 10, 12, 0, 0};
};

// The mediation's event log writes to the journal; revenue comes from the test instead of a shown ad.
struct JournalAds final : IAdsProvider {
    // Keeps a reference to the journal, so an event logged through the ads provider appears in the
    // same list as the others.
    explicit JournalAds(IAnalyticsProvider& log) : Log(log) {}
    void Initialize(std::string_view, int) override {}
    bool IsInitialized() const override { return false; }
    void Cache(int) override {}
    bool IsLoaded(AdType) const override { return false; }
    bool Show(ShowStyle, std::string_view) override { return false; }
    void Hide(AdType) override {}
    void Destroy(AdType) override {}
    void LogEvent(std::string_view name, const AnalyticsValues& parameters) override { Log.LogEvent(name, parameters); }
    IAnalyticsProvider& Log;
};

// The project's analytics bindings over a journal without a file.
class AnalyticsOutletTest : public ::testing::Test {
protected:
    AnalyticsOutletTest() {
        // An empty path gives a journal that writes no file; entries are seen only through its
        // Recorded event.
        auto journal = std::make_shared<EventJournal>(std::filesystem::path(), *clock);
        ads = std::make_shared<JournalAds>(*journal);
        // Connected before the container starts, so events sent during start-up are recorded too.
        // Tests that count entries clear the list first.
        connection = journal->Recorded.Connect([this](const JournalEntry& entry) { entries.push_back(entry); });
        container.Bind<WallClock>().FromInstance(clock);
        container.Bind<Random>().FromInstance(std::make_shared<Random>(7));
        // One instance under three interfaces keeps the order of events across outlets, which
        // separate journals would lose.
        container.Bind<IAnalyticsProvider, IAttributionProvider, IAppEventsProvider>().FromInstance(journal);
        container.Bind<IAdsProvider>().FromInstance(ads);
        SDKInstaller().InstallBindings(container);
        AnalyticsInstaller().InstallBindings(container);
        container.Start();
    }

    std::shared_ptr<FixedClock> clock = std::make_shared<FixedClock>();
    std::shared_ptr<JournalAds> ads;
    Container container;
    std::vector<JournalEntry> entries;
    // Declared last and so destroyed first: the handler is disconnected before the list it writes
    // to goes away.
    ScopedConnection connection;
};

TEST_F(AnalyticsOutletTest, AGameEventGoesOutOnceWithItsTextsInOrder) {
    entries.clear();  // the social network's start-up activation
    // Values travel as texts, so 5 stays a string. A parameter without a text keeps its name and
    // its place and arrives with no value.
    container.Resolve<IAnalyticsService>().Send("level_start",
                                                {{"level_number", "5"}, {"is_firststart", "True"}, {"gone", {}}});
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].Channel, "analytics");
    EXPECT_EQ(entries[0].Parameters, (AnalyticsValues{{"level_number", std::string("5")},
                                                      {"is_firststart", std::string("True")},
                                                      {"gone", std::monostate{}}}));
}

TEST_F(AnalyticsOutletTest, AdRevenueMakesOneAttributionRecordAndOneImpressionEvent) {
    entries.clear();
    // Moves the clock 2.5 seconds past the start of the session, which the impression event
    // reports in milliseconds as the text 2500.
    clock->Now = clock->Now + TimeSpan::FromSeconds(2.5);
    ads->RevenuePaid.Raise(AdRevenue{.AdType = "Rewarded",
                                     .NetworkName = "net",
                                     .AdUnitName = "unit",
                                     .DemandSource = "dsp",
                                     .Placement = "revive",
                                     .Revenue = 0.0012,
                                     .Currency = "EUR",
                                     .RevenuePrecision = "exact"});
    // Stops the test before the entries are read by index. The attribution record comes first, the
    // impression second.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].Channel, "attribution");
    // The currency is fixed to USD whatever the ad reports; here the ad said EUR.
    EXPECT_EQ(*entries[0].Parameters.Find("currency"), AnalyticsValue(std::string("USD")));
    EXPECT_EQ(*entries[0].Parameters.Find("network_placement"), AnalyticsValue(std::string("net")));

    const auto& impression = entries[1];
    EXPECT_EQ(impression.Name, "custom_ad_impression");
    std::vector<std::string> names;
    for (const auto& [name, value] : impression.Parameters) names.push_back(name);
    // The six entries made from the ad come first and the two session entries follow.
    EXPECT_EQ(names, (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "ad_format", "value",
                                               "currency", "session_id", "session_uptime"}));
    // The revenue stays a number here, unlike the uptime, which is sent as text.
    EXPECT_EQ(*impression.Parameters.Find("value"), AnalyticsValue(0.0012));
    EXPECT_EQ(*impression.Parameters.Find("session_uptime"), AnalyticsValue(std::string("2500")));
}

TEST(AnalyticsSenders, GeneratorEntriesWinOverSessionEntries) {
    // Currency is set on both sides with different values, which shows who wins the merge. The
    // session ID has no rival and passes through.
    const AnalyticsValues session{{"currency", std::string("EUR")}, {"session_id", std::string("s")}};
    AdInfo info;
    info.Revenue = 1;
    const auto firebase = FirebaseAnalyticsEventGenerator().GenerateAdImpressionEventData(info, session);
    EXPECT_EQ(*firebase.Find("currency"), AnalyticsValue(std::string("USD")));
    EXPECT_EQ(*firebase.Find("session_id"), AnalyticsValue(std::string("s")));

    const auto appsFlyer = AppsFlyerAnalyticsEventGenerator().GenerateAdImpressionEventData(info, session);
    // The entry is present but holds no value, which differs from leaving the name out.
    EXPECT_EQ(*appsFlyer.Find("country"), AnalyticsValue(std::monostate{})) << "the country is never known";
}

TEST(AnalyticsSenders, EachOutletGetsTheFormItTakes) {
    FixedClock clock;
    EventJournal journal({}, clock);
    std::vector<JournalEntry> entries;
    auto tap = journal.Recorded.Connect([&](const JournalEntry& entry) { entries.push_back(entry); });
    testing::LogCapture log;

    // The same kinds of input take a different form at each outlet: a missing text becomes an
    // empty string for one, the numbers 0.5 and 3 become texts for another. The last of the four
    // sends is refused with an error in the log, so three entries remain.
    FacebookEventSender(journal).Send("e", AnalyticsTexts{{"missing", {}}});
    AppsFlyerEventSender(journal).Send("e", AnalyticsValues{{"revenue", 0.5}, {"count", 3}});
    FirebaseEventSender(journal).Send("level_start", AnalyticsTexts{{"level_number", "5"}, {"is_firststart", "True"}});
    FirebaseEventSender(journal).Send("refused", AnalyticsValues{{"missing", std::monostate{}}});

    ASSERT_EQ(entries.size(), 3u) << "a value without a value is refused by the analytics outlet";
    EXPECT_EQ(*entries[0].Parameters.Find("missing"), AnalyticsValue(std::string()));
    EXPECT_EQ(entries[1].Parameters, (AnalyticsValues{{"revenue", std::string("0.5")}, {"count", std::string("3")}}));
    // Each name and value is followed by a space, so the logged line ends in one.
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "FirebaseEventSender: Logged: level_start level_number: 5 is_firststart: True "));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "refused"));
}

TEST(SDKInstaller, BindsTheShippedAttributionSettingsWithTheirKeysEmpty) {
    Container container;
    // The settings come from the cooked assets, so the store is bound before they are resolved.
    container.Bind<AssetStore>().FromInstance(
        std::make_shared<AssetStore>(AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR).Value()));
    SDKInstaller().InstallBindings(container);
    const auto& settings = container.Resolve<AppsflyerSettings>();
    EXPECT_TRUE(settings.DevKey.empty() && settings.AppID.empty() && settings.UWPAppID.empty() &&
                settings.MacOSAppID.empty());
    EXPECT_FALSE(AppsflyerSettings::IsDebug);
}

TEST(SessionAnalytics, MakesAHyphenatedVersionFourId) {
    Random random(3);
    const auto id = NewGuidText(random);
    // The third group must start with 4, the version, and the fourth with 8, 9, a or b, the
    // variant bits of a random ID.
    EXPECT_TRUE(std::regex_match(id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    // The second ID differs because the first call moved the same generator on.
    EXPECT_NE(NewGuidText(random), id);
}

}  // namespace
}  // namespace plumerin
