/*
 * Turns the written form of a level into a LevelText: the grid data itself, plus the line and
 * column each part and cell came from. Parser first cuts the text into raw lines, then walks them
 * once. Goals and hand rules go straight into the level, while board characters and legend entries
 * are only collected. BuildCells joins these two at the end, so the legend may come before or
 * after the board. Problems are appended to a shared fault list and the bad piece is left out, so
 * one pass can report many faults. Text pieces stay views into the source, since columns are
 * worked out from their addresses.
 */
#include "level_text.h"

#include "engine/base/text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <ranges>

namespace plumerin {
namespace {

// The position in this list is the colour's ID, green 0 to black 8, so a new name goes at the end:
// one put in the middle would shift the IDs after it.
constexpr std::array<std::string_view, 9> ColourNames{"green",     "purple", "red",   "yellow", "blue",
                                                      "turquoise", "orange", "white", "black"};

// Cells stand on every second character; neighbouring columns sit one line apart, a column's cells two.
constexpr double ColumnSpacing = 1.68875;
// The step between two cells of one column; odd columns are raised by half of it, 0.975.
constexpr double RowSpacing = 1.95;

// A legend word that puts a lock on a cell, and the lock it makes.
struct LockWord {
    std::string_view Word;
    LockedTileType Type;
    // Whether a number follows: hits, coins, rockets or gems.
    bool Counted;
};

// Words are matched exactly, after the colour names, so a lock named like a colour would never be
// found. A word that is not Counted stands alone, except 'car', which needs a direction after it.
constexpr LockWord LockWords[] = {
    {"ad", LockedTileType::AdLocked, false},         {"coins", LockedTileType::ScoreLocked, true},
    {"barrel", LockedTileType::StackLocked, true},   {"ice", LockedTileType::IceShardLocked, true},
    {"camera", LockedTileType::CameraTile, true},    {"grass", LockedTileType::GrassTile, false},
    {"rockets", LockedTileType::RocketTile, true},   {"car", LockedTileType::CarTile, false},
    {"basket", LockedTileType::GemBasketTile, true}, {"gem", LockedTileType::GemTile, true},
};

struct GoalWord {
    std::string_view Word;
    ObjectiveType Type;
};

// Goals with a word of their own; a colour name also works as a goal and is tried after these.
constexpr GoalWord GoalWords[] = {
    {"score", ObjectiveType::Score},  {"barrels", ObjectiveType::StackBlockers},
    {"ice", ObjectiveType::IceShard}, {"photos", ObjectiveType::PolaroidPhoto},
    {"grass", ObjectiveType::Grass},  {"cars", ObjectiveType::Car},
    {"gems", ObjectiveType::Gem},
};

constexpr std::pair<std::string_view, CarDriveDirections> DirectionWords[] = {
    {"up", CarDriveDirections::Up},
    {"up-right", CarDriveDirections::UpRight},
    {"down-right", CarDriveDirections::DownRight},
    {"down", CarDriveDirections::Down},
    {"down-left", CarDriveDirections::DownLeft},
    {"up-left", CarDriveDirections::UpLeft},
};

// Returns a view into the same text, not a copy; Column depends on that.
std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    // An empty part keeps its place in the text, for the column of a fault.
    if (first == std::string_view::npos) return text.substr(text.size());
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// Gives at least one part, and keeps empty ones: 'a,,b' gives three parts and an empty text gives
// one. Callers can therefore report a stray comma.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (;;) {
        const auto at = text.find(separator);
        parts.push_back(Trim(text.substr(0, at)));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

// Runs of spaces count as one. A tab is trimmed from a word's ends but does not part two words, so
// 'red', a tab and '3' remain a single word.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    for (const auto word : Split(text, ' '))
        if (!word.empty()) words.push_back(word);
    return words;
}

// Takes the text only if the number uses up all of it: '40' gives 40 and '-3' gives -3, but '3x',
// '+3', an empty text and a number too large for int give nothing.
std::optional<int> Whole(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> ColourId(std::string_view name) {
    const auto found = std::ranges::find(ColourNames, name);
    if (found == ColourNames.end()) return std::nullopt;
    return static_cast<int>(found - ColourNames.begin());
}

// What one legend character stands for.
struct CellContent {
    // Null when the character stands for a cell without a lock.
    std::shared_ptr<LockedTileData> Lock;
    // Colour groups in the order the legend writes them.
    std::vector<StackData> Pile;
    // Where the legend line starts, for the fault raised when the character is not on the board.
    TextPlace Place;
    bool Drawn = false;
};

// Serves one text: Parse moves the level out at the end, so it is called once. The text and the
// fault list must outlive the parser, which keeps only views and a reference.
class Parser {
public:
    Parser(std::string_view text, std::vector<LevelFault>& faults) : _faults(faults) {
        // Kept as written: the board's characters stand where they stand.
        std::size_t start = 0;
        for (;;) {
            const auto end = text.find('\n', start);
            auto line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
            // Drops the carriage return of a Windows line ending, which would otherwise be read as
            // a board character.
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            _raw.push_back(line);
            if (end == std::string_view::npos) break;
            start = end + 1;
        }
    }

    // Keeps track of the block the current line belongs to; a line with a key closes the block
    // before it. Goals and hands fit on their key's line, while a board or legend runs on until
    // the next key.
    LevelText Parse() {
        enum class Block { None, Board, Legend } block = Block::None;
        for (std::size_t i = 0; i < _raw.size(); ++i) {
            const int lineNumber = static_cast<int>(i) + 1;
            const auto raw = _raw[i];
            const auto line = Trim(raw);
            // Comment lines are skipped inside the board and legend too, so '#' cannot begin a
            // board row or be given a meaning. A skipped line still counts in the line numbers,
            // and since cells get their height from these, one inside the board moves the rows
            // around it apart.
            if (line.starts_with('#')) continue;
            const auto colon = line.find(':');
            const auto key = colon == std::string_view::npos ? std::string_view{} : line.substr(0, colon);
            // A key starts its line; board lines may hold any character but never start with a key.
            if (!raw.empty() && raw.front() != ' ' && raw.front() != '\t' && colon != std::string_view::npos) {
                const auto value = Trim(line.substr(colon + 1));
                block = Block::None;
                if (key == "goals") {
                    // Line numbers start at 1, so a Line of 0 means the part has not been seen
                    // yet. A repeated part is reported but still read, which brings its own faults
                    // to light in the same run.
                    if (_level.Goals.Line) Fault({lineNumber, 1}, "a second goals line");
                    _level.Goals = {lineNumber, 1};
                    ParseGoals(value, lineNumber);
                } else if (key == "hands") {
                    if (_level.Hands.Line) Fault({lineNumber, 1}, "a second hands line");
                    _level.Hands = {lineNumber, 1};
                    ParseHands(value, lineNumber);
                } else if (key == "board" && value.empty()) {
                    if (_level.Board.Line) Fault({lineNumber, 1}, "a second board");
                    _level.Board = {lineNumber, 1};
                    block = Block::Board;
                } else if (key == "legend" && value.empty()) {
                    block = Block::Legend;
                } else {
                    Fault({lineNumber, 1},
                          Format("unknown line '{0}': a level has goals:, hands:, board: and legend:", key));
                }
                continue;
            }
            if (block == Block::Board) {
                // Gets the raw line, because leading spaces decide which column a cell is in.
                ReadBoardLine(raw, lineNumber);
            } else if (block == Block::Legend) {
                if (!line.empty()) ReadLegendLine(raw, lineNumber);
            } else if (!line.empty()) {
                Fault({lineNumber, 1}, "a line outside any part: start it with goals:, hands:, board: or legend:");
            }
        }
        // Only goals and board are required; a level without hands or legend passes here. These
        // faults have no place in the text, and FaultLine prints them without one.
        if (!_level.Goals.Line) Fault({}, "the level has no goals: line");
        if (!_level.Board.Line) Fault({}, "the level has no board:");
        // Has to wait until every line is read, as it needs the whole legend and the full extent
        // of the board.
        BuildCells();
        return std::move(_level);
    }

private:
    void Fault(TextPlace place, std::string text) { _faults.push_back({place, std::move(text)}); }

    // Reads items such as 'score 40, red 12'; the second becomes a TileColorCount goal with
    // ColorID 2 and Amount 12. A bare 'goals:' is accepted and adds none, but an empty item after
    // a comma is a fault.
    void ParseGoals(std::string_view value, int line) {
        if (value.empty()) return;
        for (const auto item : Split(value, ',')) {
            const auto words = Words(item);
            const auto amount = words.size() == 2 ? Whole(words[1]) : std::nullopt;
            if (!amount) {
                Fault({line, Column(line, item)},
                      Format("'{0}' is no goal: write a kind and an amount, as 'score 40'", item));
                continue;
            }
            auto objective = std::make_shared<ObjectiveItem>();
            objective->Amount = *amount;
            const auto goal = std::ranges::find(GoalWords, words[0], &GoalWord::Word);
            if (goal != std::end(GoalWords)) {
                objective->Type = goal->Type;
            } else if (const auto colour = ColourId(words[0])) {
                objective->Type = ObjectiveType::TileColorCount;
                objective->ColorID = *colour;
            } else {
                Fault({line, Column(line, item)}, Format("unknown goal '{0}'", words[0]));
                continue;
            }
            _level.Grid.Objectives.push_back(std::move(objective));
        }
    }

    // Expands each item to one rule per draw: '1-8 3 colours + white' gives eight rules, for draws
    // 1 to 8, each with ColorsCount 3 and white added.
    void ParseHands(std::string_view value, int line) {
        // Created before the check for an empty value, so a bare 'hands:' still leaves hand
        // settings in the level, unlike a level with no hands line.
        auto& rules = _level.Grid.HandGenerationSettings.emplace().DrawSettings;
        if (value.empty()) return;
        for (const auto item : Split(value, ',')) {
            const auto words = Words(item);
            const auto place = TextPlace{line, Column(line, item)};
            if (words.size() < 2) {
                Fault(place, Format("'{0}' is no hand rule: write draws and colours, as '1-8 3 colours'", item));
                continue;
            }
            const auto dash = words[0].find('-');
            const auto first = Whole(words[0].substr(0, dash));
            // Without a dash the range is one draw: '5' means 5 to 5. A leading dash leaves the
            // first number empty, so negative draws are refused.
            const auto last = dash == std::string_view::npos ? first : Whole(words[0].substr(dash + 1));
            const auto colours = Whole(words[1]);
            // The limit keeps a mistyped range from filling the list: '1-1001' passes with 1001
            // rules, '1-1002' is refused.
            if (!first || !last || *last < *first || *last - *first > 1000) {
                Fault(place, Format("'{0}' is no range of draws", words[0]));
                continue;
            }
            if (!colours) {
                Fault(place, Format("'{0}' is no number of colours", words[1]));
                continue;
            }
            DrawSettings rule;
            rule.ColorsCount = *colours;
            for (std::size_t w = 2; w < words.size(); ++w) {
                // Filler words that only make the rule easier to read.
                if (words[w] == "colours" || words[w] == "colour" || words[w] == "+") continue;
                if (words[w] == "white") {
                    rule.AdditiveColorWhite = true;
                } else if (words[w] == "black") {
                    rule.AdditiveColorBlack = true;
                } else {
                    Fault(place, Format("unknown word '{0}' in a hand rule", words[w]));
                }
            }
            for (int draw = *first; draw <= *last; ++draw) {
                rule.Draw = draw;
                rules.push_back(rule);
            }
        }
    }

    // Collects characters without judging them, free cells '.' included, since the legend may not
    // have been read yet.
    void ReadBoardLine(std::string_view raw, int line) {
        for (std::size_t c = 0; c < raw.size(); ++c) {
            if (raw[c] == ' ') continue;
            if (raw[c] == '\t') {
                Fault({line, static_cast<int>(c) + 1}, "a tab in the board: draw it with spaces");
                continue;
            }
            _drawn.push_back({line, static_cast<int>(c) + 1, raw[c]});
        }
    }

    // Reads a line such as 'a: ice 3, red 2, open': an ice lock with UnlockScore 3 that allows
    // placing, over one group of two red tiles.
    void ReadLegendLine(std::string_view raw, int line) {
        const auto text = Trim(raw);
        const int column = static_cast<int>(text.data() - raw.data()) + 1;
        if (text.size() < 2 || text[1] != ':') {
            Fault({line, column}, "a legend line is one character, a colon and what it stands for, as 'a: red 2'");
            return;
        }
        const char symbol = text[0];
        if (symbol == '.') {
            Fault({line, column}, "'.' is always a free cell");
            return;
        }
        if (_legend.contains(symbol)) {
            Fault({line, column}, Format("'{0}' is in the legend twice", std::string(1, symbol)));
            return;
        }
        CellContent content;
        content.Place = {line, column};
        const auto before = _faults.size();
        // Items are read from left to right into the same content, so 'open' and 'forever' find
        // only a lock written before them.
        for (const auto item : Split(text.substr(2), ',')) ReadLegendItem(item, {line, Column(line, item)}, content);
        if (!content.Lock && content.Pile.empty() && _faults.size() == before)
            Fault({line, column}, Format("'{0}' stands for nothing", std::string(1, symbol)));
        // Stored even when an item was faulty; otherwise each cell drawn with this character would
        // be reported as missing from the legend as well.
        _legend.emplace(symbol, std::move(content));
    }

    // Tries a colour group first, then a word that changes the lock already read, then a new lock.
    void ReadLegendItem(std::string_view item, TextPlace place, CellContent& content) {
        const auto words = Words(item);
        if (words.empty()) {
            Fault(place, "an empty item in the legend");
            return;
        }
        if (const auto colour = ColourId(words[0])) {
            const auto size = words.size() == 2 ? Whole(words[1]) : std::nullopt;
            if (!size)
                Fault(place, Format("'{0}' is no group of tiles: write a colour and a count, as 'red 3'", item));
            else
                content.Pile.push_back({*colour, *size});
            return;
        }
        // 'open' sets IsPlacingAllowed to true and 'forever' sets IsUnlockable to false; neither
        // touches the other flag.
        if (words[0] == "open" || words[0] == "forever") {
            if (!content.Lock || words.size() != 1) {
                Fault(place, Format("'{0}' belongs after a lock", words[0]));
                return;
            }
            (words[0] == "open" ? content.Lock->IsPlacingAllowed : content.Lock->IsUnlockable) = words[0] == "open";
            return;
        }
        const auto kind = std::ranges::find(LockWords, words[0], &LockWord::Word);
        if (kind == std::end(LockWords)) {
            Fault(place,
                  Format("unknown word '{0}': a legend holds a lock, 'open', 'forever' and colour groups", words[0]));
            return;
        }
        if (content.Lock) {
            Fault(place, "a cell holds one lock");
            return;
        }
        auto lock = std::make_shared<LockedTileData>();
        lock->LockedTileType = kind->Type;
        // Grass allows placing from the start; other locks do so only when 'open' follows.
        lock->IsPlacingAllowed = kind->Type == LockedTileType::GrassTile;
        // A missing, unknown or surplus word after 'car' ends in the same fault, as all three
        // leave direction at the end of the table.
        if (kind->Type == LockedTileType::CarTile) {
            const auto direction = words.size() == 2
                                       ? std::ranges::find(DirectionWords, words[1],
                                                           &std::pair<std::string_view, CarDriveDirections>::first)
                                       : std::end(DirectionWords);
            if (direction == std::end(DirectionWords)) {
                Fault(place, "a car faces up, up-right, down-right, down, down-left or up-left");
                return;
            }
            lock->OverrideData.Text = ToJson(CarAdditionalData{direction->second});
        } else if (kind->Counted) {
            const auto count = words.size() == 2 ? Whole(words[1]) : std::nullopt;
            if (!count) {
                Fault(place, Format("'{0}' needs a number, as '{0} 2'", words[0]));
                return;
            }
            // One field holds the number for all counted locks, whether it means hits, coins,
            // rockets or gems.
            lock->UnlockScore = *count;
        } else if (words.size() != 1) {
            Fault(place, Format("'{0}' takes no number", words[0]));
            return;
        }
        // Set only once the lock is complete. After a faulty lock the content still has none, so
        // 'car, open' reports both items.
        content.Lock = std::move(lock);
    }

    // Places the drawn characters on the hex grid, centred on the origin.
    void BuildCells() {
        std::vector<DrawnCell> cells;
        for (const auto& cell : _drawn) {
            // Characters 1, 3, 5 and so on are columns 0, 1, 2; an even character falls between
            // two columns.
            if ((cell.Column - 1) % 2 != 0) {
                Fault({cell.Line, cell.Column},
                      "the cell stands between two columns: cells go on every second "
                      "character, from the first");
                continue;
            }
            if (cell.Symbol != '.' && !_legend.contains(cell.Symbol)) {
                Fault({cell.Line, cell.Column}, Format("'{0}' is not in the legend", std::string(1, cell.Symbol)));
                continue;
            }
            cells.push_back(cell);
        }
        // Runs before the half-row check, so a character whose cells all fail that check is not
        // also reported as undrawn.
        for (const auto& [symbol, content] : _legend)
            if (std::ranges::none_of(cells, [symbol](const DrawnCell& cell) { return cell.Symbol == symbol; }))
                Fault(content.Place, Format("'{0}' is not drawn on the board", std::string(1, symbol)));
        if (cells.empty()) return;
        const auto parity = [](const DrawnCell& cell) { return ((cell.Column - 1) / 2 + cell.Line) & 1; };
        // Taken before the erase, which moves cells about. The first cell always matches itself,
        // so at least one remains for the minimum and maximum below.
        const int expected = parity(cells.front());
        std::erase_if(cells, [&](const DrawnCell& cell) {
            if (parity(cell) == expected) return false;
            Fault({cell.Line, cell.Column},
                  "the cell is half a row off the first cell: a column's cells sit two "
                  "lines apart and neighbouring columns one line apart");
            return true;
        });
        const auto [minK, maxK] = std::ranges::minmax(cells | std::views::transform(&DrawnCell::Index));
        const auto [minLine, maxLine] = std::ranges::minmax(cells | std::views::transform(&DrawnCell::Line));
        // The middle column becomes column 0, the middle line the height 0 (half a row low when it must).
        const int middleK = FloorHalf(minK + maxK);
        const auto& first = cells.front();
        const int firstOdd = (first.Index() - middleK) & 1;
        int middleLine = FloorHalf(minLine + maxLine);
        // Height h (in half rows, up from the origin) is middleLine - line; even columns stand at even heights.
        if (((middleLine - first.Line - firstOdd) & 1) != 0) ++middleLine;
        // Orders the cells by column and then by row upwards, so the grid list does not follow the
        // order of drawing. The pointers lead into cells, which must not change from here on.
        std::map<std::pair<int, int>, const DrawnCell*> sorted;
        for (const auto& cell : cells) {
            const int column = cell.Index() - middleK;
            const int height = middleLine - cell.Line;
            // The difference is even by now, so the division is exact below zero too: column -1 at
            // height -1 gives row -1. The & matters here, as -1 % 2 would be -1 and not 1.
            sorted.emplace(std::pair{column, (height - (column & 1)) / 2}, &cell);
        }
        for (const auto& [offset, cell] : sorted) {
            const auto [column, row] = offset;
            GridItem item;
            item.Coordinate = {column, row};
            item.Position.X = static_cast<float>(ColumnSpacing * column);
            // Row -1 in an odd column stands at -1.95 + 0.975 = -0.975, half a row below the
            // origin.
            item.Position.Y = static_cast<float>(RowSpacing * row + ((column & 1) != 0 ? RowSpacing / 2 : 0.0));
            if (cell->Symbol != '.') {
                const auto& content = _legend.at(cell->Symbol);
                // Each cell gets records of its own: play changes them in place.
                if (content.Lock) item.LockedTileData = std::make_shared<LockedTileData>(*content.Lock);
                if (!content.Pile.empty()) {
                    item.TileStackData = std::make_shared<TileStackData>();
                    item.TileStackData->StackDataList = content.Pile;
                }
            }
            // Remembers the character each coordinate was drawn with, so a cell can be traced back
            // to the text.
            _level.Cells.emplace(item.Coordinate, TextPlace{cell->Line, cell->Column});
            _level.Grid.GridItemList.push_back(std::move(item));
        }
    }

    // Rounds down where plain division rounds towards zero: -3 gives -2, not -1.
    static int FloorHalf(int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); }

    // Counts from 1. The part must be a view into that very line; a copied string would give a
    // meaningless distance.
    int Column(int line, std::string_view part) const {
        const auto raw = _raw[static_cast<std::size_t>(line) - 1];
        return static_cast<int>(part.data() - raw.data()) + 1;
    }

    // A board character where it was written, with line and column from 1.
    struct DrawnCell {
        int Line;
        int Column;
        char Symbol;
        // The column counted from 0 at the left edge of the text, before centring.
        int Index() const { return (Column - 1) / 2; }
    };

    std::vector<LevelFault>& _faults;
    // Line n of the text is at index n - 1; blank and comment lines are kept so that this holds.
    std::vector<std::string_view> _raw;
    std::map<char, CellContent> _legend;
    std::vector<DrawnCell> _drawn;
    LevelText _level;
};

}  // namespace

// Gives 'file:line:column: text', or 'file: text' for a fault of the level as a whole.
std::string FaultLine(const std::string& file, const LevelFault& fault) {
    if (fault.Place.Line == 0) return Format("{0}: {1}", file, fault.Text);
    return Format("{0}:{1}:{2}: {3}", file, fault.Place.Line, fault.Place.Column, fault.Text);
}

// The reverse of ColourId; an ID outside 0 to 8 gives 'unknown' and is no error.
std::string_view ColourName(int colorId) {
    if (colorId < 0 || colorId >= static_cast<int>(ColourNames.size())) return "unknown";
    return ColourNames[static_cast<std::size_t>(colorId)];
}

// Adds to the faults already in the list and returns a level even when some are found, without the
// pieces that could not be read. Callers have to look at the list before they use the level.
LevelText ParseLevelText(std::string_view text, std::vector<LevelFault>& faults) {
    return Parser(text, faults).Parse();
}

}  // namespace plumerin
