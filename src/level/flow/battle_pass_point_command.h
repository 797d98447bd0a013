// The won level's point for the battle pass, between the victory's record and the move to the next level.
#pragma once

#include "engine/di/command.h"
#include "engine/di/container.h"

namespace plumerin {

// Counts the win while the battle pass is available; a game built without the battle pass has nothing to count.
class TryIncreaseBattlePassResourcesCountCommand final : public Command {
public:
    explicit TryIncreaseBattlePassResourcesCountCommand(Container& container) : _container(container) {}

protected:
    Task<void> Execute() override;

private:
    Container& _container;
};

}  // namespace plumerin
