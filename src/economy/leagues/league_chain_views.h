// The league chain with the rewards tooltip of a pressed league, and the end-of-league view with its entrance:
// the final place, the league that comes next, and the claim of the rewards before it starts.
#pragma once

#include "economy/inventory/inventory_data.h"
#include "economy/leagues/leagues_window.h"
#include "engine/base/event.h"
#include "engine/gui/pointer_target.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

#include <memory>
#include <string>
#include <vector>

namespace plumerin {

struct GeneralRewardsSettings;

class ComponentRegistry;
class IInventoryController;
class ISoundsPlayer;
class IChestWithRewardsOpeningHandler;
class TemplateLibrary;
class TweenRunner;
class UIEffectsHolder;
struct LevelCompleteAnimationConfig;
struct LeaguesAssetRepository;

inline constexpr std::string_view PromotionSound = "TL_Promotion_to_the_league_1.1.ogg";

// The picture of each kind of reward, as the packed reward settings list them; the first entry of a kind counts.
// A reward's picture and amount.
class RewardView final : public Component {
public:
    // `icon`, `amount`: paths.
    void Load(const TemplateAttributes& attributes);
    void Initialize(const std::string& icon, const std::string& amount);

private:
    std::string _iconPath = "Icon";
    std::string _amountPath = "Amount";
};

// The amount as a reward shows it: its caption with the amount, or hours for more than an hour of infinite lives.
std::string RewardAmountText(const Reward& reward);

// One league of the chain.
class LeaguesBanchItemView final : public Component, public PointerListener {
public:
    // `icon`, `glow`: paths; `activeScale`.
    void Load(const TemplateAttributes& attributes);
    void Initialize(const League& league, const std::string& icon, bool isCurrent);
    const League& ConfigLeague() const { return _league; }

    void OnPointerDown(const PointerInfo& pointer) override;
    void OnPointerUp(const PointerInfo& pointer) override;

    Event<LeaguesBanchItemView&> PointerDown;
    Event<LeaguesBanchItemView&> PointerUp;

private:
    std::string _iconPath = "Icon";
    std::string _glowPath = "Glow";
    float _activeScale = 1.2f;
    League _league;
};

// The rewards of every place of a league, shown while its chain item is held.
class LeagueInfoTooltipView final : public Component {
public:
    // `content`: where reward views go; `reward`: the reward view's template; `showDuration`, `hideDuration`.
    void Load(const TemplateAttributes& attributes);
    void Construct(GeneralRewardsSettings& icons, TweenRunner& tweens, TemplateLibrary& templates,
                   ComponentRegistry& components);

    Task<void> Show(LeaguesBanchItemView& item);
    Task<void> Hide(LeaguesBanchItemView& item);

protected:
    void OnCreated() override;

private:
    void FillRewards(const League& league);
    Tween FadeTo(float alpha, float speed);

    std::string _contentPath = "Rewards";
    std::string _rewardAddress = "UI/Leagues/RewardView";
    float _hideDuration = 5.0f;
    float _showDuration = 5.0f;
    GeneralRewardsSettings* _icons = nullptr;
    TweenRunner* _tweens = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<RewardView*> _rewardViews;
    Tween _fade;
};

// Every league from the lowest to the highest, the player's one raised and glowing.
class LeaguesBanchView final : public ALeaguesView {
public:
    // `tooltip`, `content`: paths; `item`, `separator`: the templates of a league and of the mark between two.
    void Load(const TemplateAttributes& attributes);
    void Construct(ITournamentService& tournaments, LeaguesAssetRepository& assets, TemplateLibrary& templates,
                   ComponentRegistry& components);

    void UpdateView(const TournamentDataPtr& data) override;

protected:
    void OnDestroyed() override;

private:
    std::string _tooltipPath = "Tooltip";
    std::string _contentPath = "Content";
    std::string _itemAddress = "UI/Leagues/ChainItem";
    std::string _separatorAddress = "UI/Leagues/ChainSeparator";
    ITournamentService* _tournaments = nullptr;
    LeaguesAssetRepository* _assets = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    std::vector<std::shared_ptr<SceneObject>> _built;
    ConnectionGroup _itemEvents;
};

// The ended league: the final place and the league that comes next, then the rewards to claim before it starts.
class NextLeagueView final : public ALeaguesView {
public:
    // Paths: `next`, `claim` (the two contents), `rank`, `nextLeagueName`, `nextLeagueImage`, `nextButton`,
    // `claimButton`, `rewards` (where the claim's reward views go); `reward`: the reward view's template.
    void Load(const TemplateAttributes& attributes);
    void Construct(LeaguesAssetRepository& assets, ITournamentService& tournaments, IInventoryController& inventory,
                   IChestWithRewardsOpeningHandler& chests, ISoundsPlayer& sounds,
                   LevelCompleteAnimationConfig& celebration, GeneralRewardsSettings& icons, TemplateLibrary& templates,
                   ComponentRegistry& components);

    void Initialize(const TournamentDataPtr& data) override;
    void GoToNextLeague();
    void ClaimReward();

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void ShowRewards(const std::vector<Reward>& rewards);
    Task<void> ApplyReward(std::vector<Reward> rewards);
    Task<void> ClaimAndStart(std::vector<Reward> rewards);
    void ThrowConfetti();

    std::string _nextPath = "Next";
    std::string _claimPath = "Claim";
    std::string _rankPath = "Next/Rank";
    std::string _nextLeagueNamePath = "Next/League/Name";
    std::string _nextLeagueImagePath = "Next/League/Cup";
    std::string _nextButtonPath = "Next/Continue";
    std::string _claimButtonPath = "Claim/Collect";
    std::string _rewardsPath = "Claim/Rewards";
    std::string _rewardAddress = "UI/Leagues/RewardView";
    LeaguesAssetRepository* _assets = nullptr;
    ITournamentService* _tournaments = nullptr;
    IInventoryController* _inventory = nullptr;
    IChestWithRewardsOpeningHandler* _chests = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    LevelCompleteAnimationConfig* _celebration = nullptr;
    GeneralRewardsSettings* _icons = nullptr;
    TemplateLibrary* _templates = nullptr;
    ComponentRegistry* _components = nullptr;
    TournamentDataPtr _data;
    ConnectionGroup _buttons;
    bool _claiming = false;
};

// The entrance of the end-of-league content, each time it shows: the place fades in, the cup punches and the
// title follows, then the sparkles come on.
class NextLeagueAnimation final : public Component {
public:
    // `title`, `rank`, `holder`, `particle`: paths; `fadeDuration`, `shakeDuration`.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    std::string _titlePath = "Title";
    std::string _rankPath = "Rank";
    std::string _holderPath = "League/Cup";
    std::string _particlePath = "Sparkles";
    float _fadeDuration = 0.15f;
    float _shakeDuration = 0.15f;
    TweenRunner* _tweens = nullptr;
    Sequence _entrance;
};

}  // namespace plumerin
