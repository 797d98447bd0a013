// A progress bar that moves towards the latest target at its own speed; a new target takes over from where it stands.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

#include <cstdint>
#include <string>

namespace plumerin {

class Label;
class RectTransform;
class TweenRunner;

class LoadingProgressView final : public Component {
public:
    // `fill`: the bar's fill below this object; `caption`: an optional percentage label; `speed`: of the
    // whole bar per second.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    // Sets the bar at zero at once, stopping any movement.
    void Initialize();
    // Moves towards `value` (0 to 100).
    void UpdateProgress(std::uint8_t value);
    // Ends when the bar has reached the last target set.
    Task<void> IsActiveLoading();
    bool IsLoadingInProgress() const;
    float Value() const { return _value; }

private:
    void Show(float value);

    TweenRunner* _tweens = nullptr;
    Tween _movement;
    std::string _fillPath;
    std::string _captionPath;
    float _speed = 120.0f;
    float _value = 0.0f;
};

}  // namespace plumerin
