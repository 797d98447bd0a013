// The quest kinds: one counting class per quest ID of the catalogue. While its quest is unfinished in the week, a
// kind is attached and turns game signals into progress (or, for the win streak, a failure) for the service. The
// kinds know nothing of saved progress, completion counts or stars.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/event.h"
#include "progression/weekly_quests/weekly_quests_records.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plumerin {

class SignalBus;

class IWeeklyQuestCompletionHandler {
public:
    virtual ~IWeeklyQuestCompletionHandler() = default;
    virtual std::int32_t QuestConfigID() const = 0;
    // (quest ID, count).
    virtual Event<std::int32_t, std::int32_t>& QuestProgressed() = 0;
    virtual Event<std::int32_t>& QuestFailed() = 0;
    virtual void Init(std::int32_t threshold) = 0;
    virtual void DeInit() = 0;
};

// The base of every kind: reports are dropped while detached or while nobody listens.
class WeeklyQuestCompletionHandler : public IWeeklyQuestCompletionHandler {
public:
    explicit WeeklyQuestCompletionHandler(SignalBus& bus) : _bus(bus) {}

    Event<std::int32_t, std::int32_t>& QuestProgressed() override { return _progressed; }
    Event<std::int32_t>& QuestFailed() override { return _failed; }
    void Init(std::int32_t threshold) override;
    void DeInit() override;

protected:
    // Subscribes to the kind's signals; the subscriptions go with DeInit.
    virtual void OnInit() {}
    void NotifyOfWeeklyQuestProgress(std::int32_t count);
    void NotifyOfWeeklyQuestFailure();

    SignalBus& Bus() { return _bus; }
    std::int32_t Threshold() const { return _threshold; }
    ConnectionGroup& Subscriptions() { return _subscriptions; }

private:
    SignalBus& _bus;
    Event<std::int32_t, std::int32_t> _progressed;
    Event<std::int32_t> _failed;
    ConnectionGroup _subscriptions;
    std::int32_t _threshold = 0;
    bool _active = false;
};

// A kind that knows its quest ID from the table.
template <WeeklyQuestKindId Id>
class WeeklyQuestKind : public WeeklyQuestCompletionHandler {
public:
    using WeeklyQuestCompletionHandler::WeeklyQuestCompletionHandler;
    std::int32_t QuestConfigID() const override { return static_cast<std::int32_t>(Id); }
};

// One per merged pair whose merge size reaches the quest's threshold.
class Merge15HexTilesWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::MergeTiles> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;

protected:
    void OnInit() override;
};

// The tiles of every cleared group of the kind's colour.
class BaseCollectHexTilesOfColorWeeklyQuest : public WeeklyQuestCompletionHandler {
public:
    using WeeklyQuestCompletionHandler::WeeklyQuestCompletionHandler;
    // A tile colour ID of the board.
    virtual std::int32_t ColorID() const = 0;

protected:
    void OnInit() override;
};

template <WeeklyQuestKindId Id, std::int32_t Color>
class CollectHexTilesOfColorWeeklyQuest : public BaseCollectHexTilesOfColorWeeklyQuest {
public:
    using BaseCollectHexTilesOfColorWeeklyQuest::BaseCollectHexTilesOfColorWeeklyQuest;
    std::int32_t QuestConfigID() const override { return static_cast<std::int32_t>(Id); }
    std::int32_t ColorID() const override { return Color; }
};

class CollectBlueHexTilesWeeklyQuest final
    : public CollectHexTilesOfColorWeeklyQuest<WeeklyQuestKindId::CollectBlue, 4> {
public:
    using CollectHexTilesOfColorWeeklyQuest::CollectHexTilesOfColorWeeklyQuest;
};
class CollectYellowHexTilesWeeklyQuest final
    : public CollectHexTilesOfColorWeeklyQuest<WeeklyQuestKindId::CollectYellow, 3> {
public:
    using CollectHexTilesOfColorWeeklyQuest::CollectHexTilesOfColorWeeklyQuest;
};
class CollectPurpleHexTilesWeeklyQuest final
    : public CollectHexTilesOfColorWeeklyQuest<WeeklyQuestKindId::CollectPurple, 1> {
public:
    using CollectHexTilesOfColorWeeklyQuest::CollectHexTilesOfColorWeeklyQuest;
};
class CollectGreenHexTilesWeeklyQuest final
    : public CollectHexTilesOfColorWeeklyQuest<WeeklyQuestKindId::CollectGreen, 0> {
public:
    using CollectHexTilesOfColorWeeklyQuest::CollectHexTilesOfColorWeeklyQuest;
};
class CollectRedHexTilesWeeklyQuest final : public CollectHexTilesOfColorWeeklyQuest<WeeklyQuestKindId::CollectRed, 2> {
public:
    using CollectHexTilesOfColorWeeklyQuest::CollectHexTilesOfColorWeeklyQuest;
};
class CollectTurquoiseHexTilesWeeklyQuest final
    : public CollectHexTilesOfColorWeeklyQuest<WeeklyQuestKindId::CollectTurquoise, 5> {
public:
    using CollectHexTilesOfColorWeeklyQuest::CollectHexTilesOfColorWeeklyQuest;
};

// The tiles of every cleared group.
class CollectAnyHexTilesWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::CollectAny> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;

protected:
    void OnInit() override;
};

// Every completed level, a skipped one too; it never starts over.
class CompleteLevelsConsecutivelyWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::CompleteLevels> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;

protected:
    void OnInit() override;
};

// Completed levels in a row: a failing board reports a failure, which starts the quest over.
class ReachLevelWinStreakWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::WinStreak> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;

protected:
    void OnInit() override;
};

// Known quest IDs that no event of this game feeds; the catalogue keeps them disabled.
class BreakPinghatasWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::BreakPinghatas> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;
};
class WinQuindleGranPrixWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::WinGranPrix> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;
};
class SpinWheelWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::SpinWheel> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;
};

// Every attempt of the kind's booster that the boosters report.
class BaseInventoryItemCountWeeklyQuest : public WeeklyQuestCompletionHandler {
public:
    using WeeklyQuestCompletionHandler::WeeklyQuestCompletionHandler;
    virtual plumerin::BoosterType BoosterType() const = 0;

protected:
    void OnInit() override;
};

template <WeeklyQuestKindId Id, plumerin::BoosterType Booster>
class BoosterUsageWeeklyQuest : public BaseInventoryItemCountWeeklyQuest {
public:
    using BaseInventoryItemCountWeeklyQuest::BaseInventoryItemCountWeeklyQuest;
    std::int32_t QuestConfigID() const override { return static_cast<std::int32_t>(Id); }
    plumerin::BoosterType BoosterType() const override { return Booster; }
};

class HammerBoosterUsageWeeklyQuest final
    : public BoosterUsageWeeklyQuest<WeeklyQuestKindId::HammerUses, BoosterType::Hammer> {
public:
    using BoosterUsageWeeklyQuest::BoosterUsageWeeklyQuest;
};
class SwapBoosterUsageWeeklyQuest final
    : public BoosterUsageWeeklyQuest<WeeklyQuestKindId::SwapUses, BoosterType::SwapPiles> {
public:
    using BoosterUsageWeeklyQuest::BoosterUsageWeeklyQuest;
};
class SwitchHandBoosterUsageWeeklyQuest final
    : public BoosterUsageWeeklyQuest<WeeklyQuestKindId::SwitchHandUses, BoosterType::SwitchHand> {
public:
    using BoosterUsageWeeklyQuest::BoosterUsageWeeklyQuest;
};

// The coins of every level reward (the piggy-bank coins beside them are not counted).
class CollectCoinsThroughGamePlayWeeklyQuest final : public WeeklyQuestKind<WeeklyQuestKindId::LevelCoins> {
public:
    using WeeklyQuestKind::WeeklyQuestKind;

protected:
    void OnInit() override;
};

// Every kind the service receives, in the order they are bound.
struct WeeklyQuestKinds {
    std::vector<std::shared_ptr<IWeeklyQuestCompletionHandler>> All;
};

}  // namespace plumerin
