// Touch input for the game: taps, presses, releases and drags of the one tracked pointer, in screen pixels with y
// pointing up. Holds, hold progress, drag start and end, swipes and pointer moves are recognised but kept inside.
#pragma once

#include "engine/async/scheduler.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "engine/gui/input_event.h"
#include "ui/input/custom_input_settings.h"
#include "ui/input/input_actions.h"
#include "ui/input/input_processors.h"

#include <functional>
#include <memory>

namespace plumerin {

class IInputProvider {
public:
    virtual ~IInputProvider() = default;
    // The press position of a completed tap.
    [[nodiscard]] virtual ScopedConnection Tap(std::function<void(glm::vec2)> handler) = 0;
    [[nodiscard]] virtual ScopedConnection PointerDown(std::function<void(glm::vec2)> handler) = 0;
    [[nodiscard]] virtual ScopedConnection PointerUp(std::function<void(glm::vec2)> handler) = 0;
    // Each movement of a running drag after the one that started it.
    [[nodiscard]] virtual ScopedConnection Drag(std::function<void(const DragInfo&)> handler) = 0;
    virtual void EnableInputActions() = 0;
    // Nothing is raised until enabled again.
    virtual void DisableInputActions() = 0;
};

class InputProvider final : public IInputProvider, public IInitializable, public IDisposable {
public:
    InputProvider(std::shared_ptr<CustomInputSettings> settings, std::shared_ptr<InputActionsSettings> actions,
                  FrameScheduler& scheduler);

    void Initialize() override;
    void Dispose() override { DisableInputActions(); }

    ScopedConnection Tap(std::function<void(glm::vec2)> handler) override { return _tap.Connect(handler); }
    ScopedConnection PointerDown(std::function<void(glm::vec2)> handler) override {
        return _pointerDown.Connect(handler);
    }
    ScopedConnection PointerUp(std::function<void(glm::vec2)> handler) override { return _pointerUp.Connect(handler); }
    ScopedConnection Drag(std::function<void(const DragInfo&)> handler) override { return _drag.Connect(handler); }
    void EnableInputActions() override;
    void DisableInputActions() override;

    // A pointer event the interface did not take, in window pixels from the top left of a window of `screenHeight`
    // pixels; turned once here into y-up screen pixels.
    void Handle(const PointerEvent& event, float screenHeight);

private:
    void Connect();

    std::shared_ptr<CustomInputSettings> _settings;
    FrameScheduler& _scheduler;
    InputActions _actions;
    std::unique_ptr<TapProcessor> _tapProcessor;
    std::unique_ptr<HoldProcessor> _holdProcessor;
    std::unique_ptr<DragProcessor> _dragProcessor;
    std::unique_ptr<SwipeProcessor> _swipeProcessor;
    ConnectionGroup _connections;

    Event<glm::vec2> _tap;
    Event<glm::vec2> _hold;
    Event<float, float> _holdProgress;
    Event<glm::vec2> _pointerDown;
    Event<glm::vec2> _pointerMove;
    Event<glm::vec2> _pointerUp;
    Event<const DragInfo&> _dragStart;
    Event<const DragInfo&> _drag;
    Event<const DragInfo&> _dragEnd;
    Event<const SwipeInfo&> _swipe;
};

}  // namespace plumerin
