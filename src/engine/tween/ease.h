// Easing functions: pure maps from linear progress to eased progress, 0 at 0 and 1 at 1.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace plumerin {

// Each name is listed once; the enumeration and its names are made from this list. After Linear the eases
// come in threes, In, Out and InOut, which Evaluate relies on.
// clang-format off
#define PLUMERIN_EASES(X) \
    X(Linear) \
    X(InSine) X(OutSine) X(InOutSine) \
    X(InQuad) X(OutQuad) X(InOutQuad) \
    X(InCubic) X(OutCubic) X(InOutCubic) \
    X(InQuart) X(OutQuart) X(InOutQuart) \
    X(InQuint) X(OutQuint) X(InOutQuint) \
    X(InExpo) X(OutExpo) X(InOutExpo) \
    X(InCirc) X(OutCirc) X(InOutCirc) \
    X(InBack) X(OutBack) X(InOutBack) \
    X(InElastic) X(OutElastic) X(InOutElastic) \
    X(InBounce) X(OutBounce) X(InOutBounce)
// clang-format on

#define PLUMERIN_EASE_ENUMERATOR(name) name,
enum class Ease { PLUMERIN_EASES(PLUMERIN_EASE_ENUMERATOR) };
#undef PLUMERIN_EASE_ENUMERATOR

#define PLUMERIN_EASE_NAME(name) std::string_view(#name),
inline constexpr std::array kEaseNames{PLUMERIN_EASES(PLUMERIN_EASE_NAME)};
#undef PLUMERIN_EASE_NAME

// How far the Back eases swing past their ends; the classic value gives a 10% overshoot.
inline constexpr float kDefaultOvershoot = 1.70158f;

// Eased progress for `t` in [0, 1]. Back and Elastic leave [0, 1] on the way; every ease hits 0 and 1 exactly.
// `overshoot` shapes the Back eases and is ignored by the rest.
float Evaluate(Ease ease, float t, float overshoot = kDefaultOvershoot);

std::string_view EaseName(Ease ease);
// The ease of that name (as written in the enumeration), for settings and templates.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace plumerin
