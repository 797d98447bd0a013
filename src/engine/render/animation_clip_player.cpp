/*
 * Runs one clip at a time on the object and its children. Play, the autoplay name and the flags
 * all lead to Start, which ends the old playback, resolves the track targets and applies the first
 * frame. Advance then moves the time, raises triggers and applies the tracks. _playback counts up
 * at each start, stop, end and destruction, so code that has just called a handler can tell
 * whether its playback is still the current one. _done belongs to the current playback and is
 * replaced whenever one ends.
 */
#include "engine/render/animation_clip_player.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"

#include <algorithm>
#include <stdexcept>

namespace plumerin {

void AnimationClipPlayer::Load(const TemplateAttributes& attributes) {
    for (const auto& child : attributes.Children()) AddClip(LoadAnimationClip(child));
    _autoplay = attributes.String("play");
    // Checked here so that OnStart can dereference the result of FindClip. AddClip may replace a
    // clip of that name but never removes the name.
    if (!_autoplay.empty() && FindClip(_autoplay) == nullptr) attributes.Fail("play", "no clip '" + _autoplay + "'");
}

void AnimationClipPlayer::AddClip(AnimationClip clip) {
    // The playing clip is held by address, so it must not move.
    const std::string playing = _clip ? _clip->Name : std::string();
    // A clip of the same name is replaced, and the new one goes to the back, which also puts it
    // last when the flags pick.
    std::erase_if(_clips, [&](const auto& own) { return own.Name == clip.Name; });
    _clips.push_back(std::move(clip));
    if (!playing.empty()) _clip = FindClip(playing);
}

const AnimationClip* AnimationClipPlayer::FindClip(std::string_view name) const {
    for (const auto& clip : _clips)
        if (clip.Name == name) return &clip;
    return nullptr;
}

void AnimationClipPlayer::SetFlag(const std::string& name, bool value) {
    const auto old = _flags.find(name);
    // A flag never set has no entry, so its first setting counts as a change even when the value
    // is false.
    if (old != _flags.end() && old->second == value) return;
    _flags[name] = value;
    FollowFlags();
}

bool AnimationClipPlayer::Flag(std::string_view name) const {
    const auto found = _flags.find(name);
    return found != _flags.end() && found->second;
}

Task<void> AnimationClipPlayer::Play(std::string_view name, CancellationToken token) {
    const auto* clip = FindClip(name);
    if (clip == nullptr)
        throw std::invalid_argument(Object().Path() + ": no animation clip '" + std::string(name) + "'");
    Start(*clip);
    // Start has put a fresh source in _done by now, so this task waits for the new playback and
    // not for the one just replaced.
    return _done.AsTask(std::move(token));
}

// The state is cleared before End completes the waiters, so whatever runs on completion finds the
// player stopped. Targets keep the values last applied, and the flags are not asked again here.
void AnimationClipPlayer::Stop() {
    _playing = false;
    _clip = nullptr;
    End();
}

void AnimationClipPlayer::OnStart() {
    // A clip played before the start takes precedence over the autoplay one. The flags come last
    // and may replace either.
    if (!_autoplay.empty() && _clip == nullptr) Start(*FindClip(_autoplay));
    FollowFlags();
}

void AnimationClipPlayer::OnDestroyed() {
    // Makes a RaiseBetween that is still running return false once its handler comes back.
    ++_playback;
    _playing = false;
    _done.TrySetCanceled();
}

void AnimationClipPlayer::End() {
    ++_playback;
    // The new source is in place before the old one completes, so a Play made in response gets a
    // task of its own rather than the finished one.
    auto done = std::exchange(_done, CompletionSource<void>());
    done.TrySetResult();
}

void AnimationClipPlayer::Start(const AnimationClip& clip) {
    End();
    _clip = &clip;
    _time = 0.0f;
    _playing = true;
    _fresh = true;
    _targets.clear();
    // _targets runs parallel to the clip's tracks. A missing target is logged but still takes its
    // place, so that index i means the same track in Apply.
    for (const auto& track : clip.Tracks) {
        auto* target = track.Target.empty() ? &Object() : Object().Find(track.Target);
        if (target == nullptr)
            LogError(Object().Path() + ": clip " + clip.Name + " has no target '" + track.Target + "'");
        _targets.emplace_back(target);
    }
    Apply();
}

// The first clip in list order whose conditions all hold wins. An unset flag reads as false, so
// "!Locked" holds before Locked was ever set. Clips without conditions are passed over, since
// all_of would accept an empty list.
const AnimationClip* AnimationClipPlayer::PickedByFlags() const {
    for (const auto& clip : _clips) {
        if (clip.When.empty()) continue;
        const bool holds = std::all_of(clip.When.begin(), clip.When.end(), [&](const auto& condition) {
            return Flag(condition.first) == condition.second;
        });
        if (holds) return &clip;
    }
    return nullptr;
}

void AnimationClipPlayer::FollowFlags() {
    if (!IsActiveAndEnabled()) return;
    const auto* picked = PickedByFlags();
    // When no clip is picked, the current one carries on. A finished one-shot is still _clip, so
    // flags that keep picking it do not start it over.
    if (picked != nullptr && picked != _clip) Start(*picked);
}

bool AnimationClipPlayer::RaiseBetween(float from, float to) {
    const std::uint64_t playback = _playback;
    for (const auto& trigger : _clip->Triggers) {
        // The start is left out because the previous frame already raised a trigger at exactly
        // that time. On a fresh pass it is included, or a trigger at 0 would never be raised.
        const bool due = (_fresh ? trigger.Time >= from : trigger.Time > from) && trigger.Time <= to;
        if (!due) continue;
        _triggered.Raise(trigger.Name);
        // The handler started, stopped or ended a playback, so _clip may be another clip or null.
        // _fresh is left alone because it now belongs to the new state.
        if (_playback != playback) return false;
    }
    _fresh = false;
    return true;
}

void AnimationClipPlayer::Advance(float deltaSeconds) {
    if (!IsPlaying()) return;
    const std::uint64_t playback = _playback;
    float from = _time;
    float to = _time + deltaSeconds;
    // With Length 1, time 0.75 and a step of 1.5, the passes are 0.75 to 1, 0 to 1 and 0 to 0.25,
    // and _time ends at 0.25.
    if (_clip->Loop) {
        // Each lap raises its own triggers, so a long frame raises every one it passed.
        while (to >= _clip->Length) {
            if (!RaiseBetween(from, _clip->Length)) return;
            to -= _clip->Length;
            from = 0.0f;
            _fresh = true;
        }
        if (!RaiseBetween(from, to)) return;
        _time = to;
        Apply();
        return;
    }
    _time = std::min(to, _clip->Length);
    // The pose is applied before the triggers are raised, so a handler finds the targets at the
    // new time. The clamp above makes the last frame land exactly on Length.
    Apply();
    if (!RaiseBetween(from, _time) || _playback != playback) return;
    if (_time < _clip->Length) return;
    // _clip stays set, which lets Current still name the finished clip while IsPlaying turns
    // false.
    _playing = false;
    End();
    FollowFlags();
}

void AnimationClipPlayer::Apply() {
    for (std::size_t i = 0; i < _clip->Tracks.size(); ++i) {
        auto target = _targets[i].Lock();
        // A track whose target is missing or gone is skipped, and the others still run.
        if (!target) continue;
        const auto& track = _clip->Tracks[i];
        const glm::vec4 value = track.Sample(_time);
        auto& transform = target->GetTransform();
        switch (track.Property) {
            case AnimatedProperty::Position:
                transform.SetLocalPosition(glm::vec3(value));
                break;
            case AnimatedProperty::Rotation:
                transform.SetLocalEulerAngles(glm::vec3(value));
                break;
            case AnimatedProperty::Scale:
                transform.SetLocalScale(glm::vec3(value));
                break;
            case AnimatedProperty::Active:
                // Activity is stored as 1 or 0, so 0.5 splits the two.
                target->SetActive(value.x >= 0.5f);
                break;
            case AnimatedProperty::Fill:
                // A target without a MeshRenderer ignores fill and colour tracks.
                if (auto* renderer = target->GetComponent<MeshRenderer>()) renderer->SetFill(value.x);
                break;
            case AnimatedProperty::Color:
                if (auto* renderer = target->GetComponent<MeshRenderer>()) renderer->SetColor(value);
                break;
        }
    }
}

bool AnimationClipPlayer::HasClip(std::string_view name) const {
    return std::ranges::any_of(_clips, [&](const AnimationClip& clip) { return clip.Name == name; });
}

}  // namespace plumerin
