/*
 * Plays haptic feedback through the device, checking the stored setting at each call, so switching
 * it off silences the next feedback without any notice to the players. A preset value is turned
 * into one call on whichever player is passed in.
 */
#include "core/haptics/vibrations_player.h"

#include "engine/base/log.h"

#include <stdexcept>

namespace plumerin {
namespace {

constexpr float TripleAmplitude = 0.156f;

}  // namespace

PresetVibrationsPlayer::PresetVibrationsPlayer(VibrationsAvailabilityHandler& setting,
                                               std::shared_ptr<HapticsDevice> device)
    : _setting(setting),
      _device(std::move(device)),
      _triplePattern{{0.0, TripleAmplitude}, {0.05, 0}, {0.1, TripleAmplitude}, {0.15, 0}, {0.2, TripleAmplitude}} {}

// Support is only reported; on a device without a motor every feedback simply has no effect.
void PresetVibrationsPlayer::Initialize() {
    if (!_device->IsSupported()) LogWarning("Vibrations is not supported on this device");
}

void PresetVibrationsPlayer::LightFeedback() {
    if (_setting.IsSettingOn()) _device->Constant(0.0825f, 1.0f, 0.04);
}

void PresetVibrationsPlayer::MediumFeedback() {
    if (_setting.IsSettingOn()) _device->Impact(HapticImpact::Medium);
}

void PresetVibrationsPlayer::HeavyFeedback() {
    if (_setting.IsSettingOn()) _device->Impact(HapticImpact::Heavy);
}

void PresetVibrationsPlayer::TripleFeedback() {
    if (_setting.IsSettingOn()) _device->Pattern(_triplePattern);
}

void VibrationsPlayer::Impact(HapticImpact impact) {
    // The setting is null until Construct has run, and until then every feedback is silent.
    if (_setting && _setting->IsSettingOn()) _device->Impact(impact);
}

void IVibrationsPlayerExtension::Play(IVibrationsPlayer& player, VibrationType preset) {
    switch (preset) {
        case VibrationType::None:
            return;
        case VibrationType::Light:
            player.LightFeedback();
            return;
        case VibrationType::Medium:
            player.MediumFeedback();
            return;
        case VibrationType::Heavy:
            player.HeavyFeedback();
            return;
        case VibrationType::Triple:
            player.TripleFeedback();
            return;
    }
    // Reached only by a value without a case, such as 7 cast to the type; a new enumerator needs
    // its own case above or it ends here.
    throw std::out_of_range("preset: " + EnumName(preset) + " is no vibration type");
}

}  // namespace plumerin
