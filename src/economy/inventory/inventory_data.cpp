/*
 * Turns inventory kinds and their counts into JSON and back, and maintains the list of paid
 * receipts. The reader for a single kind fails on an unknown name, while the counts reader looks
 * each key up through TypeOfKey and passes over what it cannot place. Nothing is kept between
 * calls: results go into the value, map or list the caller hands in.
 */
#include "economy/inventory/inventory_data.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <vector>

namespace plumerin {

namespace {

// A kind's name, or its number as text.
std::optional<InventoryType> TypeOfKey(std::string_view key) {
    if (auto named = ParseEnum<InventoryType>(key)) return named;
    int number = 0;
    const auto [end, fault] = std::from_chars(key.data(), key.data() + key.size(), number);
    // Parsing stops at the first character that is no digit, so the end check turns down a key
    // such as "3x"; an empty key already gives an error.
    if (fault != std::errc{} || end != key.data() + key.size()) return std::nullopt;
    for (const auto type : EnumValues<InventoryType>())
        if (static_cast<int>(type) == number) return type;
    return std::nullopt;
}

}  // namespace

void InventoryTypeJson::Write(JsonWriter& writer, InventoryType value) { WriteJson(writer, value); }

void InventoryTypeJson::Read(const JsonReader& reader, InventoryType& value) {
    if (reader.Kind() != JsonKind::String) {
        ReadJson(reader, value);
        return;
    }
    const auto name = reader.String();
    const auto parsed = ParseEnum<InventoryType>(name);
    if (!parsed) reader.Fail("\"" + name + "\" is no inventory type");
    value = *parsed;
}

void InventoryCountsJson::Write(JsonWriter& writer, const std::map<InventoryType, std::int32_t>& counts) {
    writer.BeginObject();
    for (const auto& [type, count] : counts) {
        writer.Key(EnumName(type));
        writer.Int(count);
    }
    writer.EndObject();
}

void InventoryCountsJson::Read(const JsonReader& reader, std::map<InventoryType, std::int32_t>& counts) {
    counts.clear();
    reader.ForEachMember([&counts](std::string_view key, const JsonReader& member) {
        const auto type = TypeOfKey(key);
        if (!type) return;
        // A kind given both by name and by number lands in one entry, where the later member
        // overwrites the earlier.
        ReadJson(member, counts[*type]);
    });
}

// A receipt is looked for only right after its payment was cut short, so a short list is plenty.
bool RecordReceipt(std::vector<std::string>& receipts, const std::string& receipt) {
    constexpr std::size_t kept = 64;
    if (std::ranges::find(receipts, receipt) != receipts.end()) return false;
    receipts.push_back(receipt);
    // Receipts are appended, so the oldest are in front: with 65 in the list, the first is erased
    // and 64 stay.
    if (receipts.size() > kept) receipts.erase(receipts.begin(), receipts.end() - kept);
    return true;
}

}  // namespace plumerin
