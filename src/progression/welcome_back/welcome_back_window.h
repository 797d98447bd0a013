// The comeback gift: one view per reward kind; the claim fades the backdrop, flies every shown reward to its
// counter, pays the gift and closes. Closed any other way, it pays nothing and the gift waits for the next time.
#pragma once

#include "economy/inventory/inventory_data.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "progression/welcome_back/welcome_back.h"
#include "ui/windows/ui_window.h"

#include <string>
#include <vector>

namespace plumerin {

class ComponentRegistry;
class IUIEffectsProvider;
class Label;
class TweenRunner;

void RegisterWelcomeBackComponents(ComponentRegistry& registry);

class RewardItemView : public Component {
public:
    // `type`: the reward kind it shows; `amount`: the path of its label.
    void Load(const TemplateAttributes& attributes);
    virtual void Initialize(const Reward& reward);
    InventoryType Type() const { return _type; }

protected:
    Label& AmountLabel() const;

private:
    InventoryType _type = InventoryType::Coins;
    std::string _amountPath;
};

// Infinite lives in whole hours: 120 minutes show "2h", a half hour rounds away from zero.
class RewardLivesItemView final : public RewardItemView {
public:
    void Initialize(const Reward& reward) override;
};

std::string LivesHoursText(std::int32_t minutes);

class WelcomeBackWindow final : public UIWindowWithParams<WelcomeBackConfig> {
public:
    // Also `background`: the dim that fades on the claim; `items`: the reward views; `claim`: the claim button;
    // `claimDuration` (1.5 s).
    void Load(const TemplateAttributes& attributes);
    TypeId WindowType() const override { return TypeId::Of<WelcomeBackWindow>(); }
    void Construct(IWelcomeBackProvider& provider, IUIEffectsProvider& effects, TweenRunner& tweens) {
        _provider = &provider;
        _effects = &effects;
        _tweens = &tweens;
    }

    // The claim; a second tap does nothing.
    void Claim();

protected:
    void OnCreated() override;
    Task<void> OnWindowOpened() override;

private:
    Task<void> ClaimSequence();

    std::string _backgroundPath;
    std::vector<std::string> _itemPaths;
    std::string _claimPath;
    float _claimDuration = 1.5f;
    IWelcomeBackProvider* _provider = nullptr;
    IUIEffectsProvider* _effects = nullptr;
    TweenRunner* _tweens = nullptr;
    bool _isFinished = false;
    ScopedConnection _claim;
};

}  // namespace plumerin
