// Plays a chosen haptic feedback whenever its scene object is shown and another when it is hidden.
#pragma once

#include "core/haptics/vibrations_player.h"
#include "engine/scene/component.h"

namespace plumerin {

class TemplateAttributes;

class GameObjectVibration final : public Component {
public:
    // `enablePreset` and `disablePreset`: vibration type names, `None` when absent.
    void Load(const TemplateAttributes& attributes);
    void Construct(IVibrationsPlayer& player) { _player = &player; }

protected:
    void OnEnabled() override { Play(_enablePreset); }
    void OnDisabled() override { Play(_disablePreset); }

private:
    void Play(VibrationType preset);

    VibrationType _enablePreset = VibrationType::None;
    VibrationType _disablePreset = VibrationType::None;
    IVibrationsPlayer* _player = nullptr;
};

}  // namespace plumerin
