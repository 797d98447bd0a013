/*
 * Drives the notifications manager against a fake system centre, a fixed clock and a real save
 * file in a temporary folder. Switch changes go through the manager to the saved record and, when
 * permission is needed, to the centre, whose answer arrives only when a test sets it and ticks the
 * scheduler. Sent notifications end up in the fake's schedule, where ids and fire times can be
 * compared exactly. The later tests put views of the switches into a live scene and check the
 * packed configuration.
 */
#include "core/notifications/notifications_manager.h"
#include "core/configs/settings_asset.h"
#include "core/notifications/notifications_request_view.h"
#include "core/saves/json_save_and_load_converter.h"
#include "engine/async/scheduler.h"
#include "engine/platform/file_system.h"
#include "engine/platform/temp_folder.h"
#include "engine/platform/wall_clock.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"
#include "engine/scene/world.h"
#include "support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <stdexcept>

namespace plumerin {
namespace {

// A fixed moment makes fire times exact: 90 minutes after it is 13:35:09 on the same day.
const DateTime Now(2026, 3, 7, 12, 5, 9);

class FixedClock final : public WallClock {
public:
    DateTime UtcNow() const override { return Now; }
};

// The system's side: a schedule by id, and a permission answer the test gives when it likes.
class FakeCenter final : public NotificationCenter {
public:
    void Initialize(const NotificationChannel& channel) override { Channels.push_back(channel.Id); }
    void Schedule(ScheduledNotification notification) override {
        // An id holds at most one pending entry, so the older one goes before the new one is added
        // at the end.
        std::erase_if(Scheduled, [&](const auto& entry) { return entry.Id == notification.Id; });
        Scheduled.push_back(std::move(notification));
    }
    void Cancel(int id) override {
        // The id is noted even when nothing was pending under it, so this list shows the calls
        // made and not their effect.
        Cancelled.push_back(id);
        std::erase_if(Scheduled, [&](const auto& entry) { return entry.Id == id; });
    }
    void CancelAllScheduled() override {
        ++CancelAllCount;
        Scheduled.clear();
    }
    void RemoveAllDelivered() override { ++RemoveDeliveredCount; }
    void RequestPermission() override {
        ++Requests;
        // A new request drops the earlier answer; otherwise an old denial or grant would be taken
        // for the reply to this question.
        Permission = NotificationPermission::Pending;
    }
    NotificationPermission PermissionStatus() const override { return Permission; }

    std::vector<std::string> Channels;
    std::vector<ScheduledNotification> Scheduled;
    std::vector<int> Cancelled;
    int CancelAllCount = 0;
    int RemoveDeliveredCount = 0;
    int Requests = 0;
    NotificationPermission Permission = NotificationPermission::Pending;
};

// Builds a new config on each call, so a test may remove entries from its own without touching
// another's.
std::shared_ptr<NotificationsConfig> FourKinds() {
    auto config = std::make_shared<NotificationsConfig>();
    config->NotificationInfos = {{11, NotificationType::LivesRefilled, "A life", "is back"},
                                 {12, NotificationType::LivesFull, "Lives", "are full"},
                                 {13, NotificationType::DailyReward, "Reward", "is ready"},
                                 {14, NotificationType::ComebackGift, "Gift", "is waiting"}};
    return config;
}

class NotificationsTest : public ::testing::Test {
protected:
    // The manager goes while the scheduler it was given is still running, and only then is the
    // scheduler shut down. This body runs before any member is destroyed.
    ~NotificationsTest() override {
        manager.reset();
        scheduler.Shutdown();
    }

    // Construct supplies the converter and folder before Initialize, which loads the record or
    // writes a fresh one. The counter is connected last, so it sees only changes made after
    // start-up.
    void Start(std::shared_ptr<NotificationsConfig> config = FourKinds()) {
        manager = std::make_unique<NotificationsManager>(std::move(config), center, std::make_shared<FixedClock>(),
                                                         scheduler);
        manager->Construct(std::make_shared<JsonSaveAndLoadConverter>(), PersistentDataFolder{data.Path()});
        manager->Initialize();
        changes = manager->NotificationStatusChanged().Connect([this] { ++changed; });
    }
    // The answer is set first and one frame is run after it, since the waiting request takes it up
    // during a tick. Without the tick the manager would go on waiting.
    void Answer(NotificationPermission answer) {
        center->Permission = answer;
        scheduler.Tick(1.0 / 60.0);
    }
    std::filesystem::path File() const {
        return data / "SaveableInformation" / "SerializedFiles" / "NotificationData.json";
    }
    // Reads the record from the disk and not from the manager, so checks against it show what a
    // restart would find.
    NotificationData Saved() const { return FromJson<NotificationData>(ReadFile(File()).Value()).Get(); }
    std::vector<int> ScheduledIds() const {
        std::vector<int> ids;
        for (const auto& entry : center->Scheduled) ids.push_back(entry.Id);
        return ids;
    }

    TempFolder data;
    FrameScheduler scheduler;
    // Shared with the manager, so its records can still be read after the manager is gone and
    // carry over to a second one in the same test.
    std::shared_ptr<FakeCenter> center = std::make_shared<FakeCenter>();
    std::unique_ptr<NotificationsManager> manager;
    ScopedConnection changes;
    int changed = 0;
};

TEST_F(NotificationsTest, AFreshInstallSendsNothingUntilTheSwitchIsOnAndPermissionGranted) {
    testing::LogCapture log;
    Start();
    EXPECT_EQ(center->Channels, std::vector<std::string>{"default"});
    const auto fresh = Saved();
    EXPECT_FALSE(fresh.NotificationsRequested || fresh.NotificationsEnabled || fresh.LivesNotificationsEnabled ||
                 fresh.DailyRewardNotificationsEnabled);
    EXPECT_TRUE(fresh.ComeBackNotificationsEnabled);

    // The general switch is still off, so this is logged and dropped, not kept for later.
    manager->Send(NotificationType::LivesFull, TimeSpan::FromMinutes(30));
    EXPECT_TRUE(center->Scheduled.empty());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Notifications are not allowed by user."));

    // A denial leaves the switch off; the next switch-on asks again, since nothing marks the question as asked.
    manager->ChangeAllNotificationStatus(true);
    EXPECT_EQ(center->Requests, 1);
    Answer(NotificationPermission::Denied);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Notification permission request status: Denied"));
    // A denial takes back only the general switch; the lives category that was turned on with it
    // stays on in the file.
    EXPECT_FALSE(manager->NotificationData().NotificationsEnabled);
    EXPECT_FALSE(Saved().NotificationsEnabled);
    EXPECT_TRUE(Saved().LivesNotificationsEnabled);
    manager->ChangeAllNotificationStatus(true);
    EXPECT_EQ(center->Requests, 2);
    Answer(NotificationPermission::Granted);
    EXPECT_TRUE(Saved().NotificationsEnabled);
    EXPECT_FALSE(Saved().NotificationsRequested);

    // A second notification of one kind replaces the first.
    manager->Send(NotificationType::LivesFull, TimeSpan::FromMinutes(30));
    manager->Send(NotificationType::LivesFull, TimeSpan::FromMinutes(90));
    ASSERT_EQ(center->Scheduled.size(), 1u);
    const auto& sent = center->Scheduled[0];
    EXPECT_EQ(sent.Id, 12);
    EXPECT_EQ(sent.Channel, "default");
    EXPECT_EQ(sent.Title, "Lives");
    EXPECT_EQ(sent.Text, "are full");
    EXPECT_EQ(sent.SmallIcon, "game_icon_small");
    EXPECT_EQ(sent.LargeIcon, "game_icon_large");
    // Counted from the second call, 90 minutes on; the entry for 30 minutes was replaced because
    // both carry id 12.
    EXPECT_EQ(sent.FireTime, Now + TimeSpan::FromMinutes(90));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Notification scheduled: LivesFull"));
}

TEST_F(NotificationsTest, TheGeneralToggleLeavesTheComebackSwitchAsItWas) {
    Start();
    // Switched off beforehand, so that turning everything on would show if it touched this one.
    // Its value in a fresh record is on.
    manager->ChangeNotificationStatus(NotificationType::ComebackGift, false);
    manager->ChangeAllNotificationStatus(true);
    Answer(NotificationPermission::Granted);
    // Puts something in the schedule, so that finding it empty further down means something.
    manager->Send(NotificationType::DailyReward, TimeSpan::FromHours(1));
    EXPECT_FALSE(manager->NotificationData().ComeBackNotificationsEnabled);

    // Forgets the signals from the set-up above. Switching everything off must then raise exactly
    // one, not one for each category.
    changed = 0;
    manager->ChangeAllNotificationStatus(false);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(center->CancelAllCount, 1);
    EXPECT_EQ(center->RemoveDeliveredCount, 1);
    EXPECT_TRUE(center->Scheduled.empty());
    const auto saved = Saved();
    EXPECT_FALSE(saved.NotificationsEnabled || saved.LivesNotificationsEnabled ||
                 saved.DailyRewardNotificationsEnabled || saved.ComeBackNotificationsEnabled);
}

TEST_F(NotificationsTest, ACategorySwitchOnTurnsTheGeneralOneOnAndOffCancelsItsKinds) {
    Start();
    manager->ChangeNotificationStatus(NotificationType::LivesFull, true);
    // The general switch is on before any answer has come; only a denial would take it back.
    EXPECT_TRUE(manager->NotificationData().NotificationsEnabled);
    EXPECT_TRUE(manager->NotificationData().LivesNotificationsEnabled);
    EXPECT_EQ(center->Requests, 1);
    Answer(NotificationPermission::Granted);

    // The two lives kinds share one category, so switching off either cancels both 11 and 12.
    const struct {
        NotificationType Type;
        std::vector<int> Left;
    } cases[] = {
        {NotificationType::LivesRefilled, {13, 14}},
        {NotificationType::LivesFull, {13, 14}},
        {NotificationType::DailyReward, {11, 12, 14}},
        {NotificationType::ComebackGift, {11, 12, 13}},
    };
    for (const auto& entry : cases) {
        // Sends every kind again on each pass, whatever its category switch says. After the lives
        // were switched off, the DailyReward row still expects 11 and 12 to be left, so sending
        // goes by the general switch while a category switch cancels what is pending at that
        // moment.
        for (const auto type : EnumValues<NotificationType>()) manager->Send(type, TimeSpan::FromHours(2));
        manager->ChangeNotificationStatus(entry.Type, false);
        auto left = ScheduledIds();
        // Sending again moves entries to the end of the fake's list, so the ids are sorted to
        // compare which remain and not their order.
        std::ranges::sort(left);
        EXPECT_EQ(left, entry.Left) << EnumName(entry.Type);
        EXPECT_FALSE(IsCategoryEnabled(Saved(), entry.Type, "type")) << EnumName(entry.Type);
        EXPECT_TRUE(manager->NotificationData().NotificationsEnabled) << "a category off keeps the general switch";
    }
    // A value outside the named kinds throws and is not ignored.
    EXPECT_THROW(manager->ChangeNotificationStatus(static_cast<NotificationType>(9), true), std::out_of_range);
}

TEST_F(NotificationsTest, AKindWithoutAnEntryIsLoggedAndSkipped) {
    auto config = FourKinds();
    std::erase_if(config->NotificationInfos, [](const auto& info) { return info.Type == NotificationType::LivesFull; });
    testing::LogCapture log;
    Start(config);
    manager->ChangeAllNotificationStatus(true);
    Answer(NotificationPermission::Granted);
    manager->Send(NotificationType::LivesFull, TimeSpan::FromHours(1));
    manager->Send(NotificationType::LivesRefilled, TimeSpan::FromHours(1));
    EXPECT_EQ(ScheduledIds(), std::vector<int>{11});
    manager->ChangeNotificationStatus(NotificationType::LivesRefilled, false);
    EXPECT_EQ(center->Cancelled, std::vector<int>{11}) << "the category skips the kind it has no entry for";
    manager->CancelNotification(NotificationType::LivesFull);
    // Three calls meet the kind without an entry: the send, the category switch and the direct
    // cancel. Just two errors are allowed, so one of them passes over the gap in silence.
    EXPECT_EQ(log.Lines(LogLevel::Error),
              (std::vector<std::string>{"Notification info for type LivesFull is not found.",
                                        "Notification info for type LivesFull is not found."}));
}

TEST_F(NotificationsTest, ASavedRecordIsKeptAndAnAnswerInFlightDiesWithTheManager) {
    // An output stream does not create folders, so the path must exist before the manager has made
    // it.
    ASSERT_TRUE(CreateDirectories(File().parent_path()));
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // when the manager reads it.
    std::ofstream(File()) << R"({"NotificationsRequested": true, "NotificationsEnabled": true,
        "LivesNotificationsEnabled": true, "DailyRewardNotificationsEnabled": false,
        "ComeBackNotificationsEnabled": false})";
    Start();
    EXPECT_EQ(center->Requests, 0) << "an asked question is not asked again";
    EXPECT_TRUE(manager->NotificationData().LivesNotificationsEnabled);
    EXPECT_FALSE(manager->NotificationData().ComeBackNotificationsEnabled);

    manager->ChangeAllNotificationStatus(false);
    center->Requests = 0;
    // Replaced while the first manager is still alive, so its end must not write its own record
    // back. That would restore the mark that the question was asked, and the request expected
    // below would not come. The fields left out here take their defaults.
    std::ofstream(File()) << R"({"NotificationsEnabled": false})";
    manager.reset();
    Start();
    testing::LogCapture log;
    manager->ChangeAllNotificationStatus(true);
    ASSERT_EQ(center->Requests, 1);
    // The request is still waiting at this point. The tick that follows must not reach into the
    // destroyed manager, neither to log the denial nor to take back the switch.
    manager.reset();
    Answer(NotificationPermission::Denied);
    EXPECT_FALSE(log.Contains(LogLevel::Info, "permission request status")) << "nobody is left to take the answer";
    EXPECT_TRUE(Saved().NotificationsEnabled) << "the record stays as the switch left it";
}

// Two views over the lives category in a live scene: they show one switch, and a press flips it.
TEST_F(NotificationsTest, ViewsOfOneCategoryAgreeAndAPressFlipsTheirSwitch) {
    Start();
    Container container;
    // The fixture keeps ownership, so the deleter does nothing; an ordinary one would delete the
    // manager a second time.
    container.Bind<INotificationsManager>().FromInstance(
        std::shared_ptr<INotificationsManager>(manager.get(), [](auto*) {}));
    World world(scheduler);
    auto& scene = world.AddScene("Main", container);
    std::vector<SceneObject*> marks;
    std::vector<NotificationsRequestView*> views;
    for (const char* type : {"LivesRefilled", "LivesFull"}) {
        auto object = SceneObject::Create(type);
        auto mark = SceneObject::Create("Check");
        object->AddChild(mark);
        auto& view = object->AddComponent<NotificationsRequestView>();
        // The mark is found by the name of the child, so the child is attached before the
        // attributes are loaded.
        view.Load(TemplateAttributes({{"notificationType", type}, {"checkMark", "Check"}}, "test"));
        scene.Root().AddChild(object);
        // Plain pointers are enough, since the scene tree keeps the objects after the local
        // handles are gone.
        marks.push_back(mark.get());
        views.push_back(&view);
    }
    const auto shown = [&] { return std::vector<bool>{marks[0]->IsActiveSelf(), marks[1]->IsActiveSelf()}; };
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    // Only the second view is pressed, and the first must follow. No permission answer is given in
    // this test, so the marks show the switch and not the permission.
    views[1]->ChangeNotificationStatus();
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(manager->NotificationData().LivesNotificationsEnabled);
    views[0]->ChangeNotificationStatus();
    EXPECT_EQ(shown(), (std::vector<bool>{false, false}));
    manager->ChangeAllNotificationStatus(true);
    EXPECT_EQ(shown(), (std::vector<bool>{true, true}));
    world.Shutdown();
}

// The shipped titles: one entry per kind under ids of their own, since an id names the pending notification.
TEST(NotificationsConfig, ThePackedOneHasEveryKindUnderDistinctIds) {
    const auto assets = AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR).Value();
    const auto config = LoadSettingsAsset<NotificationsConfig>(assets, "NotificationsConfig");
    // A set drops repeats: ids 11, 11 and 12 would leave two values for three entries, and the
    // size check below would fail.
    std::set<int> ids;
    for (const auto& info : config->NotificationInfos) {
        ids.insert(info.ID);
        EXPECT_FALSE(info.Title.empty() || info.Message.empty()) << info.ID;
    }
    EXPECT_EQ(ids.size(), config->NotificationInfos.size());
    for (const auto type : EnumValues<NotificationType>())
        EXPECT_NE(config->GetNotificationInfo(type), nullptr) << EnumName(type);
    // Notifications name their icons without folder or extension, so a missing image would not
    // show up in the tests that compare names.
    for (const char* icon : {"Icons/game_icon_small.png", "Icons/game_icon_large.png"})
        EXPECT_TRUE(assets.Exists(icon)) << icon;
}

}  // namespace
}  // namespace plumerin
