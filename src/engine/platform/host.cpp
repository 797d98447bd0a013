/*
 * Runs the game's real-time loop on SDL: each pass drains the event queue, ticks the client,
 * follows its text field, draws, and waits out what is left of the frame. SDL events become
 * pointer, text, key and focus events, handed to the client on the calling thread before the tick
 * that follows them. The focus, pause and text area last seen are kept between passes, so repeats
 * are dropped, and the end of the loop uses the first two to report what the client has not yet
 * heard.
 */
#include "engine/platform/host.h"

#include "engine/platform/window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace plumerin {
namespace {

// Keys outside this list give nothing and are dropped by the caller; printable characters arrive
// as SDL_TEXTINPUT instead.
std::optional<Key> KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_TAB:
            return Key::Tab;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        default:
            return std::nullopt;
    }
}

// Ctrl+V, or Cmd+V on a Mac keyboard.
bool IsPaste(const SDL_Keysym& key) { return key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0; }

// The clipboard's text reaches the game as typed text, so a paste passes the same checks as a key.
std::string ClipboardText() {
    // SDL hands over memory that must go back through SDL_free, so the text is copied first. A
    // null becomes an empty string.
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    SDL_free(text);
    return copy;
}

// The counter's unit differs by machine: at a frequency of 1,000,000,000, 16,000,000 ticks are
// 0.016 seconds.
double Seconds(Uint64 ticks) { return static_cast<double>(ticks) / static_cast<double>(SDL_GetPerformanceFrequency()); }

}  // namespace

bool Host::Pump(HostClient& client) {
    // Read once, so events drained in the same call carry the same time, whatever moment SDL
    // recorded for them.
    const double now = Seconds(SDL_GetPerformanceCounter());
    const glm::vec2 windowSize = _window.Size();
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches arrive as finger events; their mouse echoes would count twice.
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
                // Pointer 0 is the mouse. The empty fourth value is the scroll amount, which the
                // wheel case alone fills.
                client.OnInput(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up,
                                            0,
                                            {static_cast<float>(event.button.x), static_cast<float>(event.button.y)},
                                            {},
                                            now});
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which == SDL_TOUCH_MOUSEID) break;
                client.OnInput(PointerEvent{PointerPhase::Move,
                                            0,
                                            {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)},
                                            {},
                                            now});
                break;
            case SDL_MOUSEWHEEL: {
                // The position comes from SDL's mouse state, so that the client can tell what lies
                // under the pointer.
                int x = 0;
                int y = 0;
                SDL_GetMouseState(&x, &y);
                client.OnInput(PointerEvent{PointerPhase::Wheel,
                                            0,
                                            {static_cast<float>(x), static_cast<float>(y)},
                                            {event.wheel.preciseX, event.wheel.preciseY},
                                            now});
                break;
            }
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                const auto phase = event.type == SDL_FINGERDOWN ? PointerPhase::Down
                                   : event.type == SDL_FINGERUP ? PointerPhase::Up
                                                                : PointerPhase::Move;
                // SDL gives finger positions as fractions of the window: (0.5, 0.25) in an 800 by
                // 600 window becomes (400, 150). Adding one to the finger's id keeps finger 0
                // apart from the mouse, which is pointer 0.
                client.OnInput(PointerEvent{phase,
                                            static_cast<int>(event.tfinger.fingerId) + 1,
                                            glm::vec2(event.tfinger.x, event.tfinger.y) * windowSize,
                                            {},
                                            now});
                break;
            }
            case SDL_TEXTINPUT:
                client.OnInput(TextEvent{event.text.text});
                break;
            case SDL_TEXTEDITING:
                // The flag marks text an input method is still composing; the finished text
                // follows as SDL_TEXTINPUT.
                client.OnInput(TextEvent{event.edit.text, true});
                break;
            case SDL_KEYDOWN:
                // A paste sends text and no key event. Repeats of a held key are let through, so
                // holding Backspace keeps sending it.
                if (IsPaste(event.key.keysym)) {
                    if (SDL_HasClipboardText()) client.OnInput(TextEvent{ClipboardText()});
                } else if (const auto key = KeyOf(event.key.keysym.sym)) {
                    client.OnInput(KeyEvent{*key});
                }
                break;
            case SDL_WINDOWEVENT:
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                    case SDL_WINDOWEVENT_FOCUS_LOST: {
                        const bool focused = event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED;
                        // The field starts out true, so a focus gain reported at startup sends
                        // nothing.
                        if (focused != _focused) client.OnInput(FocusEvent{focused});
                        _focused = focused;
                        break;
                    }
                    case SDL_WINDOWEVENT_MINIMIZED:
                    case SDL_WINDOWEVENT_RESTORED: {
                        const bool paused = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
                        // SDL also reports a restore when a maximised window returns to normal
                        // size; without this comparison the client would hear of a resume that had
                        // no pause.
                        if (paused != _paused) client.OnPauseChanged(paused);
                        _paused = paused;
                        break;
                    }
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        // Both sizes are needed because on a high-density display the drawable has
                        // more pixels than the window has units.
                        client.OnResize(_window.Size(), _window.DrawableSize());
                        break;
                    default:
                        break;
                }
                break;
            default:
                break;
        }
    }
    return true;
}

void Host::FollowTextInput(const HostClient& client) {
    const auto area = client.TextInputArea();
    // With an unchanged area, including none at all, SDL is not called, so this is cheap to run
    // every frame.
    if (area == _textArea) return;
    _textArea = area;
    if (!area) {
        SDL_StopTextInput();
        return;
    }
    // Rounding the near edges down and the far edges up makes the whole-pixel rectangle cover the
    // field: 10.4 to 50.2 becomes x 10 and width 41. The lower bound of 1 keeps an empty field
    // from giving an empty rectangle.
    SDL_Rect rect{static_cast<int>(std::floor(area->X)), static_cast<int>(std::floor(area->Y)), 0, 0};
    rect.w = std::max(1, static_cast<int>(std::ceil(area->Right())) - rect.x);
    rect.h = std::max(1, static_cast<int>(std::ceil(area->Bottom())) - rect.y);
    SDL_SetTextInputRect(&rect);
    // The rectangle is set first, so the keyboard opens at the field. When the area merely moves,
    // input stays active and is not restarted.
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Host::Run(HostClient& client) {
    // The desktop starts with text input on; typing reaches the game only while a field takes it.
    SDL_StopTextInput();
    // The client learns its size before the first tick, without waiting for a resize event.
    client.OnResize(_window.Size(), _window.DrawableSize());
    double previous = Seconds(SDL_GetPerformanceCounter());
    // Input is handled before the quit test, so a client that decides to quit on an input gets no
    // further tick.
    while (Pump(client) && !client.WantsQuit()) {
        const double now = Seconds(SDL_GetPerformanceCounter());
        // Time beyond the limit is lost, not caught up later: after a stall of 3 seconds the
        // client gets 0.1 by default, and the next step is measured from now.
        client.OnFrame(std::min(now - previous, _options.MaxDeltaSeconds));
        previous = now;
        FollowTextInput(client);
        if (client.OnDraw()) _window.Present();
        // Keep to the frame rate also when vsync is off or nothing was drawn.
        const double frameSeconds = 1.0 / std::max(1, client.TargetFrameRate());
        // Covers the tick, the drawing and the present. At 60 frames a second with 5 ms spent,
        // 11.67 ms remain, cut to a wait of 11. The lower bound of 1 on the rate prevents a
        // division by zero.
        const double spent = Seconds(SDL_GetPerformanceCounter()) - now;
        // The wait ends early for an input, which the next step takes at once.
        if (spent < frameSeconds) SDL_WaitEventTimeout(nullptr, static_cast<int>((frameSeconds - spent) * 1000.0));
    }
    // What was already reported is not sent again: a window closed while minimised and unfocused
    // gets neither call.
    if (_focused) client.OnInput(FocusEvent{false});
    if (!_paused) client.OnPauseChanged(true);
    SDL_StopTextInput();
}

}  // namespace plumerin
