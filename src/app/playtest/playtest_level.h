// What the playtest driver reads of the level now played: whether it takes a move, and its state as JSON.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace plumerin {

class Game;
class Random;

// A level takes input with its board quiet and its hand dealt.
bool LevelTakesMove(Game& game);
// Whether a level is being played now.
bool LevelIsPlaying(Game& game);
// Index, objectives with progress, coins, moves, board and hand; null when no level scene is up.
nlohmann::ordered_json LevelState(Game& game);

// A drop the greedy bot would make: the hand slot's id and the cell.
struct BotDrop {
    int Slot = 0;
    int Column = 0;
    int Row = 0;
};
// The bot's best drop on the board now played; none when no pile of the hand fits anywhere.
std::optional<BotDrop> ChooseBotDrop(Game& game);
// What a player who drops at random would do: any pile of the hand onto any cell that takes it.
std::optional<BotDrop> ChooseRandomDrop(Game& game, Random& random);

}  // namespace plumerin
