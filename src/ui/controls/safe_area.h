// Fitting panels to the platform's safe area, once, when the panel is created.
//
// Rectangles here are in screen pixels with the origin at the bottom left, as platforms report safe areas;
// anchors are turned into the interface's own, whose origin is the top left.
#pragma once

#include "engine/base/enum.h"
#include "engine/gui/ui_rect.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <glm/vec2.hpp>

namespace plumerin {

class Canvas;
class RectTransform;

// The screen and its safe area, in screen pixels from the bottom left.
struct ScreenSafeArea {
    glm::vec2 Screen{0.0f};
    UiRect Safe;

    static ScreenSafeArea Of(const Canvas& canvas);
};

// Sets anchors given as fractions of the screen from its bottom left, in the interface's top-left terms.
void SetAnchorsFromScreenRect(RectTransform& rect, glm::vec2 min, glm::vec2 max);

PLUMERIN_ENUM(SimDevice, int, None = 0, IPhoneX = 1);

// Fits its panel to the safe area with the bottom inset held to at most 40 pixels.
class SafeAreaScaler : public Component {
public:
    // `simulateDevice` is read for completeness; there is no editor in which it would apply.
    void Load(const TemplateAttributes& attributes) {
        _simulateDevice = attributes.Enum("simulateDevice", _simulateDevice);
    }

    static UiRect CropRect(const UiRect& rect);
    UiRect GetSafeArea() const;
    void ScaleTo(const UiRect& rect);

protected:
    void OnCreated() override;

private:
    SimDevice _simulateDevice = SimDevice::None;
    RectTransform* _panel = nullptr;
};

// Sets its rect's anchors from the safe area side by side, or with `revert` the anchors that stretch a child of a
// fitted panel back over the whole screen.
class SafeAreaRectAnchorOverrider : public Component {
public:
    enum Direction : int { Left = 1, Right = 2, Top = 4, Bottom = 8 };

    // `revert` (bool), `ignore`: sides kept as they are, e.g. "Left Right".
    void Load(const TemplateAttributes& attributes);

    void UpdateRectProperty();
    static glm::vec2 Divide(glm::vec2 a, glm::vec2 b) { return a / b; }

protected:
    void OnCreated() override;

private:
    bool _revert = false;
    int _ignore = 0;
    RectTransform* _rectTransform = nullptr;
};

}  // namespace plumerin
