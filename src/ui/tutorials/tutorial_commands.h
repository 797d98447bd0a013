// The steps of the mask-and-pointer tutorials: dim everything but a marked target, point at it, wait for its
// click and hide the overlays again. Targets are named by their markers; views come from the components service.
#pragma once

#include "engine/base/log.h"
#include "engine/di/command.h"
#include "engine/scene/handle.h"
#include "ui/tutorials/tutorial_views.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <string>

namespace plumerin {

class FrameScheduler;

struct UnmaskTarget {
    std::string MarkerName;
    IsolatedTargetSpace IsolatedSpace = IsolatedTargetSpace::UI;
};

struct ShowMaskData {
    UnmaskTarget Target;
    bool IsInteractable = true;
    glm::vec4 BackgroundColor{0.08f, 0.05f, 0.2f, 0.7f};
};

struct ShowPointerData {
    std::string TargetMarkerName;
    // Template names; an empty pulse shows none.
    std::string PulseViewTemplate;
    std::string PointerViewTemplate;
    bool Flip = false;
    glm::vec2 Position{0.0f};
    float Rotation = 0.0f;
    float Delay = 0.0f;
};

struct WaitForClickData {
    std::string TargetMarkerName;
};

class BaseTutorialCommand : public Command {
public:
    BaseTutorialCommand(ITutorialMarkersModel& markers, ITutorialComponentsService& components)
        : _markers(markers), _components(components) {}

protected:
    // The marker's object; false, logged, for an empty or missing name.
    bool TryFindTarget(const std::string& markerName, SceneObject*& target);
    template <class T>
    bool TrySetupComponent(T*& view) {
        if (_components.TryGetComponent(view)) return true;
        LogSetupError(TypeId::Of<T>());
        return false;
    }
    template <class T>
    bool TryHideComponent(T*& view) {
        if (_components.TryHideComponent(view)) return true;
        LogSetupError(TypeId::Of<T>());
        return false;
    }
    ITutorialComponentsService& Components() const { return _components; }

private:
    static void LogSetupError(TypeId kind);

    ITutorialMarkersModel& _markers;
    ITutorialComponentsService& _components;
};

class ShowMaskCommand final : public BaseTutorialCommand {
public:
    ShowMaskCommand(ShowMaskData data, ITutorialCanvas& canvas, ITutorialMarkersModel& markers,
                    ITutorialComponentsService& components)
        : BaseTutorialCommand(markers, components), _data(std::move(data)), _canvas(canvas) {}

protected:
    Task<void> Execute() override;

private:
    ShowMaskData _data;
    ITutorialCanvas& _canvas;
};

class ShowPointerCommand final : public BaseTutorialCommand {
public:
    ShowPointerCommand(ShowPointerData data, ITutorialMarkersModel& markers, ITutorialComponentsService& components,
                       FrameScheduler& scheduler)
        : BaseTutorialCommand(markers, components), _data(std::move(data)), _scheduler(scheduler) {}

protected:
    Task<void> Execute() override;

private:
    ShowPointerData _data;
    FrameScheduler& _scheduler;
};

// Ends on the next click of the target; at once when there is no target. The target's destruction cancels the
// wait, and so the run.
class WaitForClickCommand final : public BaseTutorialCommand {
public:
    WaitForClickCommand(WaitForClickData data, ITutorialMarkersModel& markers, ITutorialComponentsService& components)
        : BaseTutorialCommand(markers, components), _data(std::move(data)) {}

protected:
    Task<void> Execute() override;

private:
    WaitForClickData _data;
};

class HideAllTutorialViewsCommand final : public BaseTutorialCommand {
public:
    using BaseTutorialCommand::BaseTutorialCommand;

protected:
    Task<void> Execute() override {
        Components().HideAllComponents();
        return CompletedTask();
    }
};

template <class T>
class HideTutorialViewCommand final : public BaseTutorialCommand {
public:
    using BaseTutorialCommand::BaseTutorialCommand;

protected:
    Task<void> Execute() override {
        T* view = nullptr;
        if (!TryHideComponent(view)) LogError("Tutorial " + std::string(TypeId::Of<T>().ShortName()) + " view is null");
        return CompletedTask();
    }
};

}  // namespace plumerin
