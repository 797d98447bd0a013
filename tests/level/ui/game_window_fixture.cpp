#include "level/ui/game_window_fixture.h"

#include "engine/gui/button.h"
#include "engine/gui/label.h"
#include "level/ui/objective_views.h"
#include "level/ui/settings_in_game_view.h"
#include "level/ui/skip_level_for_ads_view.h"

namespace plumerin::testing {

GameWindowTest::GameWindowTest() {
    // Test name and process id keep tests that run side by side apart; removing the folder first
    // clears what an earlier run left under the same name.
    _data = std::filesystem::temp_directory_path() /
            ("plumerin-gamewindow-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(_data);
    std::filesystem::create_directories(_data);
    BoardPreviewOptions options;
    options.DataFolder = _data;
    options.PackedAssets = PLUMERIN_COOKED_ASSETS_DIR;
    // The restart's bookkeeping and question, and the tutorials the window starts, are stood in for below.
    options.LeftOutInstallers = {"LevelEndInstaller", "TutorialInstaller", "TutorialSequencesInstaller"};
    options.ExtraBindings = [this](Container& container) {
        // The flow is bound for everyone, but the loader only for the objectives view, so other
        // users keep the game's own.
        container.Bind<ILevelFlowController>().FromInstance(flow);
        container.Bind<IGridLoader>().FromInstance(loader).WhenInjectedInto<ObjectivesView>();
        container
            .Bind<ILevelGridNameProvider, ITutorialStarter, IGameWindowQuestCell, ISkipLevelForAdsController,
                  IRestartConfirmation, ILevelRestartController>()
            .FromInstance(features);
        container.Bind<IBannerAdsHandler>().FromInstance(banner).WhenInjectedInto<SettingsInGameView>();
        container.Bind<IInputProvider>().FromInstance(input).WhenInjectedInto<SkipLevelForAdsView>();
    };
    preview = std::make_unique<BoardPreview>(options, nullptr);
}

GameWindowTest::~GameWindowTest() {
    // The window goes before the game it lives in, and the folder last, when the preview no longer
    // uses it.
    window.reset();
    preview.reset();
    std::filesystem::remove_all(_data);
}

GameWindow& GameWindowTest::Open(const std::vector<ObjectiveItem>& objectives) {
    // Filled only when empty, so a test can give the announcement other goals than the board.
    if (loader->Objectives.empty()) loader->Objectives = objectives;
    auto level = FlowerLevel(2);
    level->Objectives.clear();
    for (const auto& item : objectives) level->Objectives.push_back(std::make_shared<ObjectiveItem>(item));
    preview->Play(std::move(level));
    auto opening = Windows().CreateWindow<GameWindow>();
    Advance(0.5);
    // Half a second has passed, so the creation is expected to be finished here; keeping the
    // pointer keeps the returned reference valid.
    window = opening.Get();
    return *window;
}

SceneObject& GameWindowTest::Node(std::string_view path) const { return RequireNode(window->Object(), path); }

std::string GameWindowTest::Text(std::string_view path) const { return Part<Label>(path).Text(); }

void GameWindowTest::Click(std::string_view path) {
    Part<Button>(path).Click();
    // One frame, so work put off to the next update is done before the test looks.
    Advance(BoardPreview::Step);
}

}  // namespace plumerin::testing
