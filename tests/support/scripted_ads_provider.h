// An ads service whose answers the test gives: it writes down every request, and raises only the events the test
// delivers, in the test's order.
#pragma once

#include "engine/services/ads/ads_provider.h"

#include <string>
#include <vector>

namespace plumerin::testing {

// Turns the calls it receives into strings such as "Cache 3", which Count compares whole.
// Initialize leaves Initialized alone, Cache leaves Loaded alone and Show raises no event, so a
// test sets each state and calls Deliver itself. Names passed to LogEvent are kept apart from
// Requests and do not affect a count.
class ScriptedAdsProvider final : public IAdsProvider {
public:
    void Initialize(std::string_view appKey, int adTypes) override {
        Requests.push_back("Initialize " + std::to_string(adTypes));
        Key = appKey;
    }
    bool IsInitialized() const override { return Initialized; }
    void Cache(int adTypes) override { Requests.push_back("Cache " + std::to_string(adTypes)); }
    bool IsLoaded(AdType type) const override { return Loaded[Index(type)]; }
    bool Show(ShowStyle style, std::string_view) override {
        Requests.push_back("Show " + EnumName(style));
        return true;
    }
    void Hide(AdType type) override { Requests.push_back("Hide " + EnumName(type)); }
    void Destroy(AdType type) override { Requests.push_back("Destroy " + EnumName(type)); }
    void LogEvent(std::string_view name, const AnalyticsValues&) override { Logged.emplace_back(name); }

    void SetLoaded(AdType type, bool loaded) { Loaded[Index(type)] = loaded; }
    // The member pointer picks the event, so one method serves the argumentless events of a type's
    // callbacks.
    void Deliver(AdType type, Event<> AdTypeCallbacks::* event) { (Callbacks.Of(type).*event).Raise(); }
    int Count(const std::string& request) const {
        int found = 0;
        for (const auto& made : Requests) found += made == request;
        return found;
    }

    std::vector<std::string> Requests;
    std::vector<std::string> Logged;
    std::string Key;
    bool Initialized = false;

private:
    // The shift turns values 1, 2 and 4 into slots 0, 1 and 2; a value of 6 or more would index
    // past the array.
    static std::size_t Index(AdType type) { return static_cast<std::size_t>(type) >> 1; }
    bool Loaded[3] = {};
};

}  // namespace plumerin::testing
