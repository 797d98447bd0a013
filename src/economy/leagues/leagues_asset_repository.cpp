/*
 * Indexes the configured entries by league id, so that lookups need no scan of the list.
 */
#include "economy/leagues/leagues_asset_repository.h"

#include <stdexcept>

namespace plumerin {

void LeaguesAssetRepository::Initialize() {
    std::map<std::string, LeaguesAssetEntry> table;
    for (const auto& entry : Entries)
        if (!table.emplace(entry.Id, entry).second)
            throw std::invalid_argument("league " + entry.Id + " is listed twice");
    // Replaced after every entry has passed, so a duplicate leaves the previous table untouched.
    _table = std::move(table);
}

const LeaguesAssetEntry& LeaguesAssetRepository::operator[](const std::string& id) const {
    // Static, because the caller receives a reference that must outlive this call.
    static const LeaguesAssetEntry none;
    const auto found = _table.find(id);
    return found == _table.end() ? none : found->second;
}

}  // namespace plumerin
