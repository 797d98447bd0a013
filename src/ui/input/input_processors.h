// The gesture recognisers over the pointer actions: tap, hold with per-frame progress, drag, and swipe on drags.
#pragma once

#include "engine/async/cancellation.h"
#include "engine/async/scheduler.h"
#include "engine/base/event.h"
#include "ui/input/custom_input_settings.h"
#include "ui/input/gesture_info.h"
#include "ui/input/input_actions.h"

#include <optional>

namespace plumerin {

// Squared distances, so nothing takes a root: within d when dx² + dy² ≤ d², at least d away when ≥ d².
bool IsWithin(glm::vec2 a, glm::vec2 b, float distance);
bool IsAtLeast(glm::vec2 a, glm::vec2 b, float distance);

class TapProcessor {
public:
    TapProcessor(InputActions& actions, const CustomInputSettings& settings);
    // The press position of a short, still press.
    Event<glm::vec2> OnTap;

private:
    InputActions& _actions;
    CustomInputSettings _settings;
    glm::vec2 _pressPosition{0.0f};
    ConnectionGroup _connections;
};

class HoldProcessor {
public:
    HoldProcessor(InputActions& actions, const CustomInputSettings& settings, FrameScheduler& scheduler);
    ~HoldProcessor();
    HoldProcessor(const HoldProcessor&) = delete;
    HoldProcessor& operator=(const HoldProcessor&) = delete;

    Event<glm::vec2> OnHold;
    // Elapsed seconds and the share of the hold duration.
    Event<float, float> OnHoldProgress;

private:
    void Start();
    void Moved();
    void EndHold();
    Task<void> Progress(CancellationToken token);

    InputActions& _actions;
    CustomInputSettings _settings;
    FrameScheduler& _scheduler;
    bool _holding = false;
    glm::vec2 _pressPosition{0.0f};
    float _defaultHoldDuration;
    float _lastSetHoldDuration;
    std::optional<CancellationSource> _progress;
    ConnectionGroup _connections;
};

class DragProcessor {
public:
    DragProcessor(InputActions& actions, const CustomInputSettings& settings);

    Event<const DragInfo&> OnDragStart;
    Event<const DragInfo&> OnDrag;
    Event<const DragInfo&> OnDragEnd;

private:
    void Pressed();
    void Moved(glm::vec2 position);
    void Released();

    InputActions& _actions;
    CustomInputSettings _settings;
    bool _holding = false;
    bool _dragStarted = false;
    glm::vec2 _pressPosition{0.0f};
    std::optional<DragInfo> _current;
    ConnectionGroup _connections;
};

class SwipeProcessor {
public:
    SwipeProcessor(DragProcessor& drags, const CustomInputSettings& settings, FrameScheduler& scheduler);

    Event<const SwipeInfo&> OnSwipe;

    // The direction of a drag from start to current; nothing when neither axis is within the cone.
    static std::optional<SwipeDirection> DirectionOf(glm::vec2 start, glm::vec2 current, float cosine);

private:
    void Ended(const DragInfo& drag);

    CustomInputSettings _settings;
    FrameScheduler& _scheduler;
    float _cosine;
    double _startTime = 0.0;
    ConnectionGroup _connections;
};

}  // namespace plumerin
