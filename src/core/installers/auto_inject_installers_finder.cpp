/*
 * Builds an installer from each declared entry and hands them over in running order, sorting only
 * once they all exist.
 */
#include "core/installers/auto_inject_installers_finder.h"

#include <algorithm>

namespace plumerin {

std::vector<std::unique_ptr<IAutoInjectInstaller>> AutoInjectInstallersFinder::FindAutoInjectInstallers() const {
    // Sorted by (priority, declaration index): stable without std::stable_sort's temporary buffer.
    std::vector<std::pair<std::pair<int, std::size_t>, std::unique_ptr<IAutoInjectInstaller>>> keyed;
    keyed.reserve(_entries.size());
    for (const auto& entry : _entries) {
        auto installer = entry.Create();
        const int priority = static_cast<int>(installer->Priority());
        // The index is the count before this entry is added: priorities 100, 5, 100 give keys
        // (100,0), (5,1), (100,2), so the second entry runs first.
        keyed.emplace_back(std::make_pair(priority, keyed.size()), std::move(installer));
    }
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::unique_ptr<IAutoInjectInstaller>> installers;
    installers.reserve(keyed.size());
    for (auto& [key, installer] : keyed) installers.push_back(std::move(installer));
    return installers;
}

}  // namespace plumerin
