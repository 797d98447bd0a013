// A sprite (or a flat colour) in an element's rect: stretched, 9-sliced, tiled or partly filled.
#pragma once

#include "engine/gui/graphic.h"

#include <string>
#include <vector>

namespace plumerin {

// Components that name sprites, so that a template can be checked against an atlas before it is shown.
class SpriteUser {
public:
    virtual ~SpriteUser() = default;
    virtual std::vector<std::string> SpriteNames() const = 0;
};

// The named sprite, a flat white one for an empty name, or null when the name does not resolve.
const UiSprite* SpriteOrFlat(const UiServices& services, std::string_view name);

class Image : public Graphic, public SpriteUser {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    // Horizontal and vertical fill from the origin edge; radial sweeps a full turn from the origin's direction.
    enum class FillMethod { Horizontal, Vertical, Radial };
    enum class FillOrigin { Left, Top, Right, Bottom };

    void Load(const TemplateAttributes& attributes);
    void Draw(UiPainter& painter, const UiPlacement& placement, const UiServices& services) override;
    std::optional<glm::vec2> NaturalSize(const UiServices& services, float width) override;
    std::vector<std::string> SpriteNames() const override;

    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }

    Type Kind = Type::Simple;
    bool PreserveAspect = false;
    FillMethod Method = FillMethod::Horizontal;
    FillOrigin Origin = FillOrigin::Left;
    bool Clockwise = true;
    float FillAmount = 1.0f;
    bool FillCenter = true;
    float BorderScale = 1.0f;

private:
    const UiSprite* Find(const UiServices& services);
    void DrawSliced(UiPainter& painter, const UiSprite& sprite, const UiRect& rect, float scale) const;
    void DrawTiled(UiPainter& painter, const UiSprite& sprite, const UiRect& rect, float scale) const;
    void DrawFilled(UiPainter& painter, const UiSprite& sprite, const UiRect& rect) const;
    void DrawRadial(UiPainter& painter, const UiSprite& sprite, const UiRect& rect) const;

    std::string _sprite;
    std::string _reported;  // the missing sprite already logged, so a bad name logs once
};

}  // namespace plumerin
