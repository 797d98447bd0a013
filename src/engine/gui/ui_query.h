// What a test driver (or an accessibility layer) asks of an interface: the controls that can be pressed now,
// the texts on screen, and a control by name or by "Window/Name".
#pragma once

#include "engine/gui/canvas.h"

#include <glm/vec2.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

struct UiControlInfo {
    std::string Name;
    std::string Path;
    glm::vec2 Center{0.0f};  // window pixels from the top left
};

// Active, interactable, visible controls whose centre a press would reach, topmost first.
std::vector<UiControlInfo> PressableControls(Canvas& canvas);
// The texts of visible labels, in drawing order.
std::vector<std::string> VisibleTexts(Canvas& canvas);
// Whether `path` names `object`: its last part is the object's name and the others are ancestors' names, in order
// but not necessarily adjacent ("Lives/Refill" finds Lives/Frame/Buttons/Refill).
bool MatchesPath(const SceneObject& object, std::string_view path);
// The topmost active control that `path` names, visible or not (it may be scrolled away); null when none.
SceneObject* FindControl(Canvas& canvas, std::string_view path);
// Scrolls every scroll view around `control` so that it shows, then refreshes the canvas.
void RevealControl(Canvas& canvas, SceneObject& control);
// Whether every scroll view around `control` shows it now (laid out as the canvas last refreshed).
bool IsScrolledIntoView(const SceneObject& control);

}  // namespace plumerin
