// Video as the game plays it: a looping sequence of pictures shown one after another on an image.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace plumerin {

class TemplateAttributes;

class FrameSequenceVideo final : public Component {
public:
    // `frames`: sprite names separated by commas; `fps` (12); `loop` (true); `playOnEnable` (true).
    void Load(const TemplateAttributes& attributes);

    void Play();
    void Stop();
    bool IsPlaying() const { return _playing; }
    int CurrentFrame() const { return _frame; }
    // Raised once the first frame shows, as a prepared clip would report.
    Event<> Prepared;
    // Raised when a sequence that does not loop has shown its last frame.
    Event<> Finished;

    std::vector<std::string> Frames;
    float FramesPerSecond = 12.0f;
    bool Loop = true;

protected:
    void OnCreated() override { SetUpdating(true); }
    void OnEnabled() override;
    void OnUpdate(float deltaSeconds) override;

private:
    void Show(int frame);

    bool _playOnEnable = true;
    bool _playing = false;
    int _frame = 0;
    float _elapsed = 0.0f;
};

}  // namespace plumerin
