// The tips shown while the game loads: a picture and a line each, one picked at random every time.
#pragma once

#include "engine/base/record.h"

#include <string>
#include <vector>

namespace plumerin {

class Random;
class SceneObject;

struct LoadingTip {
    std::string Icon;
    std::string Text;
    PLUMERIN_RECORD(LoadingTip, Icon, Text)
};

struct TipsSettingRepository {
    std::vector<LoadingTip> List;
    PLUMERIN_RECORD(TipsSettingRepository, List)
};

// Shows one tip, picked uniformly, on the window's "SafeArea/Tip/Icon" and "SafeArea/Tip/Text".
void ShowRandomTip(SceneObject& window, const TipsSettingRepository& tips, Random& random);

}  // namespace plumerin
