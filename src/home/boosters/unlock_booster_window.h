// The notice of a booster the player has just reached: its title, description and picture, and a claim that flies
// the picture to its place on the home bar and unlocks the booster; and the home action that shows it.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/di/container.h"
#include "engine/scene/template.h"
#include "engine/tween/ease.h"
#include "ui/automatic_actions/automatic_sequence_action.h"
#include "ui/windows/ui_window.h"

namespace plumerin {

class IBoosterUnlocks;
class IUIEffectsProvider;
class TweenRunner;
class UIHandler;
struct BoosterDescriptionConfig;
struct BoosterInfoData;

struct UnlockBoosterWindowParameters {
    using InjectedByValue = void;
    plumerin::BoosterType BoosterType = plumerin::BoosterType::Hammer;
};

class UnlockBoosterWindow final : public UIWindowWithParams<UnlockBoosterWindowParameters> {
public:
    // `claimDuration`: seconds of the backdrop's fade; `claimEase`.
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<UnlockBoosterWindow>(); }
    // The boosters are looked up at the claim: level play binds them.
    void Construct(BoosterDescriptionConfig& descriptions, Lazy<IBoosterUnlocks> boosters, IUIEffectsProvider& effects,
                   TweenRunner& tweens);

    // Started by the claim button and not awaited: the booster is unlocked only once its flight has landed.
    Task<void> Claim();

protected:
    Task<void> OnWindowOpened() override;

private:
    float _claimDuration = 0.4f;
    Ease _claimEase = Ease::Linear;
    BoosterDescriptionConfig* _descriptions = nullptr;
    Lazy<IBoosterUnlocks> _boosters{nullptr};
    IUIEffectsProvider* _effects = nullptr;
    TweenRunner* _tweens = nullptr;
    const BoosterInfoData* _shown = nullptr;
    ScopedConnection _claim;
};

// Offers at most one booster a visit: the first the player has reached and not yet claimed.
class UnlockBoosterActionByPriority final : public IAutomaticSequenceActionByPriority {
public:
    UnlockBoosterActionByPriority(IBoosterUnlocks& boosters, UIHandler& windows)
        : _boosters(boosters), _windows(windows) {}

    int Priority() const override { return 2; }
    bool CanBeTriggered() override;
    Task<void> TriggerAction(bool isFirstStart) override;

private:
    IBoosterUnlocks& _boosters;
    UIHandler& _windows;
};

}  // namespace plumerin
