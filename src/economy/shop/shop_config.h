// The shop's offers as the settings list them: their kinds, unlock levels, date windows and contents. Nothing in
// the game sells: an offer's contents are shown, never granted.
#pragma once

#include "core/analytics/game_analytics_enums.h"
#include "engine/base/date_time.h"
#include "engine/base/enum.h"
#include "engine/base/record.h"
#include "engine/base/type_name.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plumerin {

PLUMERIN_ENUM(ShopProductType, int, Unknown = 0, NoAds = 1, StarterPack = 2, SafetyNetOffer = 3, SantasOffer = 4,
              NewYearOffer = 5, CupidsOffer = 6)

PLUMERIN_ENUM(DailyBundleType, int, Hammer = 0, Swap = 1, Switch = 2)

// The fixed id of each kind, by which offers are asked about and promotions saved.
std::string_view SpecialOfferId(ShopProductType type);

// An enumeration written as its number and read as its number or its name.
template <class E>
struct EnumNameOrNumberJson {
    static void Write(JsonWriter& writer, E value) { WriteJson(writer, value); }
    static void Read(const JsonReader& reader, E& value) {
        if (reader.Kind() != JsonKind::String) {
            ReadJson(reader, value);
            return;
        }
        const auto name = reader.String();
        const auto parsed = ParseEnum<E>(name);
        if (!parsed) reader.Fail("\"" + name + "\" is no " + std::string(TypeName<E>()));
        value = *parsed;
    }
};

struct PayoutElement {
    plumerin::InventoryType InventoryType = plumerin::InventoryType::Coins;
    std::int32_t Amount = 0;
    PLUMERIN_RECORD(PayoutElement, InventoryType, Amount)
    PLUMERIN_RECORD_CONVERTER(InventoryType, EnumNameOrNumberJson<plumerin::InventoryType>)
};

// What an offer holds; shown on its page, never paid.
struct OfferPayout {
    std::vector<PayoutElement> PayoutElements;
    std::int32_t InfiniteLifeInMinutes = 0;
    PLUMERIN_RECORD(OfferPayout, PayoutElements, InfiniteLifeInMinutes)
};

struct ShopProduct {
    ShopProductType ProductType = ShopProductType::Unknown;
    // The offer shows only from this level index on (counted from 1).
    std::int32_t AvailableFromLevel = 0;
    // With it set the offer also keeps to its date window.
    bool LimitedTimeOffer = false;
    // Month/day/year or ISO dates, taken as universal time.
    std::string AvailableFromDate;
    std::string ExpirationDate;
    OfferPayout Payout;
    PLUMERIN_RECORD(ShopProduct, ProductType, AvailableFromLevel, LimitedTimeOffer, AvailableFromDate, ExpirationDate,
                    Payout)
    PLUMERIN_RECORD_CONVERTER(ProductType, EnumNameOrNumberJson<ShopProductType>)

    std::string_view Id() const { return SpecialOfferId(ProductType); }
};

// Shared, never copied: the remote unlock levels are written into the one instance.
struct ShopConfig {
    std::int32_t StarterPackAvailableTimeInHours = 72;
    std::vector<ShopProduct> ShopProducts;
    PLUMERIN_RECORD(ShopConfig, StarterPackAvailableTimeInHours, ShopProducts)

    // Logs each limited-time product's dates: the parsed ones, and an error for each that does not parse.
    void Initialize() const;
    // The first product of the kind, in the settings' order.
    const ShopProduct* Find(ShopProductType type) const;
    const ShopProduct* FindById(std::string_view id) const;
};

// An offer date: "M/d/yyyy[ time]" or ISO 8601, as universal time. None for a text that is neither.
std::optional<DateTime> ParseOfferDate(std::string_view text);

}  // namespace plumerin
