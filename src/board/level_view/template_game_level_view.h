// The root of a level scene: its board, its hand and the two points the cameras follow. Level play finds the
// level now loaded through the provider, which always names the last level scene set up.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <string>

namespace plumerin {

class GridGenerator;
class HandController;
class IStackingController;
class TemplateAttributes;
class TemplateGameLevelView;

class ILevelViewProvider {
public:
    virtual ~ILevelViewProvider() = default;
    // None when no level is loaded, or once its scene is gone.
    virtual TemplateGameLevelView* GetLevelView() const = 0;
    virtual void InitializeLevelView(TemplateGameLevelView& view) = 0;
};

class LevelViewProvider final : public ILevelViewProvider {
public:
    TemplateGameLevelView* GetLevelView() const override { return _view.Get(); }
    void InitializeLevelView(TemplateGameLevelView& view) override;

private:
    Handle<TemplateGameLevelView> _view;
};

class TemplateGameLevelView final : public Component {
public:
    // gridGenerator hand cameraTarget endCameraTarget: paths below the scene's root
    void Load(const TemplateAttributes& attributes);
    void Construct(ILevelViewProvider& provider, IStackingController& stacking) {
        _provider = &provider;
        _stacking = &stacking;
    }

    GridGenerator& Grid() const;
    HandController& Hand() const;
    SceneObject& DummyTargetTransform() const;
    SceneObject& EndCameraTarget() const;
    // The scene's settle loop.
    IStackingController& Stacking() const { return *_stacking; }

protected:
    void OnCreated() override;

private:
    ILevelViewProvider* _provider = nullptr;
    IStackingController* _stacking = nullptr;
    std::string _grid = "Board";
    std::string _hand = "Hand";
    std::string _cameraTarget = "CameraTarget";
    std::string _endCameraTarget = "EndCameraTarget";
};

}  // namespace plumerin
