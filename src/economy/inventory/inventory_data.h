// The inventory's saved counts by kind, and the remote first-run counts it starts from.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/record.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace plumerin {

// A kind is written as its number, as every enumeration in a record is, and read as its number or its name, since
// configurations have used both.
struct InventoryTypeJson {
    static void Write(JsonWriter& writer, InventoryType value);
    static void Read(const JsonReader& reader, InventoryType& value);
};

// One member per kind, named after it ("Coins": 120). A name that no kind has is skipped: a newer version's kind
// must not cost the player the rest of the file.
struct InventoryCountsJson {
    static void Write(JsonWriter& writer, const std::map<InventoryType, std::int32_t>& counts);
    static void Read(const JsonReader& reader, std::map<InventoryType, std::int32_t>& counts);
};

// Adds `receipt` to a record's list of paid receipts, which keeps only the latest few; false when it is there
// already, and the payment it stands for was made.
bool RecordReceipt(std::vector<std::string>& receipts, const std::string& receipt);

struct InventoryData {
    // Once loaded it holds every kind; the InfinityLives count is not the infinite-lives time.
    std::map<InventoryType, std::int32_t> Inventory;
    // The latest payments made with a receipt, oldest first, so that a payment resumed after a kill is not paid
    // again.
    std::vector<std::string> PaidReceipts;
    PLUMERIN_RECORD(InventoryData, Inventory, PaidReceipts)
    PLUMERIN_RECORD_CONVERTER(Inventory, InventoryCountsJson)
};

struct InventoryInitialData {
    plumerin::InventoryType InventoryType = plumerin::InventoryType::Coins;
    std::int32_t InitialCount = 0;
    PLUMERIN_RECORD(InventoryInitialData, InventoryType, InitialCount)
    PLUMERIN_RECORD_CONVERTER(InventoryType, InventoryTypeJson)
};

// The remote value "InventoryInitialConfig": the counts of a first run; kinds it leaves out start at 0.
struct InventoryInitialConfig {
    std::vector<InventoryInitialData> InventoryInitialData;
    PLUMERIN_RECORD(InventoryInitialConfig, InventoryInitialData)
};

}  // namespace plumerin
