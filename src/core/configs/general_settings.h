// The application core's general settings assets and the base of settings that are tables keyed by a member.
#pragma once

#include "core/sessions/date_infos.h"
#include "engine/base/record.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {

struct GeneralGameSettings {
    std::string SupportEmail;
    std::string PrivacyPolicy;
    float AwaitBeforeClosingLoadingWindow = 0.5f;
    float AwaitBetweenAutomaticActionsByPriority = 0.5f;
    std::int32_t InitialLevelIndex = 1;
    float RewardedAdLoadingAwaitTime = 10;
    PLUMERIN_RECORD(GeneralGameSettings, SupportEmail, PrivacyPolicy, AwaitBeforeClosingLoadingWindow,
                    AwaitBetweenAutomaticActionsByPriority, InitialLevelIndex, RewardedAdLoadingAwaitTime)
};

// The ad-break parameters. A record read from JSON takes these defaults for its missing members, whatever the
// settings asset holds.
struct AdBreakParamsInfo {
    // Ad-break interstitials that may show before the quota starts again.
    std::int32_t DailyQuota = 20;
    // How long a quota lasts.
    SerializableTimeSpan DailyQuotaUpdateInterval{0, 24, 0, 0, 0};
    // Coins paid at the end of every ad break.
    std::int32_t RewardGoldCoinsCount = 5;
    // The shortest absence, in seconds, that allows an ad break; also the interstitial's capping in one.
    std::int32_t CooldownTime = 30;
    // The longest absence, in seconds, that still allows one.
    std::int32_t MaximumAllowedCooldown = 7200;
    // Seconds the ad-break window stays before the interstitial.
    float WindowLingerTime = 1.5f;
    PLUMERIN_RECORD(AdBreakParamsInfo, DailyQuota, DailyQuotaUpdateInterval, RewardGoldCoinsCount, CooldownTime,
                    MaximumAllowedCooldown, WindowLingerTime)
};

// The one setting a run changes: remote configuration may replace the ad-break parameters.
struct AdBreakSettings {
    AdBreakParamsInfo Info;
    void ApplyRemoteConfig(const AdBreakParamsInfo& adBreakParamsInfo) { Info = adBreakParamsInfo; }
    PLUMERIN_RECORD(AdBreakSettings, Info)
};

// Where the remote configuration comes from: empty for the packed values alone, else the address of one JSON
// object of key to value.
struct RemoteConfigSettings {
    std::string Address;
    PLUMERIN_RECORD(RemoteConfigSettings, Address)
};

// A settings table: `List` as packed, `Table` keyed by `Key(entry)`. Lookups of a missing key give a default entry.
template <class TKey, class TValue>
class BaseRepository {
public:
    virtual ~BaseRepository() = default;

    const std::vector<TValue>& List() const { return _list; }
    const std::optional<std::map<TKey, TValue>>& Table() const { return _table; }
    TValue operator[](const TKey& key) const {
        if (!_table) return TValue{};
        const auto found = _table->find(key);
        return found == _table->end() ? TValue{} : found->second;
    }
    auto begin() const { return _list.begin(); }
    auto end() const { return _list.end(); }

    // Rebuilds the table; a key listed twice is an error and the previous table stays.
    void Initialize() {
        std::map<TKey, TValue> table;
        for (const auto& entry : _list) {
            if (!table.emplace(Key(entry), entry).second)
                throw std::invalid_argument("A settings table lists one key twice");
        }
        _table = std::move(table);
    }
    void SetRepository(std::vector<TValue> list) {
        _list = std::move(list);
        Initialize();
    }
    // For records that read the list from JSON: called once it is read.
    virtual void OnAfterDeserialize() {}
    virtual void OnBeforeSerialize() {}

protected:
    virtual TKey Key(const TValue& entry) const = 0;
    std::vector<TValue> _list;

private:
    std::optional<std::map<TKey, TValue>> _table;
};

}  // namespace plumerin
