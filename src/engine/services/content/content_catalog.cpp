/*
 * Turns a catalog's JSON text into a ContentCatalog and refuses it at the first entry that breaks
 * a rule. ParseContentCatalog walks the bundles in order, while CheckFile vets each file and
 * replaces its address with the resolved one. The set of asset names spans all bundles, so two
 * bundles of one catalog cannot provide the same asset.
 */
#include "engine/services/content/content_catalog.h"

#include "engine/assets/asset_store.h"
#include "engine/services/content/content_hash.h"
#include "engine/services/content/content_url.h"

#include <set>

namespace plumerin {
namespace {

std::string CheckFile(ContentFile& file, std::string_view address, std::set<std::string>& assets) {
    if (!IsWellFormedAssetName(file.Asset)) return "'" + file.Asset + "' is not a relative asset name";
    if (!assets.insert(file.Asset).second) return "'" + file.Asset + "' is listed twice";
    // The digest becomes a file name in the cache folder, so a text with path separators must not
    // get through.
    if (!IsSha256Hex(file.Sha256)) return "'" + file.Asset + "' has no SHA-256 digest";
    if (file.Size < 0 || file.Size > MaxContentFileBytes) return "'" + file.Asset + "' has an impossible size";
    const auto resolved = ResolveWebUrl(address, file.Address);
    if (!resolved) return "'" + file.Asset + "' has no web address";
    file.Address = *resolved;
    // An empty text means the file passed; the caller puts the bundle's name before any other.
    return {};
}

}  // namespace

Result<ContentCatalog> ParseContentCatalog(std::string_view text, std::string_view address) {
    const auto fail = [&](const std::string& fault) {
        return Failure{"content catalog " + std::string(address) + ": " + fault};
    };
    auto parsed = FromJson<ContentCatalog>(text);
    if (parsed.IsError()) return fail(parsed.Error());
    if (parsed.IsNull()) return fail("holds null, not a catalog");
    auto catalog = std::move(parsed).Get();
    std::set<std::string> assets;
    std::set<std::string> bundles;
    for (auto& bundle : catalog.Bundles) {
        if (bundle.Name.empty() || !bundles.insert(bundle.Name).second) {
            return fail("bundle '" + bundle.Name + "' is unnamed or named twice");
        }
        for (auto& file : bundle.Files) {
            if (auto fault = CheckFile(file, address, assets); !fault.empty()) {
                return fail("bundle '" + bundle.Name + "': " + fault);
            }
        }
    }
    return catalog;
}

}  // namespace plumerin
