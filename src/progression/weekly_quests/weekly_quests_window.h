// The weekly quests window: a row per quest of the week, the countdown to the next week, the star bar with its
// chests and their prizes. Opening it is where progress becomes visible: pending progress fills each row, the stars
// of a completed quest fly to the bar and the chests the bar reaches open. Also the quest row the level screen shows,
// and the window that explains the feature.
#pragma once

#include "contracts/level/game_window.h"
#include "contracts/progression/chest_opening.h"
#include "engine/async/cancellation.h"
#include "engine/base/event.h"
#include "engine/di/container.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/template.h"
#include "progression/weekly_quests/weekly_quests_chests.h"
#include "ui/animators/tutorial_step_by_step_animator.h"
#include "ui/windows/ui_window.h"

#include <glm/vec2.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class ComponentRegistry;
class IUIEffectsProvider;
class ILevelDataHandler;
class TemplateLibrary;
class TweenRunner;
class UIBlocker;
class UIHandler;
class WallClock;
struct GeneralRewardsSettings;

// The tutorial that explains weekly quests.
inline constexpr std::string_view WeeklyQuestsTutorialId = "WeeklyQuest";

// One quest: its icon, caption, stars and progress, or its completed look.
class WeeklyQuestItemCellView final : public Component {
public:
    // Paths: `icon`, `header`, `stars`, `progress` (the slider), `progressCaption`, `completedView`,
    // `progressView`, `starIcon`; `duration` in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // The level screen shows seen and pending progress together; the window shows what was seen.
    void Init(const ExtractedWeeklyQuestInfo& extracted, std::shared_ptr<SavedWeeklyQuestInfo> saved,
              const WeeklyQuestsIconSettings* icon, bool displayFullProgress);
    void ShowProgressView();
    void ShowCompletedView();
    // The star icon's centre in the interface's design pixels.
    glm::vec2 GetStarsIconPosition() const;
    // Fills the bar with the pending progress; false at once when there is none.
    Task<bool> PickQuestProgressIfAvailable();
    std::int32_t QuestID() const { return _saved ? _saved->QuestID : 0; }

protected:
    void OnDestroyed() override { _animation.Cancel(); }

private:
    void SetProgress(std::int32_t progress);

    std::string _iconPath = "Icon";
    std::string _headerPath = "Header";
    std::string _starsPath = "Stars/Count";
    std::string _progressPath = "Progress/Bar";
    std::string _progressCaptionPath = "Progress/Bar/Caption";
    std::string _completedPath = "Completed";
    std::string _progressViewPath = "Progress";
    std::string _starIconPath = "Stars/Icon";
    float _duration = 0.5f;
    TweenRunner* _tweens = nullptr;
    ExtractedWeeklyQuestInfo _extracted;
    std::shared_ptr<SavedWeeklyQuestInfo> _saved;
    std::int32_t _maximum = 0;
    CancellationSource _animation;
};

// The rows of the week, in week order.
class WeeklyQuestItemsContainer final : public Component {
public:
    // `root`: where rows are made; `row`: the row template.
    void Load(const TemplateAttributes& attributes);
    void Construct(IWeeklyQuestsHandler& quests, IWeeklyQuestsProgressHandler& progress, WeeklyQuestsSettings& settings,
                   TemplateLibrary& templates, ComponentRegistry& components);

    // Rebuilds every row from the week.
    void Init();
    // The stars fly from the quest's row to the bar, then the row turns completed.
    Task<void> ShowQuestCompletion(std::int32_t questID, std::function<Task<void>(glm::vec2)> flyStars);
    const std::vector<Handle<WeeklyQuestItemCellView>>& CachedQuestItemViews() const { return _rows; }
    WeeklyQuestItemCellView* Row(std::int32_t questID) const;

private:
    std::string _rootPath = "Content";
    std::string _rowAddress = "UI/WeeklyQuests/QuestRow";
    IWeeklyQuestsHandler* _quests = nullptr;
    IWeeklyQuestsProgressHandler* _progress = nullptr;
    WeeklyQuestsSettings* _settings = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<Handle<WeeklyQuestItemCellView>> _rows;
};

// Tells of every press on the window that no nearer element hears, in design pixels, without taking it: presses
// that the interface takes never reach the board's input.
class WeeklyQuestsPressListener final : public Component, public PointerListener {
public:
    void OnPointerDown(const PointerInfo& pointer) override { Pressed.Raise(pointer.Position); }
    Event<glm::vec2> Pressed;
};

// One chest on the bar, standing at its percentage, with its stars, its check mark once opened and, while pressed,
// a pop-up of its prizes.
class WeeklyQuestsChestView final : public Component {
public:
    // `chestId`; paths `stars`, `check`, `closedIcon`, `openIcon`, `popup`, `cells`; `cell`: the prize template.
    // The presses come from the nearest `WeeklyQuestsPressListener` above the chest.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, IWeeklyQuestsChestsHandler& chests, GeneralRewardsSettings& rewards,
                   TemplateLibrary& templates, ComponentRegistry& components);

    std::int32_t ChestID() const { return _chestId; }
    void Init(const WeeklyQuestsChestInfo& chest, std::int32_t starsCount);
    // Shows the check mark when the chest was opened this week; never hides it.
    void SetCompletionViewIfOpened();

protected:
    void OnDestroyed() override { _connections.Clear(); }

private:
    void SetOpenedLook(bool opened);
    void ListenToPresses();

    std::int32_t _chestId = 0;
    std::string _starsPath = "Stars/Count";
    std::string _checkPath = "Check";
    std::string _closedIconPath = "Closed";
    std::string _openIconPath = "Open";
    std::string _popupPath = "Popup";
    std::string _cellsPath = "Popup/Cells";
    std::string _cellAddress = "UI/WeeklyQuests/PrizeCell";
    IWeeklyQuestsChestsHandler* _chests = nullptr;
    GeneralRewardsSettings* _rewards = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _cells;
    ConnectionGroup _connections;
    bool _listening = false;
};

// The layer the stars fly in: shown only during a flight.
class WeeklyQuestsWindowAnimationsPlayer final : public Component {
public:
    // Paths: `attractor` (the collector's place) and, optionally, `target` (where it is moved to on the bar).
    void Load(const TemplateAttributes& attributes);
    void Construct(IUIEffectsProvider& effects) { _effects = &effects; }

    void Init();
    Task<void> PlayStarsFlyAnim(glm::vec2 start);

private:
    std::string _attractorPath = "Attractor";
    std::string _targetPath;
    IUIEffectsProvider* _effects = nullptr;
};

class WeeklyQuestsWindow final : public UIWindow {
public:
    // Paths: `timer`, `items`, `animations`, `chests` (comma-separated), `slider`, `sliderCaption`, `info`;
    // `sliderDuration` in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(SignalBus& bus, IWeeklyQuestsHandler& quests, IWeeklyQuestsProgressHandler& progress,
                   IWeeklyQuestsChestsHandler& chests, UIBlocker& blocker, UIHandler& windows, TweenRunner& tweens,
                   WallClock& clock, Container& container);
    TypeId WindowType() const override { return TypeId::Of<WeeklyQuestsWindow>(); }

    // The explanation, at the player's request.
    void OpenTutorialWindow();

protected:
    Task<void> OnWindowOpened() override;
    void OnOpenAnimationFinished() override;
    Task<void> OnWindowClosed() override;
    void OnDestroyed() override;

private:
    void ResetForWeek();
    void SetOverallCaption(std::int32_t completed);
    Task<void> ShowWeeklyQuestCompletionIfAvailable(std::int32_t questID);
    WeeklyQuestsPickupViews PickupViews();
    std::vector<WeeklyQuestsChestView*> ChestViews() const;

    std::string _timerPath = "SafeArea/Popup/Frame/Content/Timer/Text";
    std::string _itemsPath = "SafeArea/Popup/Frame/Content/List";
    std::string _animationsPath = "SafeArea/Popup/Frame/Content/Stars";
    std::vector<std::string> _chestPaths;
    std::string _sliderPath = "SafeArea/Popup/Frame/Content/Progress/Bar";
    std::string _sliderCaptionPath = "SafeArea/Popup/Frame/Content/Progress/Total/Caption";
    std::string _infoPath;
    float _sliderDuration = 0.5f;
    SignalBus* _bus = nullptr;
    IWeeklyQuestsHandler* _quests = nullptr;
    IWeeklyQuestsProgressHandler* _progress = nullptr;
    IWeeklyQuestsChestsHandler* _chests = nullptr;
    UIBlocker* _blocker = nullptr;
    UIHandler* _windows = nullptr;
    TweenRunner* _tweens = nullptr;
    WallClock* _clock = nullptr;
    Container* _container = nullptr;
    std::shared_ptr<IChestWithRewardsOpeningHandler> _chestWindow;
    std::shared_ptr<WeeklyQuestsPickup> _pickup;
    std::int32_t _total = 0;
    CancellationSource _animations;
    ScopedConnection _newWeek;
    ScopedConnection _info;
};

// The opening of the weekly quests tutorial, its steps unfolding one after another.
class WeeklyQuestsTutorialWithUnfoldingStepsView final : public TutorialStepByStepAnimator {
public:
    TutorialWindowsType WindowsType() const override { return TutorialWindowsType::WeeklyQuests; }
};

// How weekly quests work; its close is its only behaviour.
class WeeklyQuestsTutorialWindow final : public UIWindow {
public:
    TypeId WindowType() const override { return TypeId::Of<WeeklyQuestsTutorialWindow>(); }
};

// The level screen's quest: the row of the quest the level screen shows, with seen and pending progress.
class WeeklyQuestsGameWindowQuestCell final : public IGameWindowQuestCell {
public:
    WeeklyQuestsGameWindowQuestCell(IWeeklyQuestsHandler& quests, IWeeklyQuestsOnGameWindowInfoProvider& info,
                                    WeeklyQuestsSettings& settings, TemplateLibrary& templates,
                                    ComponentRegistry& components)
        : _quests(quests), _info(info), _settings(settings), _templates(templates), _components(components) {}

    bool ShowQuestIn(SceneObject& cell) override;

    static constexpr std::string_view RowAddress = "UI/WeeklyQuests/HudQuest";

private:
    IWeeklyQuestsHandler& _quests;
    IWeeklyQuestsOnGameWindowInfoProvider& _info;
    WeeklyQuestsSettings& _settings;
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
};

void RegisterWeeklyQuestsComponents(ComponentRegistry& registry);

}  // namespace plumerin
