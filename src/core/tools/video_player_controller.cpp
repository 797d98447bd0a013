#include "core/tools/video_player_controller.h"

#include "engine/gui/image.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/template.h"
#include "engine/services/video/frame_sequence_video.h"

namespace plumerin {

void VideoPlayerController::Load(const TemplateAttributes& attributes) {
    _videoPlayerPath = attributes.String("videoPlayer");
    _rawImagePath = attributes.String("rawImage");
}

// The video starts over from its first picture here even when it played on being enabled, so the image is shown
// exactly when a picture is in it.
void VideoPlayerController::OnStart() {
    auto& video = Require<FrameSequenceVideo>(Object(), _videoPlayerPath);
    _rawImage = &Require<Image>(Object(), _rawImagePath);
    _rawImage->SetEnabled(false);
    _prepared = video.Prepared.Connect([this] {
        if (_rawImage) _rawImage->SetEnabled(true);
    });
    video.Play();
}

}  // namespace plumerin
