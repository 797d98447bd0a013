// Components that play sounds: on a control's release, on a pointer going down or up, on an object being enabled
// or disabled, and a main track that plays while its object is enabled.
#pragma once

#include "core/sounds/audio_options.h"
#include "engine/base/event.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

class ISoundsPlayer;
class Selectable;
class SoundsAvailabilityHandler;

// The mark of components that read a control's interactable state.
class IExtendedSelectableState {
public:
    virtual ~IExtendedSelectableState() = default;
};

class ButtonClickSound : public Component, public PointerListener, public IExtendedSelectableState {
public:
    // `sound`, `disabledSound`.
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& soundsPlayer) { _soundsPlayer = &soundsPlayer; }

    void OnPointerUp(const PointerInfo& /*pointer*/) override { PlaySound(isInteractable()); }
    void PlaySound(bool interactable);
    void ClickInvoke() { PlaySound(true); }
    bool isInteractable() const;  // NOLINT(readability-identifier-naming)

protected:
    void OnCreated() override;

private:
    std::string _interactableSound = "TL_ButtonClick_2.1.ogg";
    std::string _nonInteractableSound;
    Selectable* _selectable = nullptr;
    ISoundsPlayer* _soundsPlayer = nullptr;
};

class PointerEventSound : public Component, public PointerListener {
public:
    // `down`, `up`.
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& soundsPlayer) { _soundsPlayer = &soundsPlayer; }

    void OnPointerDown(const PointerInfo& pointer) override;
    void OnPointerUp(const PointerInfo& pointer) override;

private:
    std::string _pointerDownSound = "TL_ButtonClick_2.1.ogg";
    std::string _pointerUpSound;
    ISoundsPlayer* _soundsPlayer = nullptr;
};

class GameObjectShortSound : public Component {
public:
    // `enable`, `disable`.
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& soundsPlayer) { _soundsPlayer = &soundsPlayer; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string _enableSound;
    std::string _disableSound;
    ISoundsPlayer* _soundsPlayer = nullptr;
};

// Plays its track as the main one while enabled and sound is on.
class GameObjectSound : public Component {
public:
    // `enable`, `disable`, `volume`, `pitch`, `loop`, `fadeIn`, `fadeOut` (fade speeds).
    void Load(const TemplateAttributes& attributes);
    void Construct(ISoundsPlayer& soundsPlayer, SoundsAvailabilityHandler& soundsAvailabilityHandler);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void OnSoundsSwitched(bool on);

    std::string _enableSound;
    std::string _disableSound;
    AudioSourceOptions _options{AudioMixerType::Music, true, 1.0f, 1.0f};
    AudioFadeOptions _fadeInOptions{AudioFadeType::Fade, 4.0f};
    AudioFadeOptions _fadeOutOptions{AudioFadeType::Fade, 4.0f};
    ISoundsPlayer* _soundsPlayer = nullptr;
    SoundsAvailabilityHandler* _soundsAvailabilityHandler = nullptr;
    ScopedConnection _subscription;
};

}  // namespace plumerin
