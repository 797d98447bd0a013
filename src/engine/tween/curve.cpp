/*
 * Keeps keys sorted by time, finds the two around a given time by binary search and blends them
 * with a cubic. The constructors and the JSON reader add their keys through AddKey, which holds
 * the order that Evaluate, StartTime and EndTime depend on.
 */
#include "engine/tween/curve.h"

#include <algorithm>

namespace plumerin {

Curve::Curve(std::initializer_list<Keyframe> keys) : Curve(std::vector<Keyframe>(keys)) {}

Curve::Curve(std::vector<Keyframe> keys) {
    // One at a time, so keys at the same time keep their order (a step in the curve).
    _keys.reserve(keys.size());
    for (const auto& key : keys) AddKey(key);
}

Curve Curve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    // Both inner slopes equal the slope of the line, which makes the cubic straight: from (0, 0)
    // to (2, 10) each is 5. Two points at the same time get 0 instead of a division by zero.
    const float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return Curve{{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}};
}

Curve Curve::EaseInOut(float startTime, float startValue, float endTime, float endValue) {
    return Curve{{startTime, startValue, 0.0f, 0.0f}, {endTime, endValue, 0.0f, 0.0f}};
}

void Curve::AddKey(const Keyframe& key) {
    // upper_bound lands after keys of an equal time, so the new key becomes the later side of a
    // step.
    const auto at = std::upper_bound(_keys.begin(), _keys.end(), key.Time,
                                     [](float time, const Keyframe& other) { return time < other.Time; });
    _keys.insert(at, key);
}

float Curve::Evaluate(float time) const {
    if (_keys.empty()) return 0.0f;
    // These two returns leave only times strictly between the first and last key, so below `next`
    // has a key before it and is not the end. It also makes a.Time <= time < b.Time, so the span
    // is above zero.
    if (time <= _keys.front().Time) return _keys.front().Value;
    if (time >= _keys.back().Time) return _keys.back().Value;
    const auto next =
        std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    const float span = b.Time - a.Time;
    const float s = (time - a.Time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // The Hermite basis; the slopes are per unit of time, so they scale with the segment's length.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // For the line from (0, 0) to (2, 10) at time 1, s is 0.5 and the weights are 0.5, 0.125, 0.5
    // and -0.125. The slope terms, 1.25 and -1.25, cancel, and the result is 5.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

void WriteJson(JsonWriter& writer, const Curve& curve) { WriteJson(writer, curve.Keys()); }

void ReadJson(const JsonReader& reader, Curve& curve) {
    std::vector<Keyframe> keys;
    ReadJson(reader, keys);
    curve = Curve(std::move(keys));
}

}  // namespace plumerin
