// Fades a part of the interface out and back in, so that what lies under it (the board) can be seen for a while.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class CanvasGroup;
class TweenRunner;

class UIHider : public Component {
public:
    // `group`: the path of the canvas group (this object by default); `duration` in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // Neither waits, nor stops a fade under way: the later fade ends later, so the last request is what stays.
    void Hide() { FadeTo(0.0f); }
    void Show() { FadeTo(1.0f); }

private:
    void FadeTo(float alpha);

    std::string _canvasGroupPath;
    float _fadeDuration = 0.5f;
    TweenRunner* _tweens = nullptr;
};

}  // namespace plumerin
