#include "engine/tween/sequence_state.h"

#include "engine/base/log.h"

#include <algorithm>
#include <cmath>

namespace plumerin::detail {

bool SequenceState::CanTake(const TweenState& child) const {
    const char* fault = nullptr;
    if (!IsAlive() || IsStarted())
        fault = "the sequence has started or ended";
    else if (!child.IsAlive())
        fault = "the tween is dead";
    else if (child.IsStarted() || child.IsNested())
        fault = "the tween has started or belongs to a sequence already";
    else if (child.Contains(*this))
        fault = "the tween contains this sequence";
    if (fault) LogWarning(std::string("A sequence refused a tween: ") + fault);
    return fault == nullptr;
}

void SequenceState::Place(double time, const std::shared_ptr<TweenState>& child) {
    auto& settings = child->Settings;
    // A child plays on the sequence's timeline, so its length must be known when it is placed.
    if (settings.Loops < 0) {
        LogWarning("A sequence plays an endless tween once");
        settings.Loops = 1;
    }
    if (settings.SpeedBased) {
        LogWarning("A sequence takes a speed-based tween's speed as its duration");
        settings.SpeedBased = false;
    }
    child->MarkNested();
    _entries.push_back({child, time, child->Span()});
    Settings.Duration = std::max(Settings.Duration, time + child->Span());
}

bool SequenceState::Append(const std::shared_ptr<TweenState>& child) {
    if (!CanTake(*child)) return false;
    _lastStart = Settings.Duration;
    Place(_lastStart, child);
    return true;
}

bool SequenceState::Join(const std::shared_ptr<TweenState>& child) {
    if (!CanTake(*child)) return false;
    Place(_lastStart, child);
    return true;
}

bool SequenceState::Insert(double time, const std::shared_ptr<TweenState>& child) {
    if (!CanTake(*child)) return false;
    Place(std::max(time, 0.0), child);
    return true;
}

void SequenceState::AppendInterval(double seconds) {
    if (!IsStarted()) Settings.Duration += std::max(seconds, 0.0);
}

void SequenceState::PrependInterval(double seconds) {
    if (IsStarted() || seconds <= 0.0) return;
    for (auto& entry : _entries) entry.Start += seconds;
    _lastStart += seconds;
    Settings.Duration += seconds;
}

void SequenceState::InsertCallback(double time, std::function<void()> callback) {
    auto point = std::make_shared<TweenState>();
    point->Callbacks.Complete = std::move(callback);
    if (CanTake(*point)) Place(std::max(time, 0.0), point);
}

void SequenceState::Apply(float eased, int loop) {
    if (loop != _cycle) EnterLoop(loop);
    // Overshooting eases would run the timeline past its ends; it holds there instead.
    Seek(std::clamp(static_cast<double>(eased) * Length(), 0.0, Length()));
}

void SequenceState::EnterLoop(int loop) {
    _cycle = loop;
    // A backward cycle of a yoyo plays back from where the last one ended; every other cycle starts afresh.
    if (Settings.Loop == LoopType::Yoyo && loop % 2 == 1) return;
    RewindChildren();
}

void SequenceState::RewindChildren() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) it->Tween->Rewind();
    _playhead = -1.0;
}

void SequenceState::Seek(double position) {
    // Only children whose stretch the playhead crossed are played, so a finished child does not hold its
    // value against other tweens. Forwards in order of placing, so the later placed wins where they overlap;
    // backwards in reverse, so the earliest start values are the ones left.
    const double from = _playhead;
    _playhead = position;
    const auto crossed = [&](const Entry& entry) {
        return entry.Start <= std::max(from, position) && entry.Start + entry.Span >= std::min(from, position);
    };
    const std::size_t count = _entries.size();
    for (std::size_t i = 0; i < count && IsAlive(); ++i) {
        const Entry entry = position >= from ? _entries[i] : _entries[count - 1 - i];
        if (crossed(entry)) entry.Tween->Goto(std::max(position - entry.Start, 0.0));
    }
}

void SequenceState::Rewind() {
    TweenState::Rewind();
    RewindChildren();
    _cycle = 0;
}

void SequenceState::RenderStart() {
    for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) it->Tween->RenderStart();
    _playhead = -1.0;
}

bool SequenceState::Contains(const TweenState& other) const {
    if (&other == this) return true;
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.Tween->Contains(other); });
}

void SequenceState::ForEachChild(const std::function<void(TweenState&)>& visit) {
    const auto entries = _entries;
    for (const auto& entry : entries) visit(*entry.Tween);
}

}  // namespace plumerin::detail
