/*
 * Answers the panel's lookup with a linear search over the settings entries, handing back a copy
 * the caller may keep.
 */
#include "home/top_panel/top_panel_config.h"

#include <algorithm>

namespace plumerin {

std::vector<TopPanelElementType> TopPanelConfig::GetElementsForWindow(std::string_view windowName) const {
    const auto found = std::ranges::find(WindowToElementMapping, windowName, &KeyValuePair::Key);
    return found == WindowToElementMapping.end() ? std::vector<TopPanelElementType>{} : found->Value;
}

}  // namespace plumerin
