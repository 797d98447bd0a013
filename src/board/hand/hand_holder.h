// One slot of the hand; its id names the slot in the saved hand.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace plumerin {

class HandHolder final : public Component {
public:
    // id
    void Load(const TemplateAttributes& attributes) { _id = attributes.Int("id", _id); }
    int HandPositionID() const { return _id; }

private:
    int _id = 0;
};

}  // namespace plumerin
