// The interface's sprites from a cooked atlas: names to page, texture coordinates, design size and 9-slice edges.
#pragma once

#include "engine/assets/atlas.h"
#include "engine/gui/ui_services.h"

#include <map>
#include <string>

namespace plumerin {

class AtlasSpriteSource final : public UiSpriteSource {
public:
    explicit AtlasSpriteSource(const Atlas& atlas);
    const UiSprite* FindSprite(std::string_view name) const override;

private:
    std::map<std::string, UiSprite, std::less<>> _sprites;
};

}  // namespace plumerin
