/*
 * Looks up the battle pass handler on every run and adds the point only when one is bound and
 * available.
 */
#include "level/flow/battle_pass_point_command.h"

#include "contracts/progression/battle_pass.h"

namespace plumerin {

Task<void> TryIncreaseBattlePassResourcesCountCommand::Execute() {
    const auto battlePass = _container.TryResolveShared<IBattlePassHandler>();
    if (battlePass && battlePass->IsBattlePassAvailable()) battlePass->TryIncreaseResourceCount();
    return CompletedTask();
}

}  // namespace plumerin
