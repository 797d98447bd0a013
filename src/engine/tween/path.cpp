/*
 * Turns a list of points into a curve that can be walked by distance, so equal steps of `t` cover
 * roughly equal lengths. The constructor steps through the curve with Evaluate and records the
 * running length at each parameter. At looks a length fraction up in that table through
 * ParameterAt and evaluates the parameter found, while Direction compares two nearby At results.
 */
#include "engine/tween/path.h"

#include <algorithm>
#include <cmath>

namespace plumerin {

namespace {

// Enough samples per curved segment that the speed along it looks even.
constexpr int kCurveSamples = 32;

// Gives p1 at s = 0 and p2 at s = 1. The slopes there are (p2 - p0) / 2 and (p3 - p1) / 2, so
// neighbouring segments meet without a kink.
glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3, float s) {
    const float s2 = s * s;
    const float s3 = s2 * s;
    return 0.5f * (2.0f * p1 + (p2 - p0) * s + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * s2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * s3);
}

}  // namespace

Path::Path(std::vector<glm::vec3> points, PathType type) : _points(std::move(points)), _type(type) {
    if (_points.empty()) return;
    const int segments = static_cast<int>(_points.size()) - 1;
    const int perSegment = type == PathType::Linear ? 1 : kCurveSamples;
    // A single point leaves just this sample, and so a length of zero.
    _samples.push_back({0.0f, 0.0f});
    glm::vec3 previous = _points.front();
    for (int i = 1; i <= segments * perSegment; ++i) {
        const float parameter = static_cast<float>(i) / static_cast<float>(perSegment);
        const glm::vec3 point = Evaluate(parameter);
        _samples.push_back({parameter, _samples.back().Length + glm::length(point - previous)});
        previous = point;
    }
}

glm::vec3 Path::Evaluate(float parameter) const {
    const int last = static_cast<int>(_points.size()) - 1;
    if (last <= 0) return _points.empty() ? glm::vec3(0.0f) : _points.front();
    // With three points, 1.25 is a quarter into segment 1; 2.0 is held to segment 1 with s = 1,
    // which returns the last point.
    const int segment = std::clamp(static_cast<int>(std::floor(parameter)), 0, last - 1);
    const float s = std::clamp(parameter - static_cast<float>(segment), 0.0f, 1.0f);
    if (s == 1.0f) return _points[segment + 1];
    const auto& p1 = _points[segment];
    const auto& p2 = _points[segment + 1];
    if (_type == PathType::Linear) return p1 * (1.0f - s) + p2 * s;
    // The ends repeat themselves as their outer neighbours, so the curve starts and ends on them.
    const auto& p0 = _points[std::max(segment - 1, 0)];
    const auto& p3 = _points[std::min(segment + 2, last)];
    return CatmullRom(p0, p1, p2, p3, s);
}

float Path::ParameterAt(float t) const {
    if (_samples.size() < 2) return 0.0f;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return _samples.back().Parameter;
    const float length = t * Length();
    // Starting at the second sample keeps `next - 1` valid. For straight segments of length 3 and
    // 1, t = 0.875 wants length 3.5, halfway between the samples at 3 and 4, giving parameter 1.5.
    const auto next = std::upper_bound(_samples.begin() + 1, _samples.end(), length,
                                       [](float wanted, const Sample& sample) { return wanted < sample.Length; });
    if (next == _samples.end()) return _samples.back().Parameter;
    const Sample& a = *(next - 1);
    const Sample& b = *next;
    const float span = b.Length - a.Length;
    const float f = span > 0.0f ? (length - a.Length) / span : 0.0f;
    return a.Parameter + (b.Parameter - a.Parameter) * f;
}

glm::vec3 Path::At(float t) const {
    if (_points.empty()) return glm::vec3(0.0f);
    if (t >= 1.0f) return _points.back();
    return Evaluate(ParameterAt(t));
}

glm::vec3 Path::Direction(float t) const {
    if (Length() <= 0.0f) return glm::vec3(0.0f);
    // The chord over a short stretch of arc from the point (ending at it near the end of the path).
    constexpr float step = 1e-3f;
    const float from = std::clamp(t - step, 0.0f, 1.0f - step);
    const glm::vec3 delta = At(from + step) - At(from);
    const float length = glm::length(delta);
    return length > 0.0f ? delta / length : glm::vec3(0.0f);
}

}  // namespace plumerin
