// The base of a window's open and close animations: the window takes no input while one plays.
#pragma once

#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class CanvasGroup;

class UIWindowAnimator : public Component {
public:
    // `canvasGroup`: the path of the window content's canvas group; by default the nearest at or
    // above this object within its window, if any.
    void Load(const TemplateAttributes& attributes);

    // The animation itself; the base has none.
    virtual Task<void> PlayAnimationFlow();
    // Plays the animation with the window made non-interactive, and interactive again once it has played.
    Task<void> Animate();
    // For derived animators that hand input back part-way. Without a canvas group there is nothing to switch.
    void SetInteractivity(bool interactable);

protected:
    CanvasGroup* Group() const;

private:
    std::string _canvasGroupPath;
};

}  // namespace plumerin
