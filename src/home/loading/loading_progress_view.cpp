#include "home/loading/loading_progress_view.h"

#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace plumerin {

void LoadingProgressView::Load(const TemplateAttributes& attributes) {
    _fillPath = attributes.Required("fill");
    _captionPath = attributes.String("caption");
    _speed = attributes.Float("speed", _speed);
}

void LoadingProgressView::Show(float value) {
    _value = std::clamp(value, 0.0f, 100.0f);
    auto& fill = Require<RectTransform>(Object(), _fillPath);
    fill.SetAnchors(fill.AnchorMin(), {_value / 100.0f, fill.AnchorMax().y});
    if (!_captionPath.empty())
        Require<Label>(Object(), _captionPath).SetText(Format("{0}%", static_cast<int>(std::lround(_value))));
}

void LoadingProgressView::Initialize() {
    _movement.Kill();
    Show(0.0f);
}

// The new movement is in place before the old one dies: killing it resumes its waiters at once, and they look for
// what moves next.
void LoadingProgressView::UpdateProgress(std::uint8_t value) {
    auto previous = std::exchange(_movement, Tween());
    _movement = _tweens
                    ->To<float>([this] { return _value; }, [this](const float& shown) { Show(shown); },
                                std::min(static_cast<float>(value), 100.0f), _speed)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .SetTarget(*this);
    previous.Kill();
}

// A new target kills the movement under way, which would release a plain wait while the bar still moves: the wait
// follows each replacement until the bar stands still.
bool LoadingProgressView::IsLoadingInProgress() const { return _movement.IsAlive() && !_movement.IsComplete(); }

Task<void> LoadingProgressView::IsActiveLoading() {
    while (IsLoadingInProgress()) co_await _movement.Wait(DestroyToken());
}

}  // namespace plumerin
