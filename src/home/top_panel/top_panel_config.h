// Which counters the top panel shows over each window, by the window's type name.
#pragma once

#include "engine/base/enum.h"
#include "engine/base/record.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(TopPanelElementType, int, Coins = 0, Lives = 1)

// A window's type name and the counters shown over it.
struct KeyValuePair {
    KeyValuePair() = default;
    KeyValuePair(std::string key, std::vector<TopPanelElementType> value)
        : Key(std::move(key)), Value(std::move(value)) {}

    std::string Key;
    std::vector<TopPanelElementType> Value;
    PLUMERIN_RECORD(KeyValuePair, Key, Value)
};

struct TopPanelConfig {
    std::vector<KeyValuePair> WindowToElementMapping;
    PLUMERIN_RECORD(TopPanelConfig, WindowToElementMapping)

    // The counters of the first entry whose key is exactly the name; none for a window the settings do not list.
    std::vector<TopPanelElementType> GetElementsForWindow(std::string_view windowName) const;
};

}  // namespace plumerin
