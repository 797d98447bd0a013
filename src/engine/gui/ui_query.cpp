/*
 * Answers questions about the interface from the canvas's list of laid-out items. The functions
 * that take a canvas refresh it, so their answers match the current layout; IsScrolledIntoView
 * does not and relies on an earlier refresh. Visibility is judged at an item's centre alone, so a
 * control or label that is partly showing counts as hidden when its centre is clipped or off
 * screen. FindControl skips that test, and RevealControl can then scroll what it found into view.
 */
#include "engine/gui/ui_query.h"

#include "engine/gui/label.h"
#include "engine/gui/scroll_view.h"
#include "engine/gui/selectable.h"
#include "engine/scene/scene_object.h"

namespace plumerin {
namespace {

const Selectable* ControlOf(const SceneObject& object) {
    const auto* control = object.GetComponent<Selectable>();
    // A disabled control is treated as no control at all, which keeps it out of both
    // PressableControls and FindControl.
    return control && control->IsActiveAndEnabled() ? control : nullptr;
}

bool Shows(const Canvas& canvas, const UiItem& item, glm::vec2 point) {
    // Item rects are in design pixels, so the screen is measured the same way, from its top left
    // corner.
    const UiRect screen{0.0f, 0.0f, canvas.Screen().Visible.x, canvas.Screen().Visible.y};
    return item.Placement.Alpha > 0.0f && screen.Contains(point) &&
           (!item.Placement.Clip || item.Placement.Clip->Contains(point));
}

}  // namespace

std::vector<UiControlInfo> PressableControls(Canvas& canvas) {
    canvas.Refresh();
    std::vector<UiControlInfo> controls;
    const auto& items = canvas.Items();
    // Items are in drawing order, so walking backwards meets the topmost first.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        const auto* control = ControlOf(*it->Object);
        if (!control || !control->IsInteractable()) continue;
        const glm::vec2 centre = it->Placement.Rect.Center();
        if (!Shows(canvas, *it, centre)) continue;
        // Covered when a press at its centre would land on something outside it.
        const SceneObject* hit = canvas.HitTest(centre);
        // A hit on a descendant still counts, since a press on a button's own label belongs to the
        // button.
        if (!hit || (hit != it->Object && !hit->IsDescendantOf(*it->Object))) continue;
        controls.push_back({it->Object->Name(), it->Object->Path(), canvas.ToWindow(centre)});
    }
    return controls;
}

std::vector<std::string> VisibleTexts(Canvas& canvas) {
    canvas.Refresh();
    std::vector<std::string> texts;
    for (const auto& item : canvas.Items()) {
        const auto* label = item.Object->GetComponent<Label>();
        // A label whose own colour is fully transparent is skipped here; Shows checks the alpha of
        // its placement.
        if (!label || !label->IsActiveAndEnabled() || label->Text().empty() || label->Color.a <= 0.0f) continue;
        if (Shows(canvas, item, item.Placement.Rect.Center())) texts.push_back(label->Text());
    }
    return texts;
}

bool MatchesPath(const SceneObject& object, std::string_view path) {
    // The last part must be the object's own name; the rest is matched upwards from its parent.
    // For "Lives/Refill" on Lives/Frame/Buttons/Refill, `rest` is "Lives": Buttons and Frame are
    // passed over, then Lives matches and empties it.
    const auto slash = path.rfind('/');
    if (object.Name() != path.substr(slash == std::string_view::npos ? 0 : slash + 1)) return false;
    if (slash == std::string_view::npos) return true;
    std::string_view rest = path.substr(0, slash);
    for (const SceneObject* ancestor = object.Parent(); ancestor && !rest.empty(); ancestor = ancestor->Parent()) {
        const auto cut = rest.rfind('/');
        const auto part = rest.substr(cut == std::string_view::npos ? 0 : cut + 1);
        // Taking the nearest ancestor that matches is enough, because it leaves the most ancestors
        // for the remaining parts. A name that does not match is skipped, not treated as a
        // failure.
        if (ancestor->Name() == part) rest = cut == std::string_view::npos ? std::string_view{} : rest.substr(0, cut);
    }
    // Anything left over means the ancestors ran out before the path did.
    return rest.empty();
}

SceneObject* FindControl(Canvas& canvas, std::string_view path) {
    canvas.Refresh();
    const auto& items = canvas.Items();
    // When several controls match the path, the topmost one wins.
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if (ControlOf(*it->Object) && MatchesPath(*it->Object, path)) return it->Object;
    return nullptr;
}

void RevealControl(Canvas& canvas, SceneObject& control) {
    // Works from the innermost scroll view outwards. The refresh after each scroll gives the next
    // view out the control's new position instead of the one before the inner scroll.
    for (SceneObject* ancestor = control.Parent(); ancestor; ancestor = ancestor->Parent()) {
        if (auto* scroll = ancestor->GetComponent<ScrollView>(); scroll && scroll->IsActiveAndEnabled()) {
            scroll->ScrollTo(control);
            canvas.Refresh();
        }
    }
}

bool IsScrolledIntoView(const SceneObject& control) {
    for (const SceneObject* ancestor = control.Parent(); ancestor; ancestor = ancestor->Parent()) {
        const auto* scroll = ancestor->GetComponent<ScrollView>();
        // One view that hides the control is enough to fail; with no active scroll view around it
        // the answer is true.
        if (scroll && scroll->IsActiveAndEnabled() && !scroll->Shows(control)) return false;
    }
    return true;
}

}  // namespace plumerin
