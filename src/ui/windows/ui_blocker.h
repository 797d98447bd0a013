// The full-screen layer over every window that catches input while a flow must not be disturbed. It is a plain
// switch: blocking twice and unblocking once leaves the interface free.
#pragma once

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class UIBlocker : public Component {
public:
    // `blocker`: the path of the catching layer below this object.
    void Load(const TemplateAttributes& attributes) { _blockerPath = attributes.Required("blocker"); }

    void BlockUI() { Blocker().SetActive(true); }
    void UnBlockUI() { Blocker().SetActive(false); }
    bool IsBlocking() const { return Blocker().IsActiveSelf(); }

private:
    SceneObject& Blocker() const;

    std::string _blockerPath;
};

}  // namespace plumerin
