// A cell's lock display: the blocker view made for the lock's kind, its loading mark and the two unlock bursts;
// and the base of every blocker view.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <glm/vec3.hpp>

#include <memory>
#include <string>

namespace plumerin {

class ComponentRegistry;
class GroundTile;
class ISoundsPlayer;
class TemplateAttributes;
class TemplateLibrary;
class TweenRunner;
struct LockedTileData;
struct LockedTilesConfig;

class ILockedView {
public:
    virtual ~ILockedView() = default;
    virtual void Lock() = 0;
    virtual Task<void> Unlock(bool immediate = false) = 0;
    virtual void Reduce(int /*amount*/) {}
    virtual void Clear() = 0;
};

// The base of the blocker views: the cell's floor is hidden under the blocker while it stands.
class BaseLockedView : public Component, public ILockedView {
public:
    // unlockDuration padding unlockSoundVolume
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& sounds, TweenRunner& tweens) {
        _soundsPlayer = &sounds;
        _tweens = &tweens;
    }

    virtual void Initialize(std::shared_ptr<LockedTileData> data, GroundTile& tile);
    void Lock() override;
    Task<void> Unlock(bool immediate = false) override;
    void Clear() override;
    void PlayUnlockSound();
    // On top of the cell's pile, or of its floor when it has none.
    glm::vec3 GetPosition() const;

protected:
    const std::shared_ptr<LockedTileData>& Data() const { return _data; }
    GroundTile* Cell() const { return _groundTile.Get(); }
    float UnlockDuration() const { return _unlockDuration; }
    TweenRunner& Tweens() const { return *_tweens; }
    ISoundsPlayer& Sounds() const { return *_soundsPlayer; }
    // The blocker springs up where it stands, so a new lock catches the eye.
    void PopIn();
    // A squash and a shrink to nothing over `duration`, ended early when the view goes.
    Task<void> PopOut(float duration);

private:
    ISoundsPlayer* _soundsPlayer = nullptr;
    TweenRunner* _tweens = nullptr;
    std::shared_ptr<LockedTileData> _data;
    Handle<GroundTile> _groundTile;
    float _unlockDuration = 1.0f;
    float _padding = 0.03f;
    // The volume of the unlock sound.
    float _unlockSoundVolume = 0.7f;
};

// A lock without a model of its own: a padlock that pops away when the lock opens.
class PadlockLockedView final : public BaseLockedView {
public:
    void Lock() override;
    Task<void> Unlock(bool immediate = false) override;
};

// Makes the view of a lock's kind from its template in LockedTilesConfig, under the cell's lock display.
class LockedViewFactory {
public:
    LockedViewFactory(std::shared_ptr<LockedTilesConfig> config, TemplateLibrary& templates,
                      ComponentRegistry& components)
        : _config(std::move(config)), _templates(templates), _components(components) {}

    // Throws naming the kind when the configuration has no view for it.
    BaseLockedView& Create(SceneObject& parent, std::shared_ptr<LockedTileData> data, GroundTile& tile);

private:
    std::shared_ptr<LockedTilesConfig> _config;
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
};

class LockedView final : public Component {
public:
    // visuals loading unlockEffect stackUnlockEffect (child paths) defaultHeight padding
    void Load(const TemplateAttributes& attributes);
    void Construct(LockedViewFactory& factory, TweenRunner& tweens) {
        _viewsFactory = &factory;
        _tweens = &tweens;
    }

    void Lock(GroundTile& tile, std::shared_ptr<LockedTileData> data);
    Task<void> Unlock();
    void UnlockImmediately();
    void ShowLoading(float height = 0.0f);
    void HideLoading(bool isLocked = true);
    void Reduce(int amount);
    void Clear();
    BaseLockedView* View() const { return _view.Get(); }

private:
    SceneObject& Child(const std::string& path) const;
    void Burst(const std::string& path, std::size_t count) const;

    LockedViewFactory* _viewsFactory = nullptr;
    TweenRunner* _tweens = nullptr;
    std::string _visuals = "Visuals";
    std::string _loadingVisuals = "Loading";
    std::string _unlockEffect = "UnlockEffect";
    std::string _stackUnlockEffect = "StackUnlockEffect";
    float _defaultHeight = 0.37f;
    float _padding = 0.2f;
    Handle<BaseLockedView> _view;
    bool _lockedWithStack = false;
};

}  // namespace plumerin
