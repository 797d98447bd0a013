/*
 * Plays pictures by elapsed time: Play starts from frame 0, and each update adds the time passed
 * and derives the frame from the total, so a slow update skips frames instead of slowing the
 * sequence. Stop leaves the current picture up, and a later Play starts over.
 */
#include "engine/services/video/frame_sequence_video.h"

#include "engine/base/text.h"
#include "engine/gui/image.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

#include <cmath>

namespace plumerin {

void FrameSequenceVideo::Load(const TemplateAttributes& attributes) {
    const auto list = attributes.String("frames");
    for (std::size_t start = 0; start <= list.size();) {
        // Without a further comma this is list.size(), so `start` moves past the end and the loop
        // stops. Blank names are dropped: "a, ,b" gives a and b.
        const auto comma = std::min(list.find(',', start), list.size());
        const auto name = TrimAscii(std::string_view(list).substr(start, comma - start));
        if (!name.empty()) Frames.emplace_back(name);
        start = comma + 1;
    }
    FramesPerSecond = attributes.Float("fps", FramesPerSecond);
    if (FramesPerSecond <= 0.0f) throw TemplateError(attributes.String("fps") + ": fps must be above zero");
    Loop = attributes.Bool("loop", Loop);
    _playOnEnable = attributes.Bool("playOnEnable", _playOnEnable);
}

void FrameSequenceVideo::OnEnabled() {
    if (_playOnEnable) Play();
}

void FrameSequenceVideo::Play() {
    // OnUpdate takes the frame modulo the count, so playback must not start without frames.
    if (Frames.empty()) return;
    _playing = true;
    _elapsed = 0.0f;
    Show(0);
    Prepared.Raise();
}

void FrameSequenceVideo::Stop() { _playing = false; }

void FrameSequenceVideo::Show(int frame) {
    _frame = frame;
    if (auto* image = Object().GetComponent<Image>()) image->SetSprite(Frames[static_cast<std::size_t>(frame)]);
}

void FrameSequenceVideo::OnUpdate(float deltaSeconds) {
    if (!_playing) return;
    _elapsed += deltaSeconds;
    const auto count = static_cast<int>(Frames.size());
    auto frame = static_cast<int>(std::floor(_elapsed * FramesPerSecond));
    if (frame >= count && !Loop) {
        // Cleared before Finished is raised, so that a handler may call Play and have it last.
        _playing = false;
        Show(count - 1);
        Finished.Raise();
        return;
    }
    // Kept within one pass, so a long loop never loses precision.
    _elapsed = std::fmod(_elapsed, static_cast<float>(count) / FramesPerSecond);
    // The frame was computed before the time was wrapped, so it needs its own wrap: 24 frames at
    // 12 a second last 2 seconds, and at 2.5 seconds frame 30 becomes 6.
    frame %= count;
    if (frame != _frame) Show(frame);
}

}  // namespace plumerin
