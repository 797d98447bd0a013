/*
 * Changes the stored ending and starts a save without waiting for it to finish.
 */
#include "level/state/last_level_state.h"

namespace plumerin {

void LastLevelStateInfoHandler::ResetState() {
    _info = {};
    CommitSave().Detach();
}

void LastLevelStateInfoHandler::SetState(LevelStateInfo state) {
    _info.LevelStateInfo = state;
    CommitSave().Detach();
}

}  // namespace plumerin
