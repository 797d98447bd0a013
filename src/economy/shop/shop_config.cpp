/*
 * Gives each special offer its fixed ID text, looks products up by type or ID, and reads the dates
 * of limited-time offers. Both lookups scan in list order and return the first match or null; the
 * pointer leads into ShopProducts, so changing that vector can invalidate it. Initialize stores
 * nothing and only logs what the dates parse to.
 */
#include "economy/shop/shop_config.h"

#include "engine/base/log.h"
#include "engine/base/text.h"

#include <algorithm>

namespace plumerin {

std::string_view SpecialOfferId(ShopProductType type) {
    switch (type) {
        case ShopProductType::NoAds:
            return "NoAdsProductKey";
        case ShopProductType::StarterPack:
            return "StarterPackProductKey";
        case ShopProductType::SafetyNetOffer:
            return "SafetyNetOfferProductKey";
        case ShopProductType::SantasOffer:
            return "SantasOfferProductKey";
        case ShopProductType::NewYearOffer:
            return "NewYearOfferProductKey";
        case ShopProductType::CupidsOffer:
            return "CupidsOfferProductKey";
        // Leaves the switch for the shared fallback below, which a value outside the enum reaches
        // as well.
        case ShopProductType::Unknown:
            break;
    }
    return "UnknownProductKey";
}

const ShopProduct* ShopConfig::Find(ShopProductType type) const {
    const auto found = std::find_if(ShopProducts.begin(), ShopProducts.end(),
                                    [type](const ShopProduct& product) { return product.ProductType == type; });
    return found == ShopProducts.end() ? nullptr : &*found;
}

const ShopProduct* ShopConfig::FindById(std::string_view id) const {
    const auto found = std::find_if(ShopProducts.begin(), ShopProducts.end(),
                                    [id](const ShopProduct& product) { return product.Id() == id; });
    return found == ShopProducts.end() ? nullptr : &*found;
}

std::optional<DateTime> ParseOfferDate(std::string_view text) {
    // The general form has priority, and ISO is tried only when it fails. Text that neither
    // accepts gives nullopt.
    if (auto general = DateTime::ParseGeneral(text)) return general.Value();
    if (auto iso = DateTime::ParseIso(text)) return iso.Value();
    return std::nullopt;
}

void ShopConfig::Initialize() const {
    for (const auto& product : ShopProducts) {
        // Skipped before parsing, so a blank date on a product without a time limit logs no error.
        if (!product.LimitedTimeOffer) continue;
        const std::string id(product.Id());
        if (const auto from = ParseOfferDate(product.AvailableFromDate))
            LogInfo(Format("{0} is available from {1}", id, from->ToIsoText()));
        else
            LogError("Invalid AvailableFrom date for product " + id);
        // Checked apart from the start date: a bad start does not hide a bad end, and neither
        // stops the loop.
        if (const auto to = ParseOfferDate(product.ExpirationDate))
            LogInfo(Format("{0} is expiring from {1}", id, to->ToIsoText()));
        else
            LogError("Invalid ExpirationTime date for product " + id);
    }
}

}  // namespace plumerin
