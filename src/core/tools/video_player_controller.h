// Shows a tutorial view's video only once its first picture is ready, so the view never flashes an empty frame.
#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/handle.h"

#include <string>

namespace plumerin {

class FrameSequenceVideo;
class Image;
class TemplateAttributes;

class VideoPlayerController final : public Component {
public:
    // `videoPlayer`, `rawImage`: paths of the video and of the image that shows it (empty: this object).
    void Load(const TemplateAttributes& attributes);

protected:
    void OnStart() override;

private:
    std::string _videoPlayerPath;
    std::string _rawImagePath;
    Handle<Image> _rawImage;
    ScopedConnection _prepared;
};

}  // namespace plumerin
