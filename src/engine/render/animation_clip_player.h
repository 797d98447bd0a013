// Plays keyframed clips on its object: by name, or the clip that its flags pick (an "Idle" loop while "Open" is
// off, an "Open" one-shot when it is on).
#pragma once

#include "engine/async/completion_source.h"
#include "engine/base/event.h"
#include "engine/render/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/scene_object.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

// A playback ends normally when its clip reaches the end, is stopped or is replaced by another clip; a loop
// never ends by itself. Waiters end with OperationCancelled only when the player is destroyed. After a one-shot
// the last frame holds and the flags pick again.
class AnimationClipPlayer : public Component {
public:
    // Clips come from the child <clip> elements; play="name" starts one.
    void Load(const TemplateAttributes& attributes);
    void AddClip(AnimationClip clip);
    const AnimationClip* FindClip(std::string_view name) const;

    // A changed flag plays the clip it now picks, unless that one already plays.
    void SetFlag(const std::string& name, bool value);
    bool Flag(std::string_view name) const;

    // From the start; throws std::invalid_argument naming the object for an unknown clip.
    Task<void> Play(std::string_view name, CancellationToken token = {});
    void Stop();
    const AnimationClip* Current() const { return _clip; }
    bool IsPlaying() const { return _clip != nullptr && _playing; }
    bool HasClip(std::string_view name) const;
    float Time() const { return _time; }
    // Raised with a trigger's name as the clip passes its time; each once a pass, in time order.
    Event<const std::string&>& Triggered() { return _triggered; }

    // Moves the clip on; runs in update.
    void Advance(float deltaSeconds);

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnStart() override;
    void OnUpdate(float deltaSeconds) override { Advance(deltaSeconds); }
    void OnDestroyed() override;

private:
    void Start(const AnimationClip& clip);
    void End();
    const AnimationClip* PickedByFlags() const;
    void FollowFlags();
    // Raises the triggers in (from, to]; false when a handler changed the playback meanwhile.
    bool RaiseBetween(float from, float to);
    void Apply();

    std::vector<AnimationClip> _clips;
    std::map<std::string, bool, std::less<>> _flags;
    std::string _autoplay;
    const AnimationClip* _clip = nullptr;
    std::vector<Handle<SceneObject>> _targets;
    float _time = 0.0f;
    bool _playing = false;
    bool _fresh = false;  // nothing raised yet, so triggers at time 0 are still due
    std::uint64_t _playback = 0;
    CompletionSource<void> _done;
    Event<const std::string&> _triggered;
};

}  // namespace plumerin
