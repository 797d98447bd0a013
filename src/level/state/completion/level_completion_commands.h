// The steps of a level's end that clear the board away and pay: the hand emptied, the celebration over the
// board, and the level reward.
#pragma once

#include "engine/di/command.h"

#include <memory>

namespace plumerin {

class ComponentRegistry;
class FrameScheduler;
class ILevelRewardsController;
class ILevelViewProvider;
class ISoundsPlayer;
class IVibrationsPlayer;
class SceneObject;
class TemplateLibrary;
class TweenRunner;
class UIEffectsHolder;
struct LevelCompleteAnimationConfig;

// Every hand pile emptied at once, without animation.
class RemoveHandCommand final : public Command {
public:
    explicit RemoveHandCommand(ILevelViewProvider& levels) : _levels(levels) {}

protected:
    Task<void> Execute() override;

private:
    ILevelViewProvider& _levels;
};

// Stops the settle loop (a win may land mid-cascade) before every pile fades away, spins the end camera for as
// long as the scene lives, throws confetti and holds the sequence for the animation's duration.
class PlayLevelCompleteAnimationCommand final : public Command {
public:
    PlayLevelCompleteAnimationCommand(ILevelViewProvider& levels, std::shared_ptr<LevelCompleteAnimationConfig> config,
                                      TweenRunner& tweens, FrameScheduler& scheduler, UIEffectsHolder& effects,
                                      TemplateLibrary& templates, ComponentRegistry& components,
                                      IVibrationsPlayer& vibrations, ISoundsPlayer& sounds)
        : _levels(levels),
          _config(std::move(config)),
          _tweens(tweens),
          _scheduler(scheduler),
          _effects(effects),
          _templates(templates),
          _components(components),
          _vibrations(vibrations),
          _sounds(sounds) {}

protected:
    Task<void> Execute() override;

private:
    void SpinEndCamera(SceneObject& target);
    void ThrowConfetti();

    ILevelViewProvider& _levels;
    std::shared_ptr<LevelCompleteAnimationConfig> _config;
    TweenRunner& _tweens;
    FrameScheduler& _scheduler;
    UIEffectsHolder& _effects;
    TemplateLibrary& _templates;
    ComponentRegistry& _components;
    IVibrationsPlayer& _vibrations;
    ISoundsPlayer& _sounds;
};

class GiveLevelRewardsCommand final : public Command {
public:
    explicit GiveLevelRewardsCommand(ILevelRewardsController& rewards) : _rewards(rewards) {}

protected:
    Task<void> Execute() override;

private:
    ILevelRewardsController& _rewards;
};

}  // namespace plumerin
