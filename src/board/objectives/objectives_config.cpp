/*
 * Indexes the listed entries by kind for Find, so an edit of the list shows only after another
 * Initialize.
 */
#include "board/objectives/objectives_config.h"

#include "engine/base/text.h"

#include <stdexcept>

namespace plumerin {

void ObjectivesConfig::Initialize() {
    // Filled aside, so a duplicate throws with the former table still in place.
    std::map<ObjectiveType, Data> table;
    for (const auto& entry : List)
        if (!table.emplace(entry.Type, entry).second)
            throw std::invalid_argument(Format("ObjectivesConfig lists the kind {0} twice", entry.Type));
    _table = std::move(table);
}

const ObjectivesConfig::Data* ObjectivesConfig::Find(ObjectiveType type) const {
    const auto found = _table.find(type);
    return found == _table.end() ? nullptr : &found->second;
}

}  // namespace plumerin
