// A keyframed curve: values at times with in and out slopes, evaluated piecewise by cubic Hermite.
#pragma once

#include "engine/base/record.h"

#include <initializer_list>
#include <vector>

namespace plumerin {

struct Keyframe {
    float Time = 0.0f;
    float Value = 0.0f;
    // Slopes (value per unit of time) arriving at and leaving the key.
    float InTangent = 0.0f;
    float OutTangent = 0.0f;
    PLUMERIN_RECORD(Keyframe, Time, Value, InTangent, OutTangent)
};

class Curve {
public:
    Curve() = default;
    // Keys in any order; they are sorted by time.
    Curve(std::initializer_list<Keyframe> keys);
    explicit Curve(std::vector<Keyframe> keys);

    // A straight line between two points, flat outside them.
    static Curve Linear(float startTime, float startValue, float endTime, float endValue);
    // Starts and ends with a flat slope: a smooth step.
    static Curve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    // The value at `time`, held at the first or last key outside their range; an empty curve reads 0.
    float Evaluate(float time) const;
    float operator()(float time) const { return Evaluate(time); }

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }
    bool Empty() const { return _keys.empty(); }
    float StartTime() const { return _keys.empty() ? 0.0f : _keys.front().Time; }
    float EndTime() const { return _keys.empty() ? 0.0f : _keys.back().Time; }

private:
    std::vector<Keyframe> _keys;
};

// In settings a curve is its list of keys; a key without slopes is flat.
void WriteJson(JsonWriter& writer, const Curve& curve);
void ReadJson(const JsonReader& reader, Curve& curve);

}  // namespace plumerin
