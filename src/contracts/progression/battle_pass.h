// What the profile asks of the battle pass: whether one is on, so that its own frames are offered.
#pragma once

namespace plumerin {

class IBattlePassHandler {
public:
    virtual ~IBattlePassHandler() = default;
    virtual bool IsBattlePassAvailable() const = 0;
};

}  // namespace plumerin
