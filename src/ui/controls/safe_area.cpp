/*
 * Turns the canvas's safe area into screen pixels from the bottom left, then into fractions of the
 * screen that become a panel's anchors. Both components do this once in OnCreated, through
 * ScreenSafeArea::Of and SetAnchorsFromScreenRect. They differ in between: one limits the bottom
 * inset, the other can keep chosen sides or undo the fitting for a child.
 */
#include "ui/controls/safe_area.h"

#include "engine/gui/canvas.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/scene_object.h"

#include <algorithm>
#include <sstream>

namespace plumerin {
namespace {

// In screen pixels, not design units, since CropRect is given a rect that is already scaled.
constexpr float MaxBottomInset = 40.0f;

const Canvas& CanvasOf(const Component& component) {
    const auto* canvas = component.Object().GetComponentInParent<Canvas>();
    if (!canvas) throw TemplateError(component.Object().Path() + ": a safe-area panel must be on a canvas");
    return *canvas;
}

}  // namespace

ScreenSafeArea ScreenSafeArea::Of(const Canvas& canvas) {
    const auto& fit = canvas.Screen();
    const glm::vec2 screen = fit.Visible * fit.Scale;
    // The lower edge is measured up from the screen's bottom. With a visible height of 960, a safe
    // area from 40 to 930 and scale 2, Y becomes 60 and the height 1780.
    const UiRect safe{fit.Safe.X * fit.Scale, (fit.Visible.y - fit.Safe.Bottom()) * fit.Scale,
                      fit.Safe.Width * fit.Scale, fit.Safe.Height * fit.Scale};
    return {screen, safe};
}

// For example, 0.1 to 0.95 from the bottom becomes 0.05 to 0.9 from the top.
void SetAnchorsFromScreenRect(RectTransform& rect, glm::vec2 min, glm::vec2 max) {
    // Bottom-left fractions to top-left ones: y flips and the two edges trade places.
    rect.SetAnchors({min.x, 1.0f - max.y}, {max.x, 1.0f - min.y});
}

UiRect SafeAreaScaler::CropRect(const UiRect& rect) {
    const float bottom = std::min(rect.Y, MaxBottomInset);
    // The height grows by what the bottom gave up, so the top edge stays put: Y 60 and height 1780
    // become 40 and 1800, both ending at 1840.
    return {rect.X, bottom, rect.Width, rect.Height + (rect.Y - bottom)};
}

UiRect SafeAreaScaler::GetSafeArea() const { return CropRect(ScreenSafeArea::Of(CanvasOf(*this)).Safe); }

void SafeAreaScaler::ScaleTo(const UiRect& rect) {
    const glm::vec2 screen = ScreenSafeArea::Of(CanvasOf(*this)).Screen;
    SetAnchorsFromScreenRect(*_panel, rect.Min() / screen, rect.Max() / screen);
}

void SafeAreaScaler::OnCreated() {
    _panel = Object().GetComponent<RectTransform>();
    // An object without a rect is left alone, so ScaleTo can rely on the panel being set.
    if (_panel) ScaleTo(GetSafeArea());
}

void SafeAreaRectAnchorOverrider::Load(const TemplateAttributes& attributes) {
    _revert = attributes.Bool("revert", _revert);
    std::istringstream sides(attributes.String("ignore"));
    // Words are split at whitespace and their flags combined, so order and repeats do not matter.
    for (std::string side; sides >> side;) {
        if (side == "Left")
            _ignore |= Left;
        else if (side == "Right")
            _ignore |= Right;
        else if (side == "Top")
            _ignore |= Top;
        else if (side == "Bottom")
            _ignore |= Bottom;
        else
            attributes.Fail("ignore", "'" + side + "' is none of Left, Right, Top, Bottom");
    }
}

void SafeAreaRectAnchorOverrider::OnCreated() {
    _rectTransform = Object().GetComponent<RectTransform>();
    if (_rectTransform) UpdateRectProperty();
}

void SafeAreaRectAnchorOverrider::UpdateRectProperty() {
    const auto [screen, safe] = ScreenSafeArea::Of(CanvasOf(*this));
    glm::vec2 min = Divide(safe.Min(), screen);
    glm::vec2 max = Divide(safe.Max(), screen);
    if (_revert) {
        // Anchors here are relative to a parent already fitted to the safe area. On a screen 1000
        // high with a safe area from 100 to 900, the stretch is 1.25 and the anchors become -0.125
        // and 1.125, which is 1.25 times 800, the full 1000. The ignored sides play no part in
        // this branch.
        const glm::vec2 stretch = Divide(screen, safe.Size());
        min = -stretch * min;
        max = glm::vec2(1.0f) + stretch * (glm::vec2(1.0f) - max);
    } else {
        // The current anchors in bottom-left terms, for the sides that stay.
        const glm::vec2 currentMin{_rectTransform->AnchorMin().x, 1.0f - _rectTransform->AnchorMax().y};
        const glm::vec2 currentMax{_rectTransform->AnchorMax().x, 1.0f - _rectTransform->AnchorMin().y};
        if (_ignore & Left) min.x = currentMin.x;
        if (_ignore & Bottom) min.y = currentMin.y;
        if (_ignore & Right) max.x = currentMax.x;
        if (_ignore & Top) max.y = currentMax.y;
    }
    SetAnchorsFromScreenRect(*_rectTransform, min, max);
}

}  // namespace plumerin
