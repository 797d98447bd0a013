// The one way input reaches the game: pointer, key, text and focus events as plain data, so they can be scripted.
#pragma once

#include <glm/vec2.hpp>

#include <string>
#include <variant>

namespace plumerin {

enum class PointerPhase { Down, Move, Up, Wheel, Cancel };

struct PointerEvent {
    PointerPhase Phase = PointerPhase::Down;
    int Id = 0;             // a finger, or the mouse
    glm::vec2 Position{0};  // window pixels from the top left
    glm::vec2 Wheel{0};     // wheel steps; positive y scrolls towards the top
    double Time = 0.0;      // seconds of game time
};

enum class Key { Backspace, Delete, Enter, Escape, Tab, Left, Right, Home, End };

struct KeyEvent {
    Key Code = Key::Enter;
};

// Typed or pasted text, UTF-8. While a keyboard composes (a syllable, a character picked from candidates) it sends
// the unfinished text with Composing set, each time in place of the last; the finished text then comes without.
struct TextEvent {
    std::string Text;
    bool Composing = false;
};

// The application gaining or losing focus.
struct FocusEvent {
    bool Focused = true;
};

using InputEvent = std::variant<PointerEvent, KeyEvent, TextEvent, FocusEvent>;

}  // namespace plumerin
