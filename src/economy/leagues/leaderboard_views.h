// The leaderboard of a running league: its rows with their pool, the fixed top three with their extra rewards, the
// scrolling list of the places around the player with the rise after a won level, and the rank tooltip that says
// whether the place leads up or down.
#pragma once

#include "economy/leagues/leagues_window.h"
#include "engine/async/task.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

class CanvasGroup;
class ComponentRegistry;
class FrameScheduler;
class ISoundsPlayer;
class IUserAvatarHandler;
class ScrollView;
class TemplateLibrary;
class TweenRunner;
struct LeaderboardCellStyle;
struct GeneralRewardsSettings;
struct LeaguesAssetRepository;

inline constexpr std::string_view TopThreeReachedSound = "Quindle_Leagues_top_3_reaching_2.1.ogg";
inline constexpr std::string_view PlaceDefinedSound = "TL_Quindle_Leagues_place_definition_1.1.ogg";

// One place of the leaderboard.
class LeaderboardCellView : public Component {
public:
    // Paths of the parts: `background`, `rank`, `avatar`, `name`, `scoreBackground`, `leagueIcon`, `score`.
    void Load(const TemplateAttributes& attributes);

    virtual void Decorate(const LeaderboardCellStyle& style);
    void Initialize(const LeaderboardRecord& record, const std::string& avatar, const std::string& leagueIcon);
    void UpdateView(const LeaderboardRecord& record);
    // Hidden rows keep their place in the layout.
    void Show();
    void Hide();
    const LeaderboardRecord& Record() const { return _record; }

    // Rows spawned under a parent and taken back, never destroyed while the pool lives: the rank tooltip may be
    // the child of one.
    class Pool {
    public:
        Pool(TemplateLibrary& templates, ComponentRegistry& components, std::string address)
            : _templates(templates), _components(components), _address(std::move(address)) {}
        // Moves the row under the parent as its last child and activates it.
        LeaderboardCellView& Spawn(SceneObject& parent);
        void Despawn(LeaderboardCellView& row);

    private:
        TemplateLibrary& _templates;
        ComponentRegistry& _components;
        std::string _address;
        std::vector<std::shared_ptr<SceneObject>> _rows;
    };

protected:
    std::string _backgroundPath;
    std::string _rankPath;
    std::string _avatarPath;
    std::string _namePath;
    std::string _scoreBackgroundPath;
    std::string _leagueIconPath;
    std::string _scorePath;
    LeaderboardRecord _record;
};

// A row of the top three, with the extra reward of its place.
class LeaderboardTopCellView final : public LeaderboardCellView {
public:
    // Adds `rewardBackground`, `rewardText` and `rewardIcon`.
    void Load(const TemplateAttributes& attributes);
    void Decorate(const LeaderboardCellStyle& style) override;
    // The amount, with the picture of its kind.
    void SetReward(std::int32_t amount, const std::string& icon);

private:
    std::string _rewardBackgroundPath;
    std::string _rewardTextPath;
    std::string _rewardIconPath;
};

// Says whether the player's place leads to promotion or demotion, pinned to the player's row.
class LeaguesRankTooltipView final : public Component {
public:
    // `promotion`, `demotion`: the two contents; `showDuration`, `hideDuration`: alpha per second.
    void Load(const TemplateAttributes& attributes);
    void Construct(TweenRunner& tweens) { _tweens = &tweens; }

    Task<void> Show(SceneObject* parent, bool isPromotion);
    Task<void> Hide();

private:
    Tween FadeTo(float alpha, float speed);

    std::string _promotionPath;
    std::string _demotionPath;
    float _hideDuration = 5.0f;
    float _showDuration = 5.0f;
    TweenRunner* _tweens = nullptr;
    Tween _fade;
};

// The list of places from 4 on, cut to a window of rows around the player.
class LeaderboardSectionView final : public ALeaguesView {
public:
    static constexpr std::int32_t DisplayUsersOffset = 10;
    static constexpr std::int32_t MinStartIndex = 3;

    // `scroll`, `tooltip`: paths; `row`: the row template; the durations in seconds and `placeholderScale`.
    void Load(const TemplateAttributes& attributes);
    void Construct(ITournamentService& tournaments, LeaguesAssetRepository& assets, IUserAvatarHandler& avatars,
                   ISoundsPlayer& sounds, TweenRunner& tweens, FrameScheduler& scheduler, TemplateLibrary& templates,
                   ComponentRegistry& components);

    void UpdateView(const TournamentDataPtr& data) override;
    void OpenAnimationFinished() override;

    Task<void> ScrollToPlayer(float duration);
    Task<void> ScrollToPlayerAsync(float scrollDuration);
    Task<void> ScrollPlayerFromPreviousPosition(float duration);

    // The index range of the records the list shows, [first, last).
    static std::pair<std::int32_t, std::int32_t> ShownRange(std::int32_t rank, std::int32_t recordCount);

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    ScrollView& Scroll() const;
    void AllowUserScrolling(bool allowed);
    void RefreshLayout();
    Task<void> TweenScrollTo(float position, float duration);
    Task<void> WaitFor(Tween tween);
    LeaderboardCellView& SpawnRow(SceneObject& parent, const LeaderboardRecord& record, bool isPlayer);

    std::string _scrollPath = "Scroll";
    std::string _tooltipPath = "Tooltip";
    std::string _rowAddress = "UI/Leagues/LeaderboardRow";
    float _scrollDuration = 0.3f;
    float _tooltipDuration = 3.0f;
    float _scaleDuration = 0.1f;
    float _scrollToPlayerDuration = 0.3f;
    float _scrollToPlayerDelay = 0.4f;
    float _placeholderPositionCorrectionDuration = 0.2f;
    float _placeholderScaleMultiplayer = 1.1f;
    ITournamentService* _tournaments = nullptr;
    LeaguesAssetRepository* _assets = nullptr;
    IUserAvatarHandler* _avatars = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    TweenRunner* _tweens = nullptr;
    FrameScheduler* _scheduler = nullptr;
    std::unique_ptr<LeaderboardCellView::Pool> _pool;
    TournamentDataPtr _data;
    std::string _leagueIcon;
    // Never destroyed before this view: it moves between rows that the pool keeps.
    LeaguesRankTooltipView* _tooltip = nullptr;
    LeaderboardCellView* _playerRow = nullptr;
    std::vector<LeaderboardCellView*> _rows;
};

// The first three places, each with its extra reward.
class LeaderboardTopSectionView final : public ALeaguesView {
public:
    // `cells`: the three rows' paths, first place first; `punchDuration` in seconds.
    void Load(const TemplateAttributes& attributes);
    void Construct(LeaguesAssetRepository& assets, IUserAvatarHandler& avatars, ISoundsPlayer& sounds,
                   TweenRunner& tweens, GeneralRewardsSettings& icons);

    void UpdateView(const TournamentDataPtr& data) override;
    void OpenAnimationFinished() override;

private:
    std::vector<std::string> _cellPaths;
    float _punchDuration = 0.1f;
    LeaguesAssetRepository* _assets = nullptr;
    IUserAvatarHandler* _avatars = nullptr;
    ISoundsPlayer* _sounds = nullptr;
    TweenRunner* _tweens = nullptr;
    GeneralRewardsSettings* _icons = nullptr;
    LeaderboardTopCellView* _playerCell = nullptr;
};

// Fades a group to `alpha` at `speed` alpha units a second.
Tween FadeGroup(TweenRunner& tweens, CanvasGroup& group, float alpha, float speed);

// The avatar picture of a profile, empty for an unknown avatar.
std::string AvatarSprite(const IUserAvatarHandler& avatars, const UserProfile* profile);

}  // namespace plumerin
