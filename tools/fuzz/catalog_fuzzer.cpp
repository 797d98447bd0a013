// The content catalogs a server offers and the shop's remote catalog: any text is read or refused whole, and a
// catalog that is taken holds only relative asset names, digests, bounded sizes and absolute web addresses.
#include "economy/shop/shop_elements_config.h"
#include "engine/assets/asset_store.h"
#include "engine/services/content/content_catalog.h"
#include "engine/services/content/content_hash.h"
#include "engine/services/content/content_url.h"
#include "fuzz_check.h"

using namespace plumerin;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto text = fuzz::Text(data, size);
    constexpr std::string_view address = "https://content.plumerin.example/catalogs/v2/catalog.json";
    if (const auto catalog = ParseContentCatalog(text, address)) {
        for (const auto& bundle : catalog.Value().Bundles) {
            fuzz::Require(!bundle.Name.empty(), "a bundle taken has a name");
            for (const auto& file : bundle.Files) {
                fuzz::Require(IsWellFormedAssetName(file.Asset), "an asset taken has a relative name");
                fuzz::Require(IsSha256Hex(file.Sha256), "an asset taken has a digest");
                fuzz::Require(file.Size >= 0 && file.Size <= MaxContentFileBytes, "an asset taken has a size");
                const auto resolved = ResolveWebUrl(address, file.Address);
                fuzz::Require(resolved && *resolved == file.Address, "an asset's address taken is absolute");
            }
        }
    }
    fuzz::RequireRoundTrip<ShopElementsConfig>(text);
    return 0;
}
