#include "home/loading/loading_progress_view.h"

#include "engine/base/text.h"
#include "engine/gui/label.h"
#include "engine/gui/rect_transform.h"
#include "engine/scene/component_registry.h"
#include "engine/tween/tween_runner.h"

#include <algorithm>
#include <cmath>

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

void LoadingProgressView::Reset(float value) {
    _movement.Kill();
    Show(value);
}

void LoadingProgressView::MoveTo(float value) {
    _movement.Kill();
    _movement = _tweens
                    ->To<float>([this] { return _value; }, [this](const float& shown) { Show(shown); },
                                std::clamp(value, 0.0f, 100.0f), _speed)
                    .SetSpeedBased()
                    .SetEase(Ease::Linear)
                    .SetTarget(*this);
}

Task<void> LoadingProgressView::WaitWhileLoading() { co_await _movement.Wait(DestroyToken()); }

}  // namespace plumerin
