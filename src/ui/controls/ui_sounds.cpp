/*
 * Plays sounds in answer to button clicks, pointer events and objects being switched on or off.
 * Sounds are started through Detach, so no caller waits for them. GameObjectSound also follows the
 * sound setting while it is enabled: OnEnabled subscribes and starts its sound, and OnDisabled
 * unsubscribes and stops it.
 */
#include "ui/controls/ui_sounds.h"

#include "core/sounds/saveable_setting_state_handler.h"
#include "core/sounds/sounds_player.h"
#include "engine/gui/selectable.h"
#include "engine/scene/scene_object.h"

namespace plumerin {

void ButtonClickSound::Load(const TemplateAttributes& attributes) {
    _interactableSound = attributes.String("sound", _interactableSound);
    _nonInteractableSound = attributes.String("disabledSound", _nonInteractableSound);
}

void ButtonClickSound::OnCreated() { _selectable = Object().GetComponent<Selectable>(); }

// Without a Selectable on the object this is false, which stands for the disabled sound.
bool ButtonClickSound::isInteractable() const { return _selectable && _selectable->IsInteractable(); }

// The state comes from the caller and is not read here, so a click that itself disables the button
// can still sound as an enabled one.
void ButtonClickSound::PlaySound(bool interactable) {
    Detach(_soundsPlayer->PlayShort(interactable ? _interactableSound : _nonInteractableSound));
}

void PointerEventSound::Load(const TemplateAttributes& attributes) {
    _pointerDownSound = attributes.String("down", _pointerDownSound);
    _pointerUpSound = attributes.String("up", _pointerUpSound);
}

void PointerEventSound::OnPointerDown(const PointerInfo& /*pointer*/) {
    Detach(_soundsPlayer->PlayShort(_pointerDownSound));
}

void PointerEventSound::OnPointerUp(const PointerInfo& /*pointer*/) {
    Detach(_soundsPlayer->PlayShort(_pointerUpSound));
}

void GameObjectShortSound::Load(const TemplateAttributes& attributes) {
    _enableSound = attributes.String("enable");
    _disableSound = attributes.String("disable");
}

void GameObjectShortSound::OnEnabled() {
    // An empty name means that no sound was set for this side, and the player is not called.
    if (!_enableSound.empty()) Detach(_soundsPlayer->PlayShort(_enableSound));
}

void GameObjectShortSound::OnDisabled() {
    if (!_disableSound.empty()) Detach(_soundsPlayer->PlayShort(_disableSound));
}

void GameObjectSound::Load(const TemplateAttributes& attributes) {
    _enableSound = attributes.String("enable");
    _disableSound = attributes.String("disable");
    _options.Volume = attributes.Float("volume", _options.Volume);
    _options.Pitch = attributes.Float("pitch", _options.Pitch);
    _options.Loop = attributes.Bool("loop", _options.Loop);
    _fadeInOptions.Speed = attributes.Float("fadeIn", _fadeInOptions.Speed);
    _fadeOutOptions.Speed = attributes.Float("fadeOut", _fadeOutOptions.Speed);
}

void GameObjectSound::Construct(ISoundsPlayer& soundsPlayer, SoundsAvailabilityHandler& soundsAvailabilityHandler) {
    _soundsPlayer = &soundsPlayer;
    _soundsAvailabilityHandler = &soundsAvailabilityHandler;
}

void GameObjectSound::OnEnabled() {
    // Read before subscribing: the first read of an unset value stores it, which reports a change.
    const bool on = _soundsAvailabilityHandler->IsSettingOn();
    // The callback captures this object, so the connection has to be dropped in OnDisabled.
    _subscription = _soundsAvailabilityHandler->Changed.Connect([this](bool switched) { OnSoundsSwitched(switched); });
    // The connection reports only later changes, so the present state is passed on by hand to
    // start the sound at once.
    OnSoundsSwitched(on);
}

// Off needs nothing here: the sounds player silences itself.
void GameObjectSound::OnSoundsSwitched(bool on) {
    // Runs both on enabling and when the setting is switched back on, so the sound returns without
    // the object being toggled.
    if (on) Detach(_soundsPlayer->PlayAudio(_enableSound, _fadeInOptions, _options));
}

void GameObjectSound::OnDisabled() {
    // Disconnected before the stop, so a later switch of the setting cannot restart the sound of a
    // disabled object.
    _subscription.Disconnect();
    Detach(_soundsPlayer->StopAudio(_enableSound, _fadeOutOptions));
    // Shares the fade-in, volume, pitch and loop settings with the enable sound.
    if (!_disableSound.empty()) Detach(_soundsPlayer->PlayAudio(_disableSound, _fadeInOptions, _options));
}

}  // namespace plumerin
