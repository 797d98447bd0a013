/*
 * Wires the input chain together: window pointer events are flipped and fed to the actions, the
 * processors recognise gestures from those, and the results are forwarded to the events that
 * callers subscribe to. Initialize builds the processors, connects them and then enables the
 * actions, which start disabled and drop whatever they are fed until then.
 */
#include "ui/input/input_provider.h"

namespace plumerin {
namespace {

// Passes one event on to another, raising nothing when no one listens.
template <class... Args>
std::function<void(Args...)> Forward(Event<Args...>& target) {
    // Captures the target by reference, so the target must outlive the returned function.
    return [&target](Args... args) {
        if (target.HasHandlers()) target.Raise(args...);
    };
}

}  // namespace

InputProvider::InputProvider(std::shared_ptr<CustomInputSettings> settings,
                             std::shared_ptr<InputActionsSettings> actions, FrameScheduler& scheduler)
    : _settings(std::move(settings)), _scheduler(scheduler), _actions(*actions) {}

void InputProvider::Initialize() {
    // The processors subscribe first, so that for one pointer change they run before the service's own notices.
    _tapProcessor = std::make_unique<TapProcessor>(_actions, *_settings);
    _holdProcessor = std::make_unique<HoldProcessor>(_actions, *_settings, _scheduler);
    _dragProcessor = std::make_unique<DragProcessor>(_actions, *_settings);
    // Swipes subscribe to the drag processor's events, so that processor has to exist first.
    _swipeProcessor = std::make_unique<SwipeProcessor>(*_dragProcessor, *_settings, _scheduler);
    Connect();
    // Enabled last, so that no event arrives while the chain is only partly connected.
    EnableInputActions();
}

void InputProvider::Connect() {
    _connections.Add(_tapProcessor->OnTap.Connect(Forward(_tap)));
    _connections.Add(_holdProcessor->OnHold.Connect(Forward(_hold)));
    _connections.Add(_holdProcessor->OnHoldProgress.Connect(Forward(_holdProgress)));
    _connections.Add(_dragProcessor->OnDragStart.Connect(Forward(_dragStart)));
    _connections.Add(_dragProcessor->OnDrag.Connect(Forward(_drag)));
    _connections.Add(_dragProcessor->OnDragEnd.Connect(Forward(_dragEnd)));
    _connections.Add(_swipeProcessor->OnSwipe.Connect(Forward(_swipe)));
    auto position = [this] { return _actions.CurrentPointerPosition(); };
    // The action events carry no value, so the position is read at the moment of the raise and
    // passed on.
    _connections.Add(_actions.Pointer.Performed.Connect([this, position] { Forward(_pointerDown)(position()); }));
    _connections.Add(_actions.Pointer.Canceled.Connect([this, position] { Forward(_pointerUp)(position()); }));
    _connections.Add(
        _actions.PointerMove.Performed.Connect([this] { Forward(_pointerMove)(_actions.PointerMoveValue()); }));
}

void InputProvider::EnableInputActions() { _actions.Enable(); }
void InputProvider::DisableInputActions() { _actions.Disable(); }

void InputProvider::Handle(const PointerEvent& event, float screenHeight) {
    auto flipped = event;
    // In a window 1080 pixels high, a y of 100 from the top becomes 980 from the bottom.
    flipped.Position.y = screenHeight - event.Position.y;
    _actions.Feed(flipped);
}

}  // namespace plumerin
