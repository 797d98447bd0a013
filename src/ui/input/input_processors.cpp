/*
 * Recognises gestures from the events of the pointer actions. Tap and hold compare the release
 * position with the press position, while drag is a small state machine driven by press, move and
 * release. Swipe listens to the drag processor rather than to the actions, so a drag has to start
 * before a swipe can be found.
 */
#include "ui/input/input_processors.h"

#include "core/tools/cancellation_extensions.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace plumerin {
namespace {

float SquaredDistance(glm::vec2 a, glm::vec2 b) {
    const auto d = a - b;
    return d.x * d.x + d.y * d.y;
}

}  // namespace

bool IsWithin(glm::vec2 a, glm::vec2 b, float distance) { return SquaredDistance(a, b) <= distance * distance; }
bool IsAtLeast(glm::vec2 a, glm::vec2 b, float distance) { return SquaredDistance(a, b) >= distance * distance; }

TapProcessor::TapProcessor(InputActions& actions, const CustomInputSettings& settings)
    : _actions(actions), _settings(settings) {
    _connections.Add(_actions.Tap.Started.Connect([this] { _pressPosition = _actions.CurrentPointerPosition(); }));
    // The time limit was already applied by the action before it raised Performed, so only the
    // distance is checked here.
    _connections.Add(_actions.Tap.Performed.Connect([this] {
        if (IsWithin(_actions.CurrentPointerPosition(), _pressPosition, _settings.maxMoveDistance))
            OnTap.Raise(_pressPosition);
    }));
}

HoldProcessor::HoldProcessor(InputActions& actions, const CustomInputSettings& settings, FrameScheduler& scheduler)
    : _actions(actions),
      _settings(settings),
      _scheduler(scheduler),
      _defaultHoldDuration(settings.defaultHoldDuration),
      _lastSetHoldDuration(settings.defaultHoldDuration) {
    _connections.Add(_actions.Hold.Started.Connect([this] { Start(); }));
    _connections.Add(_actions.PointerMove.Performed.Connect([this] { Moved(); }));
    // Raised on every release, after Hold has been performed or cancelled, so the progress ends in
    // both cases.
    _connections.Add(_actions.Pointer.Canceled.Connect([this] { EndHold(); }));
    // Timed by the action, not by the progress: a completed hold needs only to end near where it began.
    _connections.Add(_actions.Hold.Performed.Connect([this] {
        if (IsWithin(_actions.CurrentPointerPosition(), _pressPosition, _settings.maxMoveDistance))
            OnHold.Raise(_pressPosition);
    }));
}

HoldProcessor::~HoldProcessor() {
    // A progress coroutine still waiting for a frame uses members of this object, so it is
    // cancelled before they go.
    if (_progress) _progress->Cancel();
}

void HoldProcessor::Start() {
    _holding = true;
    _pressPosition = _actions.CurrentPointerPosition();
    if (_progress) _progress->Cancel();
    // Replaces the cancelled source with a fresh one, since the new run needs a token that is not
    // cancelled yet.
    _progress.emplace();
    Detach(Progress(_progress->Token()));
}

Task<void> HoldProcessor::Progress(CancellationToken token) {
    float elapsed = 0.0f;
    // A duration of zero skips the loop, so the division below never divides by it and only the
    // final full share is raised.
    while (elapsed < _lastSetHoldDuration) {
        OnHoldProgress.Raise(elapsed, elapsed / _lastSetHoldDuration);
        // With a duration of 0.5 and frames of 0.2 seconds the shares are 0, 0.4 and 0.8; the next
        // step is clamped from 0.6 to 0.5 and the full share follows after the loop.
        elapsed = std::clamp(elapsed + static_cast<float>(_scheduler.DeltaTime()), 0.0f, _lastSetHoldDuration);
        try {
            co_await _scheduler.NextFrame(token);
        } catch (const OperationCancelled&) {
            // A hold broken off leaves here without reporting the full share.
            co_return;
        }
    }
    OnHoldProgress.Raise(elapsed, 1.0f);
    _lastSetHoldDuration = _defaultHoldDuration;
}

void HoldProcessor::Moved() {
    // Once the pointer strays, the cleared flag makes later moves do nothing, and moving back does
    // not restart the progress.
    if (_holding && !IsWithin(_actions.CurrentPointerPosition(), _pressPosition, _settings.maxMoveDistance)) EndHold();
}

void HoldProcessor::EndHold() {
    _holding = false;
    CancellationTokenSourceExtensions::CleanUp(_progress);
    // Raised even if the hold had already ended, so a stray followed by a release reports zero
    // twice.
    OnHoldProgress.Raise(0.0f, 0.0f);
}

DragProcessor::DragProcessor(InputActions& actions, const CustomInputSettings& settings)
    : _actions(actions), _settings(settings) {
    _connections.Add(_actions.Pointer.Performed.Connect([this] { Pressed(); }));
    _connections.Add(_actions.PointerMove.Performed.Connect([this] { Moved(_actions.PointerMoveValue()); }));
    _connections.Add(_actions.Pointer.Canceled.Connect([this] { Released(); }));
}

void DragProcessor::Pressed() {
    _holding = true;
    _pressPosition = _actions.CurrentPointerPosition();
}

void DragProcessor::Moved(glm::vec2 position) {
    if (!_holding) return;
    // With a threshold of 10, a press at (0, 0) and a move to (6, 8) start the drag, as 36 + 64
    // reaches 100. That move raises only OnDragStart, and its delta covers the whole way from the
    // press.
    if (!_dragStarted && IsAtLeast(position, _pressPosition, _settings.dragThreshold)) {
        _dragStarted = true;
        _current = DragInfo::CreateInitialDrag(_pressPosition, position);
        OnDragStart.Raise(*_current);
    } else if (_dragStarted && _current) {
        _current = DragInfo::UpdateDrag(*_current, position);
        OnDrag.Raise(*_current);
    }
}

void DragProcessor::Released() {
    if (_dragStarted && _current) {
        // A local copy, because the current drag is cleared before the handlers run.
        const auto last = DragInfo::UpdateDrag(*_current, _actions.CurrentPointerPosition());
        _current.reset();
        OnDragEnd.Raise(last);
    }
    _holding = false;
    _dragStarted = false;
}

SwipeProcessor::SwipeProcessor(DragProcessor& drags, const CustomInputSettings& settings, FrameScheduler& scheduler)
    : _settings(settings), _scheduler(scheduler), _cosine(std::cos(glm::radians(settings.swipeAngle))) {
    // The clock starts when the drag does, so time spent pressing without moving does not count
    // against the swipe.
    _connections.Add(drags.OnDragStart.Connect([this](const DragInfo&) { _startTime = _scheduler.Now(); }));
    _connections.Add(drags.OnDragEnd.Connect([this](const DragInfo& drag) { Ended(drag); }));
}

void SwipeProcessor::Ended(const DragInfo& drag) {
    if (_scheduler.Now() - _startTime > _settings.maxSwipeTime) return;
    if (!IsAtLeast(drag.CurrentPosition, drag.StartPosition, _settings.swipeThreshold)) return;
    if (const auto direction = DirectionOf(drag.StartPosition, drag.CurrentPosition, _cosine))
        OnSwipe.Raise(SwipeInfo{*direction});
}

std::optional<SwipeDirection> SwipeProcessor::DirectionOf(glm::vec2 start, glm::vec2 current, float cosine) {
    auto v = current - start;
    // Normalizing a vector of no length would divide by zero; the zero vector matches no axis
    // while the cosine is positive.
    v = glm::length(v) > 0.00001f ? glm::normalize(v) : glm::vec2(0.0f);
    int bits = 0;
    // At 30 degrees the cosine is about 0.866, so the unit vector (0.8, 0.6) matches neither axis.
    // At 60 degrees it is about 0.5, both match, and 2 + 16 gives 18, UpRight.
    if (v.y >= cosine)
        bits |= static_cast<int>(SwipeDirection::Up);
    else if (v.y <= -cosine)
        bits |= static_cast<int>(SwipeDirection::Down);
    if (v.x >= cosine)
        bits |= static_cast<int>(SwipeDirection::Right);
    else if (v.x <= -cosine)
        bits |= static_cast<int>(SwipeDirection::Left);
    if (bits == 0) return std::nullopt;
    // Each axis adds at most one bit, so the sum is always a declared direction.
    return static_cast<SwipeDirection>(bits);
}

}  // namespace plumerin
