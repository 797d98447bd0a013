// The real-time loop: turns the platform's events into the game's input, focus and pause, then ticks and draws.
#pragma once

#include "engine/gui/input_event.h"
#include "engine/gui/ui_rect.h"

#include <glm/vec2.hpp>

#include <optional>

namespace plumerin {

class Window;

// What the host drives; the game implements it, and the test driver drives the same calls by script.
class HostClient {
public:
    virtual ~HostClient() = default;
    // Pointer, key, text and focus events, in arrival order.
    virtual void OnInput(const InputEvent& event) = 0;
    // The application was sent to the background (true) or came back (false).
    virtual void OnPauseChanged(bool paused) = 0;
    virtual void OnResize(glm::ivec2 windowSize, glm::ivec2 drawableSize) = 0;
    virtual void OnFrame(double deltaSeconds) = 0;
    // Draws when something changed; returns whether a new frame is ready to show.
    virtual bool OnDraw() = 0;
    // True once the game itself asked to quit.
    virtual bool WantsQuit() const { return false; }
    virtual int TargetFrameRate() const { return 60; }
    // The focused text field, in window pixels, or nothing while no field takes text. The platform keyboard is
    // open only meanwhile, with its composition and candidate list placed at the field.
    virtual std::optional<UiRect> TextInputArea() const { return std::nullopt; }
};

struct HostOptions {
    // A longer frame (a stall, a breakpoint) counts as this much game time.
    double MaxDeltaSeconds = 0.1;
};

class Host {
public:
    Host(Window& window, HostOptions options) : _window(window), _options(options) {}
    // Runs until the window closes, the process is asked to stop (SIGINT, SIGTERM) or the game quits. An orderly
    // quit reports focus lost and the pause first, since some records are saved only then.
    void Run(HostClient& client);

private:
    // Returns false when the platform asked to quit.
    bool Pump(HostClient& client);
    // Opens, moves or closes the platform keyboard to follow the focused field.
    void FollowTextInput(const HostClient& client);

    Window& _window;
    HostOptions _options;
    bool _focused = true;
    bool _paused = false;
    std::optional<UiRect> _textArea;
};

}  // namespace plumerin
