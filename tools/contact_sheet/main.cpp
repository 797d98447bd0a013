// Opens every window of the game over the home screen of a returning player, one fresh game for each, and lays the
// frames out on one labelled sheet per screen size, to look over the whole interface at a glance.
#include "app/playtest/playtest_driver.h"
#include "engine/base/log.h"
#include "engine/gui/text/pixel_index.h"
#include "engine/gui/text/typesetter.h"
#include "engine/platform/image_file.h"
#include "engine/platform/process.h"

#include <SDL.h>
#include <unistd.h>
#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

namespace plumerin {
namespace {

constexpr glm::u8vec4 Ink{0x2B, 0x23, 0x50, 255};
constexpr glm::u8vec4 Cream{0xFF, 0xF6, 0xE5, 255};
constexpr int LabelHeight = 30;
constexpr int Gap = 12;

struct SheetOptions {
    std::filesystem::path Assets;
    std::filesystem::path Out;
    std::vector<glm::ivec2> Sizes;
    // Left empty, it is filled by Run with the name of every opener the game lists.
    std::vector<std::string> Windows;
    // The width of a cell is not an option: it follows from this height and the shape of the
    // screen.
    int CellHeight = 480;
    // An upper bound, not the final width: the sheet is cut to the columns it uses.
    int Width = 4200;
    // Game seconds between the open and the frame, so opening animations have ended.
    double Settle = 1.5;
};

// A player at level 30, named, who has seen every tutorial and the pop-ups of coming home, so home opens with nothing
// over it.
void WriteReturningPlayer(const std::filesystem::path& data) {
    const auto folder = data / "SaveableInformation/SerializedFiles";
    std::filesystem::create_directories(folder);
    // The stream is a temporary, closed at the end of the statement, so each file is complete on
    // disk before the game starts on the folder.
    const auto write = [&](const char* file, const char* text) { std::ofstream(folder / file) << text; };
    write("TutorialsSaveData.json",
          R"({"TutorialsState":{"Level1":true,"Level2":true,"Level5":true,"WoodenBarrel":true,"IceShard":true,)"
          R"("CameraTile":true,"GrassTile":true,"CarTile":true,"GemTile":true,"QuindleLeagues":true,)"
          R"("WeeklyQuest":true,"BattlePass":true}})");
    write("SavedLevelProgressInfo.json",
          R"({"currentLevelIndex": 30, "LevelPlayInfos": [{"GridID": "Level_30", "PlayCount": 1}],)"
          R"("currentLevelConfig": {"LevelID": "Level_30", "GridDataConfigName": "Level_30"}})");
    write("BoostersData.json", R"({"Boosters": [{"BoosterType": 0, "IsUnlocked": true},)"
                               R"({"BoosterType": 1, "IsUnlocked": true}, {"BoosterType": 2, "IsUnlocked": true}]})");
    write("UserAvatarSavedInfo.json", R"({"SeenWindowAfterNewAvatars": true, "SeenAvatars": [0, 1, 2, 3, 4, 5]})");
    write("UserDataSavedInfo.json",
          R"({"Username": "Plum Fan", "AvatarID": 2, "AvatarFrameID": 0, "CurrentLevelIndex": 30,)"
          R"("LocationCoins": 120, "InitialUsername": "User4k2m8q", "UsernamePopupShown": true})");
    write("DailyRewardsSavedInfo.json", R"({"DailyRewardsWindowShouldOpenAutomatically": false})");
    write("BattlePassSavedInfo.json",
          R"({"HasAnnouncementWindowBeenShown": true, "CompletionTime": "2999-01-01T00:00:00"})");
}

std::vector<std::byte> ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration. Stream buffer iterators also keep blanks and line ends, which formatted reading
    // would drop.
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> result(bytes.size());
    std::transform(bytes.begin(), bytes.end(), result.begin(), [](char c) { return static_cast<std::byte>(c); });
    return result;
}

// One RGBA image, four bytes a pixel, row by row from the top. The constructor paints the
// background and loads the fonts, Place and Label then draw over it in pixel coordinates, and Save
// writes whatever has been drawn so far.
class Sheet {
public:
    Sheet(glm::ivec2 size, const std::filesystem::path& assets) : _image{size, {}} {
        // The factors are widened before they are multiplied, so a large sheet doesn't overflow
        // int.
        _image.Pixels.resize(static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y) * 4);
        for (std::size_t i = 0; i < _image.Pixels.size(); i += 4) {
            _image.Pixels[i] = 0x4A;
            _image.Pixels[i + 1] = 0x42;
            _image.Pixels[i + 2] = 0x7A;
            _image.Pixels[i + 3] = 255;
        }
        const auto font = [&](const char* file) {
            const auto path = assets / "Fonts" / file;
            return _typesetter.AddFont(path.string(), ReadFile(path));
        };
        _style.Fonts = {font("Quicksand-Bold.ttf"), font("DejaVuSans-Bold.ttf")};
        _style.Size = 17.0f;
        _style.MinSize = 11.0f;
        _style.AutoSize = true;
        _style.Color = Ink;
    }

    // The frame scaled down to `size` by averaging the pixels each one covers, so thin lines stay visible.
    void Place(const Bitmap& frame, glm::ivec2 at, glm::ivec2 size) {
        // Frame pixels per cell pixel. A 540x960 frame in a 270x480 cell gives 2.0 both ways, so
        // each cell pixel is the mean of 4.
        const double sx = static_cast<double>(frame.Size.x) / size.x;
        const double sy = static_cast<double>(frame.Size.y) / size.y;
        for (int y = 0; y < size.y; ++y) {
            const int y0 = static_cast<int>(y * sy);
            // Neighbouring rows share their truncated bounds, so nothing is skipped or counted
            // twice when shrinking: at 2340 rows onto 480 the step is 4.875, giving rows 0 to 3,
            // then 4 to 8. Taking at least one row matters when the frame is smaller than the
            // cell, where the span could be empty and the count below zero pixels.
            const int y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
            for (int x = 0; x < size.x; ++x) {
                const int x0 = static_cast<int>(x * sx);
                const int x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
                // Summed in 32 bits, because two bright 8-bit values already overflow a byte.
                glm::uvec4 sum{0};
                for (int v = y0; v < y1; ++v)
                    for (int u = x0; u < x1; ++u) sum += glm::uvec4(frame.At(u, v));
                const auto count = static_cast<unsigned>((y1 - y0) * (x1 - x0));
                Set(at.x + x, at.y + y, glm::u8vec4(sum / count));
            }
        }
    }

    // A cream strip under a cell with its name in ink.
    void Label(const std::string& text, glm::ivec2 at, int width) {
        // The strip goes down first, since the glyphs are blended with the pixels already there.
        for (int y = 0; y < LabelHeight; ++y)
            for (int x = 0; x < width; ++x) Set(at.x + x, at.y + y, Cream);
        // Leaves 4 pixels free at each side; the offset of 4 added to the quads below is the left
        // half of that.
        const glm::vec2 box{static_cast<float>(width - 8), static_cast<float>(LabelHeight)};
        const auto block = _typesetter.Layout(text, _style, box, 1.0f);
        // Fetched after the layout, whose quads refer to these pages by index.
        const auto& pages = _typesetter.Atlas().Pages();
        for (const auto& quad : block.Quads) {
            const auto& page = pages[static_cast<std::size_t>(quad.Page)];
            // Edges are rounded to whole pixels and moved from the label's box to the sheet. A
            // quad rounded to no width or height is skipped by the loops, so the division by its
            // size never sees a zero.
            const glm::ivec2 min = glm::ivec2(glm::round(quad.Min)) + at + glm::ivec2(4, 0);
            const glm::ivec2 max = glm::ivec2(glm::round(quad.Max)) + at + glm::ivec2(4, 0);
            for (int y = min.y; y < max.y; ++y) {
                for (int x = min.x; x < max.x; ++x) {
                    // Samples at pixel centres: across 10 pixels t runs from 0.05 to 0.95, which
                    // keeps the lookup within the quad's own part of the atlas page.
                    const glm::vec2 t = (glm::vec2(x - min.x, y - min.y) + 0.5f) / glm::vec2(max - min);
                    const glm::ivec2 texel = glm::mix(quad.UvMin, quad.UvMax, t) * glm::vec2(page.Width, page.Height);
                    const float coverage = page.Pixels[PixelIndex(texel.x, texel.y, page.Width)] / 255.0f;
                    Blend(x, y, quad.Color, coverage);
                }
            }
        }
    }

    void Save(const std::filesystem::path& path) const { SavePng(_image, path); }

private:
    void Set(int x, int y, glm::u8vec4 color) {
        // Pixels off the sheet are dropped without a word, so callers need not clip what they
        // draw.
        if (x < 0 || y < 0 || x >= _image.Size.x || y >= _image.Size.y) return;
        auto* pixel = &_image.Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_image.Size.x) +
                                      static_cast<std::size_t>(x)) *
                                     4];
        for (int channel = 0; channel < 4; ++channel) pixel[channel] = color[channel];
    }
    void Blend(int x, int y, glm::u8vec4 color, float coverage) {
        if (x < 0 || y < 0 || x >= _image.Size.x || y >= _image.Size.y) return;
        auto* pixel = &_image.Pixels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(_image.Size.x) +
                                      static_cast<std::size_t>(x)) *
                                     4];
        // Coverage and the colour's own alpha multiply into one weight. Ink at weight 0.5 over
        // cream gives red 43 * 0.5 + 255 * 0.5 = 149. Only the three colour channels are mixed, so
        // the sheet stays opaque.
        const float a = coverage * static_cast<float>(color.a) / 255.0f;
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = static_cast<std::uint8_t>(
                std::lround(static_cast<float>(color[channel]) * a + static_cast<float>(pixel[channel]) * (1.0f - a)));
    }

    Bitmap _image;
    Typesetter _typesetter;
    TextStyle _style;
};

// One fresh game on a folder of its own, home reached, the window opened over it and left to settle. `note` gets
// the first command that failed, `errors` the error lines logged on the way.
Bitmap ShootWindow(const SheetOptions& options, glm::ivec2 size, const std::string& window, std::string& note,
                   std::vector<std::string>& errors) {
    // The name holds just the process id and the width, so successive windows reuse one folder.
    // That works because they are shot one after another, and the folder is emptied before each
    // game as well as after it.
    const auto data = std::filesystem::temp_directory_path() /
                      ("plumerin-sheet-" + std::to_string(::getpid()) + "-" + std::to_string(size.x));
    std::filesystem::remove_all(data);
    WriteReturningPlayer(data);
    PlaytestOptions game;
    game.DataFolder = data;
    game.PackedAssets = options.Assets;
    game.Size = size;
    // Declared outside the block so that it outlives the driver. The block ends the driver before
    // its data folder is deleted.
    Bitmap frame;
    {
        PlaytestDriver driver(game);
        const auto check = [&](const std::string& line) {
            const auto answer = nlohmann::json::parse(driver.Execute(line));
            // Later commands still run after a failure, so there is a frame to show in any case,
            // and the note keeps the first error rather than one that followed from it.
            if (!answer["ok"].get<bool>() && note.empty()) note = answer["error"].get<std::string>();
        };
        check("await HomeWindow");
        check("open " + window);
        check("wait " + std::to_string(options.Settle));
        // Asked for after the wait, so errors logged while the window settles are included.
        const auto state = nlohmann::json::parse(driver.Execute("state"));
        for (const auto& line : state["errors"]) errors.push_back(line.get<std::string>());
        frame = driver.Frame();
        driver.Quit();
    }
    std::filesystem::remove_all(data);
    return frame;
}

// Draws and saves one sheet and returns 1 if a command failed for any window. Logged errors are
// printed but do not change the result.
int DrawSheet(const SheetOptions& options, glm::ivec2 size) {
    // Multiplied before dividing to keep the integer result close: 480 * 540 / 960 is 270, and a
    // 1080x2340 screen gives 221.
    const int cellWidth = options.CellHeight * size.x / size.y;
    // One gap is set aside for the left edge and every cell brings the gap to its right: (4200 -
    // 12) / 282 is 14 columns. A cell wider than the sheet still gets one column.
    const int columns = std::max(1, (options.Width - Gap) / (cellWidth + Gap));
    const int count = static_cast<int>(options.Windows.size());
    // Rounds up, so a part-filled last row counts: 30 windows in 14 columns make 43 / 14 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const glm::ivec2 pitch{cellWidth + Gap, options.CellHeight + LabelHeight + Gap};
    // With fewer windows than columns the sheet shrinks to fit: 5 cells of 270 make it 5 * 282 +
    // 12 = 1422 wide.
    Sheet sheet({std::min(columns, count) * pitch.x + Gap, rows * pitch.y + Gap}, options.Assets);
    int faults = 0;
    for (int i = 0; i < count; ++i) {
        const auto& name = options.Windows[static_cast<std::size_t>(i)];
        std::string note;
        std::vector<std::string> errors;
        const auto frame = ShootWindow(options, size, name, note, errors);
        for (const auto& line : errors)
            std::printf("%dx%d %s logged: %s\n", size.x, size.y, name.c_str(), line.c_str());
        // Fills row by row: window 15 of a 14-column sheet lands in column 1, row 1, at 294, 534
        // for cells of 270x480.
        const glm::ivec2 at{Gap + (i % columns) * pitch.x, Gap + (i / columns) * pitch.y};
        sheet.Place(frame, at, {cellWidth, options.CellHeight});
        // The mark tells on the sheet itself which frames come from a run with a failed command.
        sheet.Label(note.empty() ? name : name + " (!)", at + glm::ivec2(0, options.CellHeight), cellWidth);
        if (!note.empty()) {
            ++faults;
            std::printf("%dx%d %s: %s\n", size.x, size.y, name.c_str(), note.c_str());
        }
    }
    const auto file = options.Out / ("windows_" + std::to_string(size.x) + "x" + std::to_string(size.y) + ".png");
    sheet.Save(file);
    std::printf("wrote %s (%d windows, %d with a fault)\n", file.string().c_str(), count, faults);
    return faults == 0 ? 0 : 1;
}

int Run(int argc, char** argv) {
    CLI::App app{"Opens every window of the game at each screen size and lays them out on one sheet a size."};
    SheetOptions options;
    // Sizes given on the command line replace this list rather than add to it.
    std::vector<std::string> sizes{"540x960", "1080x2340", "768x1024", "1920x1080"};
    std::string out = ".";
    app.add_option("--out", out, "The folder the sheets are written to, as windows_WxH.png");
    app.add_option("--size", sizes, "Screen sizes in pixels, WIDTHxHEIGHT");
    app.add_option("--window", options.Windows, "Only these windows, by type name");
    app.add_option("--cell-height", options.CellHeight, "Height of a frame on the sheet in pixels");
    app.add_option("--settle", options.Settle, "Game seconds between the open and the frame");
    CLI11_PARSE(app, argc, argv);

    options.Assets = ExecutableFolder() / "assets";
    options.Out = std::filesystem::absolute(out);
    std::filesystem::create_directories(options.Out);
    if (options.Windows.empty())
        for (const auto& window : GameWindowOpeners()) options.Windows.push_back(window.Name);
    // Set before the first game starts, so no frame needs a display.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // With no sinks the game's own log lines stay out of the report printed here.
    logging::SetSinks({});
    int status = 0;
    for (const auto& text : sizes) {
        std::smatch match;
        // The whole text has to match. Each size is checked as its turn comes, so sheets for the
        // sizes before a malformed one are already written when this throws.
        if (!std::regex_match(text, match, std::regex(R"((\d+)x(\d+))")))
            throw std::runtime_error("--size must look like 540x960, not " + text);
        // Combining with or keeps an earlier 1 while the remaining sizes are still drawn.
        status |= DrawSheet(options, {std::stoi(match[1]), std::stoi(match[2])});
    }
    return status;
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    try {
        return plumerin::Run(argc, argv);
    } catch (const std::exception& error) {
        // Exit code 2 sets a run that broke off apart from one that finished with faults, which
        // returns 1.
        std::fprintf(stderr, "contact_sheet: %s\n", error.what());
        return 2;
    }
}
