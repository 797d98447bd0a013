// Haptic feedback for the game: four kinds of touch, each silent while the stored haptics setting is off.
#pragma once

#include "core/sounds/saveable_setting_state_handler.h"
#include "engine/base/enum.h"
#include "engine/di/lifecycle.h"
#include "engine/services/haptics/haptics_device.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(VibrationType, int, None = 0, Light = 1, Medium = 2, Heavy = 3, Triple = 4)

class VibrationsAvailabilityHandler final : public SaveableSettingStateHandler {
public:
    using SaveableSettingStateHandler::SaveableSettingStateHandler;
    std::string SaveKey() const override { return "are_vibrations_on"; }
};

class IVibrationsPlayer {
public:
    virtual ~IVibrationsPlayer() = default;
    virtual void LightFeedback() = 0;
    virtual void MediumFeedback() = 0;
    virtual void HeavyFeedback() = 0;
    virtual void TripleFeedback() = 0;
};

// The bound player: a short soft buzz, the two impact presets, and three quick pulses of its own pattern.
class PresetVibrationsPlayer final : public IVibrationsPlayer, public IInitializable {
public:
    PresetVibrationsPlayer(VibrationsAvailabilityHandler& setting, std::shared_ptr<HapticsDevice> device);

    void Initialize() override;
    void LightFeedback() override;
    void MediumFeedback() override;
    void HeavyFeedback() override;
    void TripleFeedback() override;

private:
    VibrationsAvailabilityHandler& _setting;
    std::shared_ptr<HapticsDevice> _device;
    std::vector<HapticPoint> _triplePattern;
};

// A plainer player over the device's three impact presets alone; the triple pulse falls back to the medium one.
class VibrationsPlayer final : public IVibrationsPlayer {
public:
    explicit VibrationsPlayer(std::shared_ptr<HapticsDevice> device) : _device(std::move(device)) {}

    void Construct(VibrationsAvailabilityHandler& setting) { _setting = &setting; }
    void LightFeedback() override { Impact(HapticImpact::Light); }
    void MediumFeedback() override { Impact(HapticImpact::Medium); }
    void HeavyFeedback() override { Impact(HapticImpact::Heavy); }
    void TripleFeedback() override { MediumFeedback(); }

private:
    void Impact(HapticImpact impact);

    std::shared_ptr<HapticsDevice> _device;
    VibrationsAvailabilityHandler* _setting = nullptr;
};

struct IVibrationsPlayerExtension {
    // `None` plays nothing; a value outside the enumeration is an std::out_of_range naming "preset".
    static void Play(IVibrationsPlayer& player, VibrationType preset);
};

}  // namespace plumerin
