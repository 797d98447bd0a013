// One prize as chest and reward windows show it: its picture and its amount written into the prize's caption.
#pragma once

#include "engine/base/record.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

#include <string>

namespace plumerin {

// A prize of a chest, also read from the configurations that list chest contents.
struct ChestPrizeInfo {
    // The name of an inventory type, such as "Coins"; it picks the icon.
    std::string Type;
    // A format whose {0} is the count, such as "x{0}".
    std::string Caption;
    int Count = 0;
    PLUMERIN_RECORD(ChestPrizeInfo, Type, Caption, Count)
};

class ChestRewardCellView : public Component {
public:
    // `image`, `caption`: node paths below this object.
    void Load(const TemplateAttributes& attributes);

    // Shows the cell with `sprite` and the caption; a caption that is not a valid format is shown as written.
    void Init(const ChestPrizeInfo& prize, std::string sprite);

private:
    std::string _image;
    std::string _countCaption;
};

}  // namespace plumerin
