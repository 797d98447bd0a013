// The objectives panel of the in-level window: each objective once in the level-start announcement, with the
// goal of the untouched level record, and once as a live view that follows the board until the level ends.
#pragma once

#include "board/objectives/objectives_config.h"
#include "board/records/grid_data.h"
#include "engine/async/task.h"
#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class ComponentRegistry;
class IGameStateSaveManager;
class IGridLoader;
class ILevelGridNameProvider;
class ILevelViewProvider;
class ILocationCoinsHandler;
class ILockable;
class IObjectivesHandler;
class IUIEffectsProvider;
class Image;
class Label;
class SceneObject;
class Slider;
class TemplateLibrary;
class TweenRunner;
struct TileColorConfig;

class BaseObjectiveView : public Component {
public:
    // `icon`: the path of the icon image ("Icon").
    void Load(const TemplateAttributes& attributes) { _iconPath = attributes.String("icon", "Icon"); }
    // The item is the level's own: blocker objectives count down in it.
    virtual void Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) = 0;

protected:
    Image& Icon() const;
    // What the view listens to while enabled; a hidden panel hears nothing.
    void Listen(ScopedConnection connection) { _listeners.Add(std::move(connection)); }
    void OnDisabled() override { _listeners.Clear(); }

private:
    std::string _iconPath;
    ConnectionGroup _listeners;
};

// The goal of one objective, shown once at level start.
class AnnounceObjectiveView final : public BaseObjectiveView {
public:
    // As the base, with `goal`: the path of the goal label ("Goal").
    void Load(const TemplateAttributes& attributes);
    void Construct(TileColorConfig& colors) { _colors = &colors; }
    void Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) override;

private:
    std::string _goalPath;
    TileColorConfig* _colors = nullptr;
};

// Blockers left: the amount while some are, a check mark once none is.
class BlockerObjectiveView final : public BaseObjectiveView {
public:
    // As the base, with `amount` ("Amount/Value", its parent shown while blockers are left) and `check` ("Check").
    void Load(const TemplateAttributes& attributes);
    void Construct(IObjectivesHandler& objectives, IUIEffectsProvider& effects);
    void Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) override;
    // Shows the bound item's amount as it is now.
    void UpdateView();

protected:
    void OnEnabled() override;

private:
    void OnObjectiveUpdated(ILockable& cell, std::optional<ObjectiveType> type);
    // The counted blocker flies from its cell to this view; the amount follows when it lands.
    Task<void> FlyAndRefresh(std::optional<glm::vec3> from);

    std::string _amountPath;
    std::string _checkPath;
    std::shared_ptr<ObjectiveItem> _item;
    IObjectivesHandler* _objectives = nullptr;
    IUIEffectsProvider* _effects = nullptr;
};

// A bar and "count/goal" label that glide to each new value.
class SliderObjectiveView : public BaseObjectiveView {
public:
    // As the base, with `slider` ("Bar"), `label` ("Bar/Caption"), `duration` (0.3) and `readyForAnnounce`
    // (false): an announce shows its first value and follows no change.
    void Load(const TemplateAttributes& attributes);

protected:
    void SetServices(TweenRunner& tweens) { _tweens = &tweens; }
    void Show(float share, std::string caption);
    bool ReadyForAnnounce() const { return _readyForAnnounce; }
    bool Initialized() const { return _initialized; }
    void MarkInitialized() { _initialized = true; }
    float Maximum() const { return _maximum; }
    void SetMaximum(float maximum) { _maximum = maximum; }

private:
    Slider& Bar() const;

    std::string _sliderPath;
    std::string _labelPath;
    float _duration = 0.3f;
    bool _readyForAnnounce = false;
    bool _initialized = false;
    float _maximum = 0.0f;
    TweenRunner* _tweens = nullptr;
};

// The location coins against the Score goal; the label may read more than the goal.
class ScoreObjectiveView final : public SliderObjectiveView {
public:
    void Construct(ILocationCoinsHandler& coins, TweenRunner& tweens);
    void Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) override;
    void Refresh();

protected:
    void OnEnabled() override;

private:
    ILocationCoinsHandler* _coins = nullptr;
};

// Tiles of one colour cleared against the goal, never shown above it.
class TileCountObjectiveView final : public SliderObjectiveView {
public:
    void Construct(IObjectivesHandler& objectives, IGameStateSaveManager& save, TileColorConfig& colors,
                   TweenRunner& tweens);
    void Initialize(std::shared_ptr<ObjectiveItem> item, const ObjectivesConfig::Data& config) override;
    // Without a progress entry of its colour the view keeps what it shows.
    void Refresh();

protected:
    void OnEnabled() override;

private:
    int _colorId = 0;
    IObjectivesHandler* _objectives = nullptr;
    IGameStateSaveManager* _save = nullptr;
    TileColorConfig* _colors = nullptr;
};

class IObjectiveViewFactory {
public:
    virtual ~IObjectiveViewFactory() = default;
    // The live view of the item's kind, or its announce view, under `parent`, initialised.
    virtual BaseObjectiveView& Create(SceneObject& parent, std::shared_ptr<ObjectiveItem> item, bool announce) = 0;
};

class ObjectiveViewFactory final : public IObjectiveViewFactory {
public:
    ObjectiveViewFactory(TemplateLibrary& templates, ComponentRegistry& components,
                         std::shared_ptr<ObjectivesConfig> config)
        : _templates(templates), _components(components), _config(std::move(config)) {}

    // Throws for a kind the settings give no look, naming it.
    BaseObjectiveView& Create(SceneObject& parent, std::shared_ptr<ObjectiveItem> item, bool announce) override;

private:
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
    std::shared_ptr<ObjectivesConfig> _config;
};

// Builds the panel when the window is made: live views from the board now played (for a resumed level, the
// saved board), announce views from the level record loaded afresh.
class ObjectivesView final : public Component {
public:
    // Holder paths: `score` ("Score"), `lockers` ("Lockers"), `goals` ("Goals"), `tileCount`
    // ("Lockers/TileCount"), `others` ("Lockers/Others").
    void Load(const TemplateAttributes& attributes);
    void Construct(ILevelViewProvider& levels, IObjectiveViewFactory& factory, IGridLoader& loader,
                   ILevelGridNameProvider& gridName);

    // Each kind of the level once, in the order of its objectives.
    const std::vector<ObjectiveType>& CurrentObjectiveTypes() const { return _currentObjectiveTypes; }

protected:
    void OnCreated() override;

private:
    void BuildLiveViews();
    Task<void> BuildAnnounceViews();
    SceneObject& Holder(const std::string& path) const;

    std::string _scorePath;
    std::string _lockersPath;
    std::string _goalsPath;
    std::string _tileCountPath;
    std::string _othersPath;
    std::vector<ObjectiveType> _currentObjectiveTypes;
    ILevelViewProvider* _levels = nullptr;
    IObjectiveViewFactory* _factory = nullptr;
    IGridLoader* _loader = nullptr;
    ILevelGridNameProvider* _gridName = nullptr;
};

}  // namespace plumerin
