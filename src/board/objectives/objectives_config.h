// The look of each objective kind: its view in the level window, its view in the level-start announcement and
// its icon.
#pragma once

#include "board/records/grid_data.h"
#include "engine/base/record.h"

#include <map>
#include <string>
#include <vector>

namespace plumerin {

struct ObjectivesConfig {
    struct Data {
        ObjectiveType Type = ObjectiveType::Score;
        // Template addresses.
        std::string Prefab;
        std::string AnnouncePrefab;
        // The icon's atlas name.
        std::string Sprite;
        PLUMERIN_RECORD(Data, Type, Prefab, AnnouncePrefab, Sprite)
    };

    std::vector<Data> List;
    PLUMERIN_RECORD(ObjectivesConfig, List)

    // Builds the table from the list. Throws std::invalid_argument when a kind is listed twice, since the two
    // entries would disagree on its look.
    void Initialize();
    // The entry of a kind; none before Initialize or for a kind the table lacks.
    const Data* Find(ObjectiveType type) const;

private:
    std::map<ObjectiveType, Data> _table;
};

}  // namespace plumerin
