/*
 * Builds the objectives panel and keeps its live views current. ObjectivesView creates the live
 * views from the board's grid data at once, then loads the level record in a detached task for the
 * announce views. Both go through ObjectiveViewFactory::Create, which picks a prefab by objective
 * type, instantiates it and calls Initialize. Live views subscribe in OnEnabled and lose their
 * subscriptions in OnDisabled, so enabling also refreshes them. Blocker views read the shared
 * ObjectiveItem, while the bars read the location coins or the saved progress.
 */
#include "level/ui/objective_views.h"

#include "board/grid/grid_generator.h"
#include "board/grid/grid_loader.h"
#include "board/grid/ground_tile.h"
#include "board/level_view/template_game_level_view.h"
#include "board/locks/lock_kinds.h"
#include "board/objectives/objectives_handler.h"
#include "board/records/game_state_save.h"
#include "board/tiles/tile_color_config.h"
#include "board/tiles/tile_stack.h"
#include "contracts/economy/location_coins.h"
#include "contracts/level/game_window.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/gui/image.h"
#include "engine/gui/label.h"
#include "engine/gui/slider.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "ui/animators/tween_helpers.h"
#include "ui/effects/particle_view_options.h"
#include "ui/effects/ui_effects_provider.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

Image& BaseObjectiveView::Icon() const { return Require<Image>(Object(), _iconPath); }

void AnnounceObjectiveView::Load(const TemplateAttributes& attributes) {
    // Load is not virtual, so the base's part has to be called by name; without it the icon path
    // stays empty.
    BaseObjectiveView::Load(attributes);
    _goalPath = attributes.String("goal", "Goal");
}

// The item is read once and not kept, so a later change to its amount does not show here.
void AnnounceObjectiveView::Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) {
    Icon().SetSprite(config.Sprite);
    // Only the tile colour goal is tinted; icons of other types keep the colour they have.
    if (item->Type == ObjectiveType::TileColorCount) Icon().Color = _colors->GetColorById(item->ColorID);
    Require<Label>(Object(), _goalPath).SetText(std::to_string(item->Amount));
}

void BlockerObjectiveView::Load(const TemplateAttributes& attributes) {
    BaseObjectiveView::Load(attributes);
    _amountPath = attributes.String("amount", "Amount/Value");
    _checkPath = attributes.String("check", "Check");
}

void BlockerObjectiveView::Construct(IObjectivesHandler& objectives, IUIEffectsProvider& effects) {
    _objectives = &objectives;
    _effects = &effects;
}

void BlockerObjectiveView::Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) {
    // Shares the item rather than copying its amount, so a countdown made elsewhere is seen by the
    // next UpdateView.
    _item = std::move(item);
    Icon().SetSprite(config.Sprite);
    UpdateView();
}

void BlockerObjectiveView::UpdateView() {
    // The factory instantiates the view before it calls Initialize, so enabling may find no item
    // yet.
    if (!_item) return;
    auto& amount = Require<Label>(Object(), _amountPath);
    amount.SetText(Format("{0:N0}", _item->Amount));
    // The holder and the check mark use opposite tests, so they swap: an amount of 1 shows the
    // number, 0 or less shows the check. A label without a parent only has its text changed.
    if (auto* holder = amount.Object().Parent()) holder->SetActive(_item->Amount > 0);
    RequireNode(Object(), _checkPath).SetActive(_item->Amount <= 0);
}

// A hidden panel hears nothing, so what was counted meanwhile shows when it comes back.
void BlockerObjectiveView::OnEnabled() {
    UpdateView();
    Listen(_objectives->LockedTilesObjectiveUpdated().Connect(
        [this](ILockable& cell, std::optional<ObjectiveType> type) { OnObjectiveUpdated(cell, type); }));
}

void BlockerObjectiveView::OnObjectiveUpdated(ILockable& cell, std::optional<ObjectiveType> type) {
    if (!_item) return;
    const auto* tile = dynamic_cast<GroundTile*>(&cell);
    // The sender's type wins; the cell's lock is asked only when none was sent. If neither gives
    // one, `type` stays empty, and an empty optional differs from any value, so the next line
    // returns.
    if (!type && cell.LockedTileData()) type = ToObjective(cell.LockedTileData()->LockedTileType);
    if (type != _item->Type) return;
    std::optional<glm::vec3> from;
    // The position is read now and passed by value, so the flight no longer depends on the cell. A
    // cell that is not a GroundTile gives no position, and the amount is refreshed without a
    // flight.
    if (tile) from = tile->Stack().GetTransform().Position();
    Detach(FlyAndRefresh(from));
}

// The amount is read on landing, not when the blocker was counted. If 5 falls to 3 while two
// flights are under way, the first landing already shows 3.
Task<void> BlockerObjectiveView::FlyAndRefresh(std::optional<glm::vec3> from) {
    const Handle<BlockerObjectiveView> self(this);
    if (from) {
        // The effect is requested by the name of the objective type, so the two names have to
        // match.
        co_await _effects->PlayEffect(EnumName(_item->Type),
                                      std::make_shared<ParticleViewOptions>(*from, false, false));
    }
    // A flight with no collector to land at ends at once; the amount follows all the same.
    if (self && !IsDestroyed()) UpdateView();
}

void SliderObjectiveView::Load(const TemplateAttributes& attributes) {
    BaseObjectiveView::Load(attributes);
    _sliderPath = attributes.String("slider", "Bar");
    _labelPath = attributes.String("label", "Bar/Caption");
    // The member's initial value is the fallback, so a template without the attribute keeps 0.3.
    _duration = attributes.Float("duration", _duration);
    _readyForAnnounce = attributes.Bool("readyForAnnounce", false);
}

Slider& SliderObjectiveView::Bar() const { return Require<Slider>(Object(), _sliderPath); }

void SliderObjectiveView::Show(float share, std::string caption) {
    auto& bar = Bar();
    // The running glide is stopped first, or two tweens would write the same bar. The caption
    // below changes at once, while the bar takes `_duration` to arrive.
    KillSliderTweens(*_tweens, bar);
    TweenSliderValue(*_tweens, bar, share, _duration).SetEase(Ease::OutCubic);
    Require<Label>(Object(), _labelPath).SetText(std::move(caption));
}

void ScoreObjectiveView::Construct(ILocationCoinsHandler& coins, TweenRunner& tweens) {
    _coins = &coins;
    SetServices(tweens);
}

void ScoreObjectiveView::Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) {
    // The goal has to be set before Refresh, which would take the initial 0 for a goal already met
    // and show a full bar.
    SetMaximum(static_cast<float>(item->Amount));
    Icon().SetSprite(config.Sprite);
    MarkInitialized();
    Refresh();
}

void ScoreObjectiveView::OnEnabled() {
    // An announce view leaves before subscribing, so the Refresh in Initialize is the only one it
    // gets from this class's own code.
    if (ReadyForAnnounce()) return;
    // Catches up on changes missed while disabled. Before Initialize there is no goal to measure
    // against, so the refresh is left to Initialize.
    if (Initialized()) Refresh();
    // The number passed in is ignored; Refresh reads the whole count again, so a missed event
    // cannot leave the bar off by its amount.
    Listen(_coins->LocationCoinsIncreased([this](float) { Refresh(); }));
    Listen(_coins->LocationCoinsReset([this] { Refresh(); }));
}

void ScoreObjectiveView::Refresh() {
    const float coins = _coins->LocationCoins();
    // A goal of 0 is met from the start; the bar shows it full rather than dividing by it.
    const float share = Maximum() > 0.0f ? coins / Maximum() : 1.0f;
    // 30 coins against a goal of 120 give a share of 0.25.
    Show(share, FloatText(coins) + "/" + FloatText(Maximum()));
}

void TileCountObjectiveView::Construct(IObjectivesHandler& objectives, IGameStateSaveManager& save,
                                       TileColorConfig& colors, TweenRunner& tweens) {
    _objectives = &objectives;
    _save = &save;
    _colors = &colors;
    SetServices(tweens);
}

void TileCountObjectiveView::Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) {
    SetMaximum(static_cast<float>(item->Amount));
    // Goal and colour are copied and the item is dropped; progress comes from the save data,
    // matched by this colour.
    _colorId = item->ColorID;
    Icon().SetSprite(config.Sprite);
    Icon().Color = _colors->GetColorById(_colorId);
    MarkInitialized();
    Refresh();
}

void TileCountObjectiveView::OnEnabled() {
    if (ReadyForAnnounce()) return;
    if (Initialized()) Refresh();
    // The event does not say which colour changed, so the view refreshes on each one and looks up
    // its own entry.
    Listen(_objectives->StackTilesObjectiveUpdated().Connect([this] { Refresh(); }));
}

void TileCountObjectiveView::Refresh() {
    const auto& progress = _save->SaveData().ObjectiveProgressData->TileColorObjectiveProgressList;
    const auto entry =
        std::find_if(progress.begin(), progress.end(), [this](const auto& item) { return item.ColorID == _colorId; });
    if (entry == progress.end()) return;
    // Back to a whole number for the caption and for the cap below.
    const int maximum = static_cast<int>(Maximum());
    const float share = maximum > 0 ? static_cast<float>(entry->CurrentAmount) / Maximum() : 1.0f;
    // The caption is capped at the goal: 14 counted against 10 reads 10/10.
    Show(share, Format("{0}/{1}", std::min(entry->CurrentAmount, maximum), maximum));
}

BaseObjectiveView& ObjectiveViewFactory::Create(SceneObject& parent, std::shared_ptr<ObjectiveItem> item,
                                                bool announce) {
    const auto* entry = _config->Find(item->Type);
    // Thrown before anything is instantiated, so a type without settings leaves the parent
    // unchanged.
    if (!entry) throw std::invalid_argument("ObjectivesConfig has no look for objective " + EnumName(item->Type));
    const std::string& prefab = announce ? entry->AnnouncePrefab : entry->Prefab;
    auto object = _components.Instantiate(_templates.Get(prefab));
    // The parent holds the new object from here on; the caller gets a plain reference that is good
    // only while that object lives.
    parent.AddChild(object);
    auto views = object->GetComponentsInChildren<BaseObjectiveView>();
    if (views.empty()) throw TemplateError(prefab + ": no objective view component");
    // The first view component found is the one bound, so a prefab should carry a single objective
    // view.
    views.front()->Initialize(std::move(item), *entry);
    return *views.front();
}

void ObjectivesView::Load(const TemplateAttributes& attributes) {
    _scorePath = attributes.String("score", "Score");
    _lockersPath = attributes.String("lockers", "Lockers");
    _goalsPath = attributes.String("goals", "Goals");
    _tileCountPath = attributes.String("tileCount", "Lockers/TileCount");
    _othersPath = attributes.String("others", "Lockers/Others");
}

void ObjectivesView::Construct(ILevelViewProvider& levels, IObjectiveViewFactory& factory, IGridLoader& loader,
                               ILevelGridNameProvider& gridName) {
    _levels = &levels;
    _factory = &factory;
    _loader = &loader;
    _gridName = &gridName;
}

SceneObject& ObjectivesView::Holder(const std::string& path) const { return RequireNode(Object(), path); }

void ObjectivesView::OnCreated() {
    BuildLiveViews();
    // Detached because the record has to be loaded; the live views are already in place and do not
    // wait for it.
    Detach(BuildAnnounceViews());
}

void ObjectivesView::BuildLiveViews() {
    const auto* view = _levels->GetLevelView();
    // No level view and a view without data end the same way: a warning, and the three locker
    // holders switched off below.
    const std::shared_ptr<GridData> data = view ? view->Grid().Data() : nullptr;
    bool tileCount = false;
    bool blockers = false;
    if (data) {
        for (const auto& item : data->Objectives) {
            // Created under the others' holder first; score and tile colour views are moved to
            // their own holders below.
            auto& live = _factory->Create(Holder(_othersPath), item, false);
            // Keeps types unique in order of first appearance. Two tile colour goals make two
            // views but add TileColorCount once.
            if (std::find(_currentObjectiveTypes.begin(), _currentObjectiveTypes.end(), item->Type) ==
                _currentObjectiveTypes.end()) {
                _currentObjectiveTypes.push_back(item->Type);
            }
            if (item->Type == ObjectiveType::Score) {
                live.Object().SetParent(&Holder(_scorePath));
            } else if (item->Type == ObjectiveType::TileColorCount) {
                live.Object().SetParent(&Holder(_tileCountPath));
                tileCount = true;
            } else {
                blockers = true;
            }
        }
    } else {
        LogWarning("The objectives panel finds no level board to follow");
    }
    // By default the other two holders lie inside this one, so it must be on if either is. A level
    // with only a score goal turns all three off.
    Holder(_lockersPath).SetActive(tileCount || blockers);
    Holder(_tileCountPath).SetActive(tileCount);
    Holder(_othersPath).SetActive(blockers);
}

// The amounts are the level record's own, loaded afresh: a resumed board has already counted some down.
Task<void> ObjectivesView::BuildAnnounceViews() {
    const Handle<ObjectivesView> self(this);
    // Copied before the wait, because the warning after it still needs the name that was asked
    // for.
    const std::string name = _gridName->CurrentGridDataConfigName();
    const auto record = co_await _loader->Load(name);
    // The panel may be gone by the time the record arrives; its holders must not be touched then.
    if (!self || IsDestroyed()) co_return;
    if (!record) {
        LogWarning("The objectives announcement has no level record " + name);
        co_return;
    }
    // These items belong to the loaded record, not to the board, so play does not count them down.
    for (const auto& item : record->Objectives) _factory->Create(Holder(_goalsPath), item, true);
}

}  // namespace plumerin
