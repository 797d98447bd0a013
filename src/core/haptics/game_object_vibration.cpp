#include "core/haptics/game_object_vibration.h"

#include "engine/scene/template.h"

namespace plumerin {

void GameObjectVibration::Load(const TemplateAttributes& attributes) {
    _enablePreset = attributes.Enum("enablePreset", _enablePreset);
    _disablePreset = attributes.Enum("disablePreset", _disablePreset);
}

// An object enabled before injection (a template being built) has nobody to play through yet.
void GameObjectVibration::Play(VibrationType preset) {
    if (_player) IVibrationsPlayerExtension::Play(*_player, preset);
}

}  // namespace plumerin
