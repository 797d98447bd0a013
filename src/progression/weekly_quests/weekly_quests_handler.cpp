/*
 * Runs the week's cycle around one saved record. A loaded record is first filtered against the
 * catalogue; Tick then watches its deadline and swaps in a newly generated week once that is
 * reached. Kinds connected to the unfinished quests report into pending progress, and a pickup
 * moves pending into seen progress before completion is judged. Loading and rollover both end in
 * CacheCurrentQuestCompletionHandlers, which keeps the attached kinds in step with the saved
 * quests. The level screen's provider works on top of this, reading through the two service
 * interfaces.
 */
#include "progression/weekly_quests/weekly_quests_handler.h"

#include "core/analytics/feature_analytics_services.h"
#include "core/configs/on_demand_config_loader.h"
#include "core/time/real_time_provider.h"
#include "economy/profile/current_level.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "progression/weekly_quests/weekly_quest_generator.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <string>

namespace plumerin {

namespace {

// Never returns null: the provider's accessors dereference the result unchecked, so a missing
// configuration becomes a default-built T. The load is not waited for; a task that is not done on
// return counts as missing too.
template <class T>
std::shared_ptr<T> LoadWeeklyConfig(OnDemandConfigLoader& configs, const std::string& name) {
    auto task = configs.LoadConfigOfType<T>(name, std::string(WeeklyQuestsConfigFolder));
    auto config = task.IsDone() ? task.Get() : nullptr;
    if (config) return config;
    LogError("Weekly quests: Configs/" + std::string(WeeklyQuestsConfigFolder) + name +
             " is missing; the weekly quests stay empty.");
    return std::make_shared<T>();
}

}  // namespace

// The plumerin:: prefix is needed because inside the class the bare names mean the accessor
// methods, not the types.
WeeklyQuestsConfigsProvider::WeeklyQuestsConfigsProvider(OnDemandConfigLoader& configs)
    : _quests(LoadWeeklyConfig<plumerin::WeeklyQuestsConfig>(configs, "WeeklyQuestsConfig")),
      _chests(LoadWeeklyConfig<plumerin::WeeklyQuestsChestsConfig>(configs, "WeeklyQuestsChestsConfig")),
      _build(LoadWeeklyConfig<plumerin::WeeklyQuestsBuildConfig>(configs, "WeeklyQuestsBuildConfig")) {}

// All three pointers must be non-null, since the accessors dereference them without a check.
WeeklyQuestsConfigsProvider::WeeklyQuestsConfigsProvider(std::shared_ptr<plumerin::WeeklyQuestsConfig> quests,
                                                         std::shared_ptr<plumerin::WeeklyQuestsChestsConfig> chests,
                                                         std::shared_ptr<plumerin::WeeklyQuestsBuildConfig> build)
    : _quests(std::move(quests)), _chests(std::move(chests)), _build(std::move(build)) {}

// Only stores references, so every argument must outlive the service. No kind is attached until a
// record is loaded or a week is prepared.
WeeklyQuestsHandler::WeeklyQuestsHandler(SignalBus& bus, IRealTimeProvider& realTime,
                                         IWeeklyQuestsConfigsProvider& configs, WeeklyQuestKinds& kinds,
                                         WeeklyQuestsSettings& settings, IWeeklyQuestAnalyticsService& analytics,
                                         WeeklyQuestsAvailabilityProvider& availability,
                                         IRemoteUnlockValues& unlockValues, Random& random)
    : _bus(bus),
      _realTime(realTime),
      _configs(configs),
      _kinds(kinds),
      _settings(settings),
      _analytics(analytics),
      _availability(availability),
      _unlockValues(unlockValues),
      _random(random) {}

// A saved quest the catalogue no longer describes, or a null entry, is dropped with the record's load.
void WeeklyQuestsHandler::OnDeserialize(WeeklyQuestsSavedInfo record) {
    auto& quests = record.ResettableSavedInfo.SavedWeeklyQuestInfos;
    // The null test must come first, as VariationOf takes a reference. Later loops dereference the
    // saved entries unchecked and rely on this filter having removed the nulls.
    std::erase_if(quests, [this](const std::shared_ptr<SavedWeeklyQuestInfo>& quest) {
        if (!quest || !VariationOf(*quest)) {
            LogWarning("Weekly quests: a saved quest the configuration does not describe was dropped.");
            return true;
        }
        return false;
    });
    _saved = std::move(record);
    _loaded = true;
    // The kinds' connections are not part of the record, so they are rebuilt from the filtered
    // quests.
    CacheCurrentQuestCompletionHandlers();
}

void WeeklyQuestsHandler::Tick() {
    // No week starts before the start-up has moved the unlock levels to their remote values.
    if (!_loaded || _holds > 0 || !AreWeeklyQuestsAvailable() || !_unlockValues.RemoteValuesApplied()) return;
    // A deadline equal to the present time already counts as due.
    if (_saved.ResettableSavedInfo.NextUpdateTime > _realTime.GetRealDateTime()) return;
    LogInfo("Preparing new quests for the upcoming week.");
    PrepareQuestsTemporarily();
}

// Also callable directly, past Tick's checks for holds, availability and the deadline; only the
// remote values are checked again here.
void WeeklyQuestsHandler::PrepareQuestsTemporarily() {
    if (!_unlockValues.RemoteValuesApplied()) {
        LogError("You are not allowed to prepare Weekly Quests until the remote values are applied.");
        return;
    }
    _saved.ResettableSavedInfo = {};
    ++_saved.CurrentWeek;
    WeeklyQuestGenerator generator(_configs.WeeklyQuestsBuildConfig(), _configs.WeeklyQuestsConfig().Quests, _random);
    std::optional<std::vector<std::int32_t>> totals;
    const auto& lengths = _configs.WeeklyQuestsBuildConfig().ProgressLength;
    // Only the very first week passes a preset length: with ProgressLength {5, 7, 9}, week 1 hands
    // the generator {5}. Later weeks, or an empty list, pass no value and leave the choice to the
    // generator.
    if (_saved.CurrentWeek == 1 && !lengths.empty()) totals = std::vector<std::int32_t>{lengths.front()};
    // A week whose generation failed stays empty until the next rollover.
    if (auto quests = generator.GenerateQuests(totals)) {
        for (auto& quest : *quests)
            _saved.ResettableSavedInfo.SavedWeeklyQuestInfos.push_back(std::make_shared<SavedWeeklyQuestInfo>(quest));
    }
    // Counted from now, not from the old deadline, so periods missed while away are not made up:
    // with a seven-day span, a return after three weeks yields one new week. It is set even when
    // generation failed, otherwise Tick could try again on the next frame.
    _saved.ResettableSavedInfo.NextUpdateTime = _realTime.GetRealDateTime() + _settings.QuestsTimeSpan.Span();
    StartSave();
    // A direct call may come before any record was loaded; from here on Tick may run on the week
    // just made.
    _loaded = true;
    // Kinds are attached before the signal is fired, so its listeners meet a week that is already
    // counting.
    CacheCurrentQuestCompletionHandlers();
    _bus.Fire(WeeklyQuestsUpdatedSignal{});
}

// Makes the attached kinds match the saved week. Kinds are matched by quest id, so two sharing one
// id would be ambiguous and throw; that check runs before anything is detached.
void WeeklyQuestsHandler::CacheCurrentQuestCompletionHandlers() {
    std::map<std::int32_t, int> byId;
    for (const auto& kind : _kinds.All)
        if (++byId[kind->QuestConfigID()] > 1)
            throw std::logic_error("The Weekly Quests completion handlers are set up incorrectly!");
    // Without this, kinds from the previous week would stay connected, and a kind used again would
    // report twice.
    DetachKinds();
    for (const auto& saved : _saved.ResettableSavedInfo.SavedWeeklyQuestInfos) {
        // A completed quest gets no kind, so it receives no further reports.
        if (IsWeeklyQuestCompleted(*saved)) continue;
        const auto* quest = _configs.WeeklyQuestsConfig().Find(saved->QuestID);
        const auto kind = std::ranges::find_if(
            _kinds.All, [&](const auto& candidate) { return candidate->QuestConfigID() == saved->QuestID; });
        if (!quest || kind == _kinds.All.end()) {
            LogError(Format("Weekly quests: quest {0} has no counting kind.", saved->QuestID));
            continue;
        }
        AttachedKind attached{.Kind = *kind};
        // Both connections are made before Init, so a report raised during Init already reaches
        // the service. The lambdas capture this, which is why Dispose has to disconnect them.
        attached.Progressed = (*kind)->QuestProgressed().Connect(
            [this](std::int32_t id, std::int32_t count) { OnQuestProgressed(id, count); });
        attached.Failed = (*kind)->QuestFailed().Connect([this](std::int32_t id) { OnQuestFailed(id); });
        (*kind)->Init(quest->Threshold);
        _attached.push_back(std::move(attached));
    }
}

// Disconnecting comes before DeInit, so nothing a kind raises while shutting down is booked.
// Harmless on an empty list.
void WeeklyQuestsHandler::DetachKinds() {
    for (auto& attached : _attached) {
        attached.Progressed.Disconnect();
        attached.Failed.Disconnect();
        attached.Kind->DeInit();
    }
    _attached.clear();
}

// Stops one quest's counting and leaves the others attached; an id with no attached kind is
// ignored.
void WeeklyQuestsHandler::Detach(std::int32_t questId) {
    const auto found = std::ranges::find_if(
        _attached, [questId](const AttachedKind& attached) { return attached.Kind->QuestConfigID() == questId; });
    if (found == _attached.end()) return;
    found->Progressed.Disconnect();
    found->Failed.Disconnect();
    found->Kind->DeInit();
    _attached.erase(found);
}

// The first match wins, and null means the week has no such quest.
std::shared_ptr<SavedWeeklyQuestInfo> WeeklyQuestsHandler::FindSaved(std::int32_t questId) const {
    for (const auto& saved : _saved.ResettableSavedInfo.SavedWeeklyQuestInfos)
        if (saved->QuestID == questId) return saved;
    return nullptr;
}

// The result points into the configuration's own list, so callers must not keep it beyond the
// configuration's life. Null when either the quest or the variation is unknown.
const WeeklyQuestVariationInfo* WeeklyQuestsHandler::VariationOf(const SavedWeeklyQuestInfo& saved) const {
    const auto* quest = _configs.WeeklyQuestsConfig().Find(saved.QuestID);
    if (!quest) return nullptr;
    for (const auto& variation : quest->Variations)
        if (variation.ID == saved.VariationID) return &variation;
    return nullptr;
}

std::optional<ExtractedWeeklyQuestInfo> WeeklyQuestsHandler::ExtractWeeklyQuestInfo(
    const SavedWeeklyQuestInfo& saved) const {
    const auto* quest = _configs.WeeklyQuestsConfig().Find(saved.QuestID);
    const auto* variation = VariationOf(saved);
    if (!quest || !variation) return std::nullopt;
    return ExtractedWeeklyQuestInfo{
        .ID = quest->ID, .Caption = quest->Caption, .Threshold = quest->Threshold, .Variation = *variation};
}

std::int32_t WeeklyQuestsHandler::GetQuestCategory(std::int32_t questId) const {
    const auto* quest = _configs.WeeklyQuestsConfig().Find(questId);
    return quest ? quest->Category : -1;
}

std::vector<WeeklyQuestItemFullInfo> WeeklyQuestsHandler::GetAllQuestsInfo() const {
    std::vector<WeeklyQuestItemFullInfo> all;
    for (const auto& saved : _saved.ResettableSavedInfo.SavedWeeklyQuestInfos)
        if (auto extracted = ExtractWeeklyQuestInfo(*saved)) all.push_back({std::move(*extracted), saved});
    return all;
}

void WeeklyQuestsHandler::MarkQuestsAsSeen() {
    // The flag lives in the part that a rollover replaces, so each new week starts with its
    // default again.
    _saved.ResettableSavedInfo.SeenByUser = true;
    StartSave();
}

// A quest without a known variation has no completion count to measure against, so it is neither
// ready nor completed.
bool WeeklyQuestsHandler::IsWeeklyQuestReady(const SavedWeeklyQuestInfo& saved) const {
    const auto* variation = VariationOf(saved);
    return variation && IsReady(saved.ProgressInfo, variation->CompletionCount);
}

bool WeeklyQuestsHandler::IsWeeklyQuestCompleted(std::int32_t questId) const {
    const auto saved = FindSaved(questId);
    return saved && IsWeeklyQuestCompleted(*saved);
}

bool WeeklyQuestsHandler::IsWeeklyQuestCompleted(const SavedWeeklyQuestInfo& saved) const {
    const auto* variation = VariationOf(saved);
    return variation && IsCompleted(saved.ProgressInfo, variation->CompletionCount);
}

std::optional<float> WeeklyQuestsHandler::GetCurrentQuestProgress(std::int32_t questId) const {
    const auto saved = FindSaved(questId);
    const auto* variation = saved ? VariationOf(*saved) : nullptr;
    // A count of zero or less gives no value, which also keeps the division below from dividing by
    // zero.
    if (!variation || variation->CompletionCount <= 0) return std::nullopt;
    // Summed as double, so two large int32 values cannot overflow. Seen 3 and pending 2 of 10 give
    // 0.5; the result is not capped at 1.
    const auto progress =
        static_cast<double>(saved->ProgressInfo.LastSeenProgress) + saved->ProgressInfo.PendingProgress;
    return static_cast<float>(progress / variation->CompletionCount);
}

// Books a kind's report as pending only; seen progress waits for the pickup. Reports for a quest
// outside the week are ignored.
void WeeklyQuestsHandler::OnQuestProgressed(std::int32_t questId, std::int32_t count) {
    const auto saved = FindSaved(questId);
    const auto* variation = saved ? VariationOf(*saved) : nullptr;
    if (!variation) return;
    auto& progress = saved->ProgressInfo;
    // Added in 64 bits and capped: 2147483640 plus 10 stays at 2147483647 instead of wrapping to a
    // negative number.
    progress.PendingProgress = static_cast<std::int32_t>(
        std::min<std::int64_t>(static_cast<std::int64_t>(progress.PendingProgress) + count, INT32_MAX));
    _analytics.PushQuestProgress(Format("{0}-{1}", questId, GetQuestCategory(questId)),
                                 Format("{0}", progress.LastSeenProgress + progress.PendingProgress) +
                                     Format("/{0}", variation->CompletionCount));
    // Fired on every report that finds the quest ready, not just the first, so listeners must cope
    // with repeats.
    if (IsReady(progress, variation->CompletionCount)) _bus.Fire(WeeklyQuestReadySignal{.QuestID = questId});
    StartSave();
}

void WeeklyQuestsHandler::OnQuestFailed(std::int32_t questId) {
    const auto saved = FindSaved(questId);
    // Clears seen and pending progress together, so even progress awaiting pickup is lost, while a
    // completed quest keeps its result.
    if (saved && !IsWeeklyQuestCompleted(*saved)) saved->ProgressInfo = {};
    StartSave();
}

// Seen 6 and pending 4 of 10 become seen 10 and pending 0, and only then is completion tested.
void WeeklyQuestsHandler::PickWeeklyQuestPendingProgress(std::int32_t questId) {
    const auto saved = FindSaved(questId);
    if (!saved) {
        LogError(Format("Weekly quests: no quest {0} in this week to pick up.", questId));
        return;
    }
    auto& progress = saved->ProgressInfo;
    progress.LastSeenProgress = static_cast<std::int32_t>(std::min<std::int64_t>(
        static_cast<std::int64_t>(progress.LastSeenProgress) + progress.PendingProgress, INT32_MAX));
    progress.PendingProgress = 0;
    if (IsWeeklyQuestCompleted(*saved)) {
        // The kind is detached before the signal is fired, so a completed quest is no longer
        // counting when listeners run.
        Detach(questId);
        _analytics.PushQuestCompletion(Format("{0}", questId));
        _bus.Fire(WeeklyQuestCompletedSignal{.QuestID = questId});
    }
    StartSave();
}

// Stars count only for completed quests: a completed one worth 3 and an unfinished one worth 2
// give {3, 5}. Part progress adds nothing.
std::pair<std::int32_t, std::int32_t> WeeklyQuestsHandler::GetOverallQuestsProgress() const {
    std::int32_t completed = 0;
    std::int32_t total = 0;
    for (const auto& saved : _saved.ResettableSavedInfo.SavedWeeklyQuestInfos) {
        const auto* variation = VariationOf(*saved);
        if (!variation) continue;
        total += variation->StarsCount;
        if (IsCompleted(saved->ProgressInfo, variation->CompletionCount)) completed += variation->StarsCount;
    }
    return {completed, total};
}

std::optional<WeeklyQuestItemFullInfo> WeeklyQuestsOnGameWindowInfoProvider::GetWeeklyQuestForGameWindow() const {
    const auto& hidden = _settings.GameWindowQuestsViewHideLevels;
    if (std::ranges::find(hidden, CurrentLevelIndex(_levels)) != hidden.end()) return std::nullopt;
    auto quests = _quests.GetAllQuestsInfo();
    // Leaves only quests that still need play; a ready one merely waits for its pickup.
    std::erase_if(quests, [this](const WeeklyQuestItemFullInfo& quest) {
        return _progress.IsWeeklyQuestCompleted(*quest.Saved) || _progress.IsWeeklyQuestReady(*quest.Saved);
    });
    // By category, then by the completed share; the saved order breaks ties.
    struct Key {
        // The defaulted comparison follows declaration order, so reordering these fields changes
        // which quest is shown.
        std::int32_t Category;
        float Progress;
        std::size_t Index;
        auto operator<=>(const Key&) const = default;
    };
    std::vector<Key> keys;
    for (std::size_t i = 0; i < quests.size(); ++i) {
        const auto id = quests[i].Saved->QuestID;
        keys.push_back({_quests.GetQuestCategory(id), _progress.GetCurrentQuestProgress(id).value_or(0.0f), i});
    }
    // The smallest key wins, so the least advanced quest of the lowest category is shown. Of {1,
    // 0.1, 0}, {0, 0.5, 1} and {0, 0.2, 2}, the last is picked.
    const auto first = std::ranges::min_element(keys);
    if (first == keys.end()) return std::nullopt;
    return quests[first->Index];
}

}  // namespace plumerin
