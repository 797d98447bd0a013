// The weekly quests service: the one owner of the current week. It starts a new week when the period ends, has its
// quests generated, attaches a counting kind to every unfinished quest, books what the kinds report and turns
// pending progress into completed quests as the window shows it. Beside it: the configurations, the availability
// rule, the quest the level screen shows, and the feature's signals.
#pragma once

#include "contracts/progression/content_unlock.h"
#include "core/saves/base_save_wrapper.h"
#include "core/tools/functionality_availability.h"
#include "engine/base/event.h"
#include "engine/di/lifecycle.h"
#include "engine/di/signal_bus.h"
#include "progression/unlock_levels/unlock_level_availability.h"
#include "progression/weekly_quests/weekly_quest_kinds.h"
#include "progression/weekly_quests/weekly_quests_records.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace plumerin {

class ILevelDataHandler;
class IRealTimeProvider;
class IWeeklyQuestAnalyticsService;
class OnDemandConfigLoader;
class Random;
class SignalBus;

// A new week was generated.
struct WeeklyQuestsUpdatedSignal : Signal {};
// Reported progress leaves the quest ready to be picked up.
struct WeeklyQuestReadySignal : Signal {
    std::int32_t QuestID = 0;
};
// Picked-up progress completed the quest.
struct WeeklyQuestCompletedSignal : Signal {
    std::int32_t QuestID = 0;
};
struct WeeklyQuestsChestOpenedSignal : Signal {
    std::int32_t ChestID = 0;
    // Names this opening's payment; the same again when a kill came before the opening was written.
    std::string Receipt;
};

class IWeeklyQuestsConfigsProvider {
public:
    virtual ~IWeeklyQuestsConfigsProvider() = default;
    virtual const plumerin::WeeklyQuestsConfig& WeeklyQuestsConfig() const = 0;
    virtual const plumerin::WeeklyQuestsChestsConfig& WeeklyQuestsChestsConfig() const = 0;
    virtual const plumerin::WeeklyQuestsBuildConfig& WeeklyQuestsBuildConfig() const = 0;
};

inline constexpr std::string_view WeeklyQuestsConfigFolder = "Game/WeeklyQuests/";

// Reads the three packed configurations once, when built; a missing one is logged and read as empty, so the
// feature makes empty weeks rather than stopping the game.
class WeeklyQuestsConfigsProvider final : public IWeeklyQuestsConfigsProvider {
public:
    explicit WeeklyQuestsConfigsProvider(OnDemandConfigLoader& configs);
    // For tools and tests that hold the configurations already.
    WeeklyQuestsConfigsProvider(std::shared_ptr<plumerin::WeeklyQuestsConfig> quests,
                                std::shared_ptr<plumerin::WeeklyQuestsChestsConfig> chests,
                                std::shared_ptr<plumerin::WeeklyQuestsBuildConfig> build);

    const plumerin::WeeklyQuestsConfig& WeeklyQuestsConfig() const override { return *_quests; }
    const plumerin::WeeklyQuestsChestsConfig& WeeklyQuestsChestsConfig() const override { return *_chests; }
    const plumerin::WeeklyQuestsBuildConfig& WeeklyQuestsBuildConfig() const override { return *_build; }

private:
    std::shared_ptr<plumerin::WeeklyQuestsConfig> _quests;
    std::shared_ptr<plumerin::WeeklyQuestsChestsConfig> _chests;
    std::shared_ptr<plumerin::WeeklyQuestsBuildConfig> _build;
};

using WeeklyQuestsAvailabilityProvider =
    UnlockLevelAvailabilityProvider<WeeklyQuestsSettings, &WeeklyQuestsSettings::UnlockLevel>;

// The home window's notice of the weekly quests while they are locked: the unlock level, read on every call.
class WeeklyQuestsContentUnlockNotifier final : public IContentUnlockNotifier {
public:
    explicit WeeklyQuestsContentUnlockNotifier(WeeklyQuestsSettings& settings) : _settings(settings) {}
    ContentUnlockNotifierTypes Type() const override { return ContentUnlockNotifierTypes::WeeklyQuests; }
    std::int32_t DetermineUnlockLevelIndex() const override { return _settings.UnlockLevel; }
    std::optional<DateTime> DetermineUnlockDate() const override { return std::nullopt; }

private:
    WeeklyQuestsSettings& _settings;
};

class IWeeklyQuestsHandler {
public:
    virtual ~IWeeklyQuestsHandler() = default;
    virtual const WeeklyQuestsSavedInfo& SavedInfo() const = 0;
    virtual bool AreWeeklyQuestsAvailable() const = 0;
    // None when the catalogue lacks the quest or its variation.
    virtual std::optional<ExtractedWeeklyQuestInfo> ExtractWeeklyQuestInfo(const SavedWeeklyQuestInfo& saved) const = 0;
    // -1 for a quest the catalogue lacks.
    virtual std::int32_t GetQuestCategory(std::int32_t questId) const = 0;
    // The week's quests in saved order (those the catalogue still describes).
    virtual std::vector<WeeklyQuestItemFullInfo> GetAllQuestsInfo() const = 0;
    virtual void MarkQuestsAsSeen() = 0;
    // While held, a due rollover waits: a pickup walks the week's rows and must find the same week at its end.
    // Holds nest; the rollover comes on the first frame after the last release.
    virtual void HoldRollover() = 0;
    virtual void ReleaseRollover() = 0;
};

class IWeeklyQuestsProgressHandler {
public:
    virtual ~IWeeklyQuestsProgressHandler() = default;
    virtual bool IsWeeklyQuestReady(const SavedWeeklyQuestInfo& saved) const = 0;
    // False when the week holds no such quest.
    virtual bool IsWeeklyQuestCompleted(std::int32_t questId) const = 0;
    virtual bool IsWeeklyQuestCompleted(const SavedWeeklyQuestInfo& saved) const = 0;
    // Seen plus pending over the completion count; none when the week holds no such quest.
    virtual std::optional<float> GetCurrentQuestProgress(std::int32_t questId) const = 0;
    virtual void PickWeeklyQuestPendingProgress(std::int32_t questId) = 0;
    // (stars of completed quests, stars of the whole week).
    virtual std::pair<std::int32_t, std::int32_t> GetOverallQuestsProgress() const = 0;
};

// Holds the rollover for as long as it lives.
class RolloverHold {
public:
    explicit RolloverHold(IWeeklyQuestsHandler& quests) : _quests(&quests) { _quests->HoldRollover(); }
    RolloverHold(const RolloverHold&) = delete;
    RolloverHold& operator=(const RolloverHold&) = delete;
    ~RolloverHold() { _quests->ReleaseRollover(); }

private:
    IWeeklyQuestsHandler* _quests;
};

class WeeklyQuestsHandler final : public InitializableSaveWrapper<WeeklyQuestsSavedInfo>,
                                  public IWeeklyQuestsHandler,
                                  public IWeeklyQuestsProgressHandler,
                                  public ITickable,
                                  public IDisposable {
public:
    WeeklyQuestsHandler(SignalBus& bus, IRealTimeProvider& realTime, IWeeklyQuestsConfigsProvider& configs,
                        WeeklyQuestKinds& kinds, WeeklyQuestsSettings& settings,
                        IWeeklyQuestAnalyticsService& analytics, WeeklyQuestsAvailabilityProvider& availability,
                        IRemoteUnlockValues& unlockValues, Random& random);

    const WeeklyQuestsSavedInfo& SavedInfo() const override { return _saved; }
    bool AreWeeklyQuestsAvailable() const override { return _availability.IsFunctionalityAvailable(); }
    std::optional<ExtractedWeeklyQuestInfo> ExtractWeeklyQuestInfo(const SavedWeeklyQuestInfo& saved) const override;
    std::int32_t GetQuestCategory(std::int32_t questId) const override;
    std::vector<WeeklyQuestItemFullInfo> GetAllQuestsInfo() const override;
    void MarkQuestsAsSeen() override;
    void HoldRollover() override { ++_holds; }
    void ReleaseRollover() override {
        if (_holds > 0) --_holds;
    }

    bool IsWeeklyQuestReady(const SavedWeeklyQuestInfo& saved) const override;
    bool IsWeeklyQuestCompleted(std::int32_t questId) const override;
    bool IsWeeklyQuestCompleted(const SavedWeeklyQuestInfo& saved) const override;
    std::optional<float> GetCurrentQuestProgress(std::int32_t questId) const override;
    void PickWeeklyQuestPendingProgress(std::int32_t questId) override;
    std::pair<std::int32_t, std::int32_t> GetOverallQuestsProgress() const override;

    // The rollover check, every frame.
    void Tick() override;
    void Dispose() override { DetachKinds(); }

    // Starts a new week now: the old week's quests and their progress are dropped, finished or not.
    void PrepareQuestsTemporarily();

protected:
    WeeklyQuestsSavedInfo Serialize() override { return _saved; }
    void OnDeserialize(WeeklyQuestsSavedInfo record) override;

private:
    std::shared_ptr<SavedWeeklyQuestInfo> FindSaved(std::int32_t questId) const;
    const WeeklyQuestVariationInfo* VariationOf(const SavedWeeklyQuestInfo& saved) const;
    void CacheCurrentQuestCompletionHandlers();
    void DetachKinds();
    void Detach(std::int32_t questId);
    void OnQuestProgressed(std::int32_t questId, std::int32_t count);
    void OnQuestFailed(std::int32_t questId);
    void StartSave() { CommitSave().Detach(); }

    struct AttachedKind {
        std::shared_ptr<IWeeklyQuestCompletionHandler> Kind;
        ScopedConnection Progressed;
        ScopedConnection Failed;
    };

    SignalBus& _bus;
    IRealTimeProvider& _realTime;
    IWeeklyQuestsConfigsProvider& _configs;
    WeeklyQuestKinds& _kinds;
    WeeklyQuestsSettings& _settings;
    IWeeklyQuestAnalyticsService& _analytics;
    WeeklyQuestsAvailabilityProvider& _availability;
    IRemoteUnlockValues& _unlockValues;
    Random& _random;
    WeeklyQuestsSavedInfo _saved;
    std::vector<AttachedKind> _attached;
    bool _loaded = false;
    int _holds = 0;
};

class IWeeklyQuestsOnGameWindowInfoProvider {
public:
    virtual ~IWeeklyQuestsOnGameWindowInfoProvider() = default;
    // The quest the level screen shows; none on a hidden level or when every quest is completed or ready.
    virtual std::optional<WeeklyQuestItemFullInfo> GetWeeklyQuestForGameWindow() const = 0;
};

class WeeklyQuestsOnGameWindowInfoProvider final : public IWeeklyQuestsOnGameWindowInfoProvider {
public:
    WeeklyQuestsOnGameWindowInfoProvider(ILevelDataHandler& levels, IWeeklyQuestsHandler& quests,
                                         WeeklyQuestsSettings& settings, IWeeklyQuestsProgressHandler& progress)
        : _levels(levels), _quests(quests), _settings(settings), _progress(progress) {}
    std::optional<WeeklyQuestItemFullInfo> GetWeeklyQuestForGameWindow() const override;

private:
    ILevelDataHandler& _levels;
    IWeeklyQuestsHandler& _quests;
    WeeklyQuestsSettings& _settings;
    IWeeklyQuestsProgressHandler& _progress;
};

}  // namespace plumerin
