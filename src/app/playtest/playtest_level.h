// What the playtest driver reads of the level now played: whether it takes a move, and its state as JSON.
#pragma once

#include <nlohmann/json.hpp>

namespace plumerin {

class Game;

// A level takes input with its board quiet and its hand dealt.
bool LevelTakesMove(Game& game);
// Whether a level is being played now.
bool LevelIsPlaying(Game& game);
// Index, objectives with progress, coins, moves, board and hand; null when no level scene is up.
nlohmann::ordered_json LevelState(Game& game);

}  // namespace plumerin
