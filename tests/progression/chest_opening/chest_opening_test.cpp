/*
 * Plays the chest window from showing to hiding and checks its prizes, its tap and the reuse of
 * its views. The handler under test returns tasks, and the tests step frames and ask whether each
 * task is done, so the timings of the sequence are part of what is checked. Showing must be
 * finished before playing, and playing ends only when the opened chest is tapped or its window
 * goes away.
 */
#include "core/sounds/sounds_player.h"
#include "engine/gui/button.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "progression/chest_opening/chest_open_animation_window.h"
#include "progression/chest_opening/chest_opening_settings.h"
#include "progression/chest_opening/chest_with_rewards_opening_handler.h"
#include "support/packed_records.h"
#include "ui/animators/ui_view_animators.h"
#include "ui/windows/window_fixture.h"

namespace plumerin {
namespace {

// Each sound finishes at once, so the animation never waits for audio, and only short sounds are
// recorded. The using declaration keeps the base's other PlayAudio overloads visible, which the
// override would otherwise hide.
class ShortSounds final : public ISoundsPlayer {
public:
    using ISoundsPlayer::PlayAudio;
    Task<void> PlayAudio(std::string, std::optional<AudioFadeOptions>, std::optional<AudioSourceOptions>) override {
        return CompletedTask();
    }
    Task<void> PlayAudioSimultaneously(std::string, AudioFadeOptions, std::optional<AudioSourceOptions>) override {
        return CompletedTask();
    }
    Task<void> StopAudio(std::string, std::optional<AudioFadeOptions>) override { return CompletedTask(); }
    Task<void> PlayShort(std::string path, std::optional<AudioSourceOptions>) override {
        Played.push_back(path);
        return CompletedTask();
    }
    std::vector<std::string> Played;
};

std::vector<ChestPrizeInfo> Prizes(int count) {
    std::vector<ChestPrizeInfo> prizes;
    // Even places hold coins and odd ones hammers, with amounts rising from 10, so each cell can
    // be told apart. The second prize is a hammer whose text "x{0}" becomes "x11".
    for (int i = 0; i < count; ++i) prizes.push_back({i % 2 ? "BoosterHammer" : "Coins", "x{0}", 10 + i});
    return prizes;
}

class ChestOpeningTest : public WindowTest {
protected:
    ChestOpeningTest() {
        // The window's parts are created by type name from packed data, so the names registered
        // here must match those used there.
        registry.Register<ChestOpenAnimationWindow>("ChestOpenAnimationWindow");
        registry.Register<ChestAnimator>("ChestAnimator");
        registry.Register<ChestRewardCellView>("ChestRewardCellView");
        registry.Register<UIViewAppearDisappearScaleAnimator>("UIViewAppearDisappearScaleAnimator");
        container.Bind<ISoundsPlayer>().FromInstance(sounds);
        // The scheduler is a member of the fixture, not a heap object, so the shared pointer gets
        // a deleter that does nothing.
        container.Bind<FrameScheduler>().FromInstance(std::shared_ptr<FrameScheduler>(&scheduler, [](auto*) {}));
        container.Bind<ChestOpeningSettings>().FromInstance(settings);
    }

    std::shared_ptr<ChestOpenAnimationWindow> Window() {
        std::shared_ptr<ChestOpenAnimationWindow> window;
        // The answer is ignored and only the filled pointer returned, so callers ask for the
        // window while it is open.
        Handler().WindowExists(window);
        return window;
    }
    int Shown(const std::vector<std::shared_ptr<SceneObject>>& objects) {
        return static_cast<int>(std::ranges::count_if(objects, [](const auto& o) { return o->IsActiveSelf(); }));
    }
    void TapToClose() { Tap("Windows/ChestOpenAnimationWindow/SafeArea/Background"); }

    std::shared_ptr<ShortSounds> sounds = std::make_shared<ShortSounds>();
    std::shared_ptr<ChestOpeningSettings> settings =
        testing::ReadPackedShared<ChestOpeningSettings>("Settings/ChestOpeningSettings.json");
    ChestWithRewardsOpeningHandler chests{Handler()};
};

// Show, play, hide, as every caller does; the tap counts only once the chest has opened.
TEST_F(ChestOpeningTest, TheChestOpensThrowsItsPrizesAndWaitsForATapBeforeItCloses) {
    auto showing = chests.ShowChestAnimationView();
    Frames(0.3f);
    ASSERT_TRUE(showing.IsDone());
    auto playing = chests.PlayChestAnim(Prizes(3));
    // Checked before any frame has run: the sound starts with the call itself.
    EXPECT_EQ(sounds->Played, std::vector<std::string>{"TL_Treasure_chest_get_1.1.ogg"});
    Frames(1.0f);
    const auto window = Window();
    ASSERT_EQ(Shown(window->Cells()), 3);
    auto& cell = *window->Cells()[1];
    EXPECT_EQ(Require<Label>(cell, "Amount").Text(), "x11");
    EXPECT_EQ(Require<Image>(cell, "Icon").Sprite(), "icons/hammer");
    EXPECT_EQ(cell.Parent(), window->Slots()[1].get()) << "each prize lands in its own slot";

    Frames(0.3f);  // 1.3 s: too early
    TapToClose();
    // The early tap is not remembered either: two more seconds pass and the show is still waiting.
    Frames(2.0f);
    EXPECT_FALSE(playing.IsDone()) << "a tap before the chest has opened does nothing";
    TapToClose();
    Frames(0.5f);
    TapToClose();  // a second tap during the closing does nothing more
    EXPECT_FALSE(playing.IsDone()) << "the closing sequence plays first";
    // The closing takes more than 0.5 s and at most 1.2 s after the counted tap.
    Frames(0.7f);
    EXPECT_TRUE(playing.IsDone());

    auto hiding = chests.HideChestAnimationView();
    Frames(0.5f);
    EXPECT_TRUE(hiding.IsDone());
    EXPECT_FALSE(Handler().WindowExists<ChestOpenAnimationWindow>());
    auto again = chests.HideChestAnimationView();
    EXPECT_TRUE(again.IsDone()) << "with no chest window there is nothing to hide";
    auto stray = chests.PlayChestAnim(Prizes(1));
    EXPECT_TRUE(stray.IsDone()) << "a closed chest has nothing to play";
    // Hiding or playing without a window is allowed and finishes at once, with no error logged.
    EXPECT_TRUE(log.Lines(LogLevel::Error).empty());
}

// The pools only grow: eight prizes make eight of each; three later reuse the first three and hide the rest. The
// row starts each show where it first stood.
TEST_F(ChestOpeningTest, ALaterShowReusesThePoolsAndStartsTheRowAtItsFirstPlace) {
    auto showing = chests.ShowChestAnimationView();
    Frames(0.3f);
    const auto window = Window();
    auto& row = RequireNode(window->Object(), "SafeArea/Rewards");
    const glm::vec3 first(0.0f);  // the template's place, before any hover

    auto playing = chests.PlayChestAnim(Prizes(8));
    // Long enough for the chest to have opened, so the following tap counts.
    Frames(1.6f);
    EXPECT_EQ(window->Slots().size(), 8U);
    EXPECT_EQ(Shown(window->Cells()), 8);
    TapToClose();
    Frames(1.2f);
    ASSERT_TRUE(playing.IsDone());
    EXPECT_NE(row.GetTransform().LocalPosition(), first) << "the row has dropped to its place";

    auto second = chests.PlayChestAnim({});
    // No frame has run since the call, so the row must be put back at once rather than by the
    // animation. Otherwise each show would start lower than the one before.
    EXPECT_EQ(row.GetTransform().LocalPosition(), first);
    Frames(1.6f);
    EXPECT_EQ(Shown(window->Cells()), 0) << "an empty chest shows no prize and still waits";
    EXPECT_FALSE(second.IsDone());
    TapToClose();
    Frames(1.2f);
    ASSERT_TRUE(second.IsDone());

    auto third = chests.PlayChestAnim(Prizes(3));
    Frames(1.6f);
    // The pool keeps its eight cells; the five that are not needed are only switched off.
    EXPECT_EQ(window->Cells().size(), 8U);
    EXPECT_EQ(Shown(window->Cells()), 3);
    EXPECT_EQ(Shown(window->Slots()), 3);
    Detach(Handler().CloseAllWindows(true));
    Frames(0.2f);
    // Nobody can tap a window that is gone, so without this ending a caller awaiting the show
    // would wait forever.
    EXPECT_TRUE(third.IsDone()) << "a chest window that goes away ends its show";
}

}  // namespace
}  // namespace plumerin
