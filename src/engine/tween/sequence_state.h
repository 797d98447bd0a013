// The state of a sequence: child tweens and callbacks placed on one timeline, played as one tween.
#pragma once

#include "engine/tween/tween_state.h"

#include <functional>
#include <memory>
#include <vector>

namespace plumerin::detail {

class SequenceState : public TweenState {
public:
    // A sequence keeps its children's timing as placed unless given an ease of its own.
    SequenceState() { Settings.EaseKind = Ease::Linear; }

    // Each returns false (and changes nothing) for a child that cannot join: dead, started, nested already,
    // or containing this sequence.
    bool Append(const std::shared_ptr<TweenState>& child);
    // In parallel with the last appended child.
    bool Join(const std::shared_ptr<TweenState>& child);
    bool Insert(double time, const std::shared_ptr<TweenState>& child);
    void AppendInterval(double seconds);
    // Shifts everything placed so far later.
    void PrependInterval(double seconds);
    void InsertCallback(double time, std::function<void()> callback);
    double Length() const { return Settings.Duration; }

    void Rewind() override;
    void RenderStart() override;
    bool Contains(const TweenState& other) const override;
    void ForEachChild(const std::function<void(TweenState&)>& visit) override;

protected:
    void Apply(float eased, int loop) override;

private:
    struct Entry {
        std::shared_ptr<TweenState> Tween;
        double Start = 0.0;
        double Span = 0.0;
    };

    bool CanTake(const TweenState& child) const;
    void Place(double time, const std::shared_ptr<TweenState>& child);
    void EnterLoop(int loop);
    void RewindChildren();
    void Seek(double position);

    std::vector<Entry> _entries;
    double _lastStart = 0.0;
    double _playhead = -1.0;
    int _cycle = 0;
};

}  // namespace plumerin::detail
