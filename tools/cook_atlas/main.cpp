// Cooks the game's SVG art into atlas pages: rasterises each picture, packs them with padding and extruded edges,
// and writes the pages as PNG beside one JSON description.
#include "engine/assets/atlas.h"
#include "engine/assets/image.h"
#include "engine/render/image.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <CLI/CLI.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wunused-function"
#pragma clang diagnostic ignored "-Wold-style-cast"
#pragma clang diagnostic ignored "-Wcast-align"
#pragma clang diagnostic ignored "-Wimplicit-fallthrough"
#pragma clang diagnostic ignored "-Wnull-dereference"
#pragma clang diagnostic ignored "-Wshadow"
#pragma clang diagnostic ignored "-Wmissing-field-initializers"
#include <stb_image_write.h>
#include <stb_rect_pack.h>
#pragma clang diagnostic pop

// A cook runs in one pass from main through Cook: FindPictures reads sizes and slice borders from
// the SVG text, Rasterise fills in the pixels, Pack places them and writes the pages, and the JSON
// comes last. The steps share one vector of pictures. Placements refer to it by index, so it must
// keep its order once packing starts. Rasterising is done by an external program that leaves PNG
// files in the work folder, which are then read back. A failure at any step is thrown as an
// exception, which main turns into a message and exit code 1.
extern char** environ;

namespace plumerin {
namespace {

namespace fs = std::filesystem;

// PageSize and Padding count page pixels, while Scale turns the design lengths of the SVG files
// into those pixels.
struct Options {
    fs::path Rasteriser;
    fs::path Source;
    fs::path Output;
    fs::path Work;
    std::string Name = "UI/atlas";
    float Scale = 2;
    int PageSize = 2048;
    int Padding = 2;
};

// One picture on its way into the atlas.
struct Picture {
    std::string Name;
    fs::path Svg;
    fs::path Png;
    // Design sizes stay unscaled, because the pixel size is rounded up and cannot give them back
    // exactly.
    float DesignWidth = 0;
    float DesignHeight = 0;
    // Already in atlas pixels, unlike the design sizes above; all borders keep their defaults when
    // the SVG has no data-slice.
    SliceBorders Slice;
    // Empty until Rasterise has decoded the PNG, so nothing that needs the real pixel size can run
    // before that.
    Bitmap Pixels;
};

// Throwing ends the whole cook, but pages already written stay on disk.
[[noreturn]] void Fail(const std::string& message) { throw std::runtime_error(message); }

// Reads "12", "12.5" or "12px"; other units have no meaning at design scale.
float ReadLength(const fs::path& svg, const char* attribute, const char* text) {
    std::string value = text;
    if (value.ends_with("px")) value.resize(value.size() - 2);
    std::size_t used = 0;
    float length = 0;
    try {
        length = std::stof(value, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // The count of characters used must cover the whole text: "12em" stops after 2 of 4 and is
    // refused. A missing attribute arrives as an empty string, makes stof throw and ends here too.
    if (value.empty() || used != value.size() || length <= 0) {
        Fail(fmt::format("{}: the svg element needs a {} in pixels, found '{}'", svg.string(), attribute, text));
    }
    return length;
}

// Takes four numbers in design pixels and returns them in atlas pixels, rounded to the nearest: at
// scale 2 a border of 6.25 becomes 12.5 and then 13.
SliceBorders ReadSlice(const fs::path& svg, const char* text, float scale) {
    std::vector<float> values;
    std::string rest = text;
    std::size_t used = 0;
    try {
        // Reading goes on to a fifth number so that a surplus shows up: "1 2 3 4 5" yields five
        // values and fails the count below. Text that stof cannot read clears the list and fails
        // the same way.
        while (!rest.empty() && values.size() < 5) {
            values.push_back(std::stof(rest, &used));
            rest = rest.substr(used);
        }
    } catch (const std::exception&) {
        values.clear();
    }
    if (values.size() != 4)
        Fail(fmt::format("{}: data-slice needs \"left top right bottom\", found '{}'", svg.string(), text));
    const auto atlasPixels = [scale](float value) { return static_cast<int>(std::lround(value * scale)); };
    return {atlasPixels(values[0]), atlasPixels(values[1]), atlasPixels(values[2]), atlasPixels(values[3])};
}

// The name is the path below the source folder without its extension, so shop/coin.svg becomes
// "shop/coin". The intermediate PNG mirrors that path under the work folder, which keeps pictures
// with equal file names in different folders apart.
Picture ReadPicture(const Options& options, const fs::path& svg) {
    pugi::xml_document document;
    const auto parsed = document.load_file(svg.c_str());
    if (!parsed)
        Fail(fmt::format("{}: not readable as SVG ({} at byte {})", svg.string(), parsed.description(), parsed.offset));
    const auto root = document.child("svg");
    if (!root) Fail(fmt::format("{}: the root element is not svg", svg.string()));
    Picture picture;
    const auto relative = svg.lexically_relative(options.Source);
    picture.Name = relative.parent_path().empty() ? relative.stem().generic_string()
                                                  : (relative.parent_path() / relative.stem()).generic_string();
    picture.Svg = svg;
    picture.Png = options.Work / (picture.Name + ".png");
    picture.DesignWidth = ReadLength(svg, "width", root.attribute("width").as_string());
    picture.DesignHeight = ReadLength(svg, "height", root.attribute("height").as_string());
    if (const auto slice = root.attribute("data-slice"))
        picture.Slice = ReadSlice(svg, slice.as_string(), options.Scale);
    return picture;
}

// Rounds up so that a fractional edge still gets a pixel: 10.3 at scale 2 is 20.6 and becomes 21.
// The small subtraction keeps a tiny excess from adding one: 50.004 at scale 2 is 100.008, less
// 0.01 is 99.998, which gives 100.
int PixelsOf(float designLength, float scale) { return static_cast<int>(std::ceil(designLength * scale - 0.01f)); }

// Returns while the child is still running; the caller must hand the process id to
// AwaitRasteriser, which collects its exit status.
pid_t StartRasteriser(const Options& options, const Picture& picture) {
    fs::create_directories(picture.Png.parent_path());
    std::vector<std::string> arguments{options.Rasteriser.string(),
                                       "--width",
                                       std::to_string(PixelsOf(picture.DesignWidth, options.Scale)),
                                       "--height",
                                       std::to_string(PixelsOf(picture.DesignHeight, options.Scale)),
                                       "--format",
                                       "png",
                                       "--output",
                                       picture.Png.string(),
                                       picture.Svg.string()};
    // These pointers reach into the strings of arguments, so that vector must not change or go
    // away before the spawn call returns. The null at the end marks the end of the list.
    std::vector<char*> argv;
    for (auto& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    // posix_spawn does not search PATH, so the rasteriser has to be given as a path. It returns an
    // error number instead of setting errno, hence the comparison with zero.
    if (posix_spawn(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        Fail(fmt::format("cannot start {} for {}", options.Rasteriser.string(), picture.Svg.string()));
    }
    return child;
}

void AwaitRasteriser(pid_t child, const Picture& picture) {
    int status = 0;
    // A child killed by a signal fails WIFEXITED and counts as a failure as well. The message
    // shows the raw wait status, so on Linux an exit code of 1 reads as 256.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Fail(fmt::format("{}: rasterising failed (status {})", picture.Svg.string(), status));
    }
}

// Runs the rasteriser on every picture, a few at a time.
void Rasterise(const Options& options, std::vector<Picture>& pictures) {
    // hardware_concurrency may return 0 when the count is unknown; a batch of 0 would leave the
    // loop below stuck at its start.
    const std::size_t batch = std::max(1u, std::thread::hardware_concurrency());
    for (std::size_t start = 0; start < pictures.size(); start += batch) {
        const auto end = std::min(pictures.size(), start + batch);
        std::vector<pid_t> children;
        for (auto i = start; i < end; ++i) children.push_back(StartRasteriser(options, pictures[i]));
        // The whole batch is awaited before the next one starts. With 10 pictures and a batch of 4
        // the ranges are 0 to 3, 4 to 7 and 8 to 9, and children is indexed from the start of its
        // own batch.
        for (auto i = start; i < end; ++i) AwaitRasteriser(children[i - start], pictures[i]);
    }
    // Decoding waits until all the children have exited with success, so no PNG is read while it
    // is still being written.
    for (auto& picture : pictures) {
        std::ifstream file(picture.Png, std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        auto image = DecodeImage(bytes, picture.Png.string());
        if (!image) Fail(image.Error());
        picture.Pixels = std::move(image).Value();
    }
}

// Copies a picture into its cell and repeats its edge pixels into the padding, so that filtering at the border
// samples the picture's own colour and never a neighbour's.
void Blit(Bitmap& page, const Bitmap& picture, int left, int top, int padding) {
    // left and top are the corner of the picture itself, so the padding lies at negative x and y
    // and must still fall inside the page. Clamping picks the source pixel: a picture 4 wide with
    // padding 2 runs x from -2 to 5 and reads columns 0, 0, 0, 1, 2, 3, 3, 3. The picture must not
    // be empty, or the clamp range is invalid.
    for (int y = -padding; y < picture.Size.y + padding; ++y) {
        const int sourceY = std::clamp(y, 0, picture.Size.y - 1);
        for (int x = -padding; x < picture.Size.x + padding; ++x) {
            const int sourceX = std::clamp(x, 0, picture.Size.x - 1);
            const auto from = static_cast<std::size_t>(sourceY * picture.Size.x + sourceX) * 4;
            const auto to = static_cast<std::size_t>((top + y) * page.Size.x + left + x) * 4;
            std::copy_n(picture.Pixels.begin() + static_cast<std::ptrdiff_t>(from), 4,
                        page.Pixels.begin() + static_cast<std::ptrdiff_t>(to));
        }
    }
}

// X and Y are the corner of the padded cell, not of the picture; Picture is an index into the full
// list of pictures.
struct Placement {
    std::size_t Picture = 0;
    int X = 0;
    int Y = 0;
};

// Packs what is left onto one more page; returns the placements that fit.
std::vector<Placement> PackPage(const Options& options, const std::vector<Picture>& pictures,
                                const std::vector<std::size_t>& remaining) {
    std::vector<stbrp_rect> rects;
    for (const auto index : remaining) {
        const auto& image = pictures[index].Pixels;
        // The id carries the index into pictures, because a position in rects means something else
        // on the next page, when fewer pictures remain.
        rects.push_back(
            {static_cast<int>(index), image.Size.x + 2 * options.Padding, image.Size.y + 2 * options.Padding});
    }
    // One node for each pixel of page width lets the packer place at full precision; with fewer
    // nodes stb_rect_pack may round widths up.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(options.PageSize));
    stbrp_context context;
    stbrp_init_target(&context, options.PageSize, options.PageSize, nodes.data(), static_cast<int>(nodes.size()));
    // The result, which tells whether everything fitted, is not needed: was_packed is looked at
    // per rectangle, and the rest waits for another page.
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));
    std::vector<Placement> placed;
    for (const auto& rect : rects) {
        if (rect.was_packed) placed.push_back({static_cast<std::size_t>(rect.id), rect.x, rect.y});
    }
    return placed;
}

// Finds the bottom of the lowest cell, padding on both sides included because Blit writes there
// too, and rounds it up to a multiple of 4: 101 becomes 104, while 100 stays 100.
int UsedHeight(const std::vector<Picture>& pictures, const std::vector<Placement>& placed, int padding) {
    int height = 0;
    for (const auto& place : placed)
        height = std::max(height, place.Y + pictures[place.Picture].Pixels.Size.y + 2 * padding);
    return (height + 3) / 4 * 4;
}

// An earlier cook may have made more pages than this one will. The match takes any PNG that starts
// with the stem and an underscore, so the half-size pages go as well.
void RemoveOldPages(const fs::path& folder, const std::string& stem) {
    if (!fs::is_directory(folder)) return;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const auto file = entry.path().filename().string();
        if (file.starts_with(stem + "_") && file.ends_with(".png")) fs::remove(entry.path());
    }
}

void WritePng(const fs::path& file, const Bitmap& image) {
    // The last argument is the length of a row in bytes, with no gap between rows; the call
    // returns 0 on failure.
    if (!stbi_write_png(file.c_str(), image.Size.x, image.Size.y, 4, image.Pixels.data(), image.Size.x * 4))
        Fail(fmt::format("cannot write {}", file.string()));
}

Atlas Pack(const Options& options, const std::vector<Picture>& pictures) {
    Atlas atlas;
    atlas.SetScale(options.Scale);
    const fs::path name(options.Name);
    const auto folder = options.Output / name.parent_path();
    fs::create_directories(folder);
    // Must come before the first page is written, since the new pages match the same pattern.
    RemoveOldPages(folder, name.filename().string());
    std::vector<std::size_t> remaining(pictures.size());
    for (std::size_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    while (!remaining.empty()) {
        const auto placed = PackPage(options, pictures, remaining);
        // A picture that fits an empty page by itself would have been placed, so an empty result
        // means that all the remaining ones are too large, and naming the first is correct. It
        // also guarantees that the loop ends, as each round either places something or fails.
        if (placed.empty())
            Fail(fmt::format("{} does not fit on a {} pixel page", pictures[remaining.front()].Svg.string(),
                             options.PageSize));
        // The page itself is added at the end of the round, so the count of pages so far is the
        // index this one will get.
        const int pageIndex = static_cast<int>(atlas.Pages().size());
        // The width is always the full page size; the height is cut to what the cells use. Pixels
        // outside the cells stay zero, which is fully transparent.
        Bitmap page{{options.PageSize, UsedHeight(pictures, placed, options.Padding)}, {}};
        page.Pixels.assign(static_cast<std::size_t>(page.Size.x * page.Size.y) * 4, 0);
        for (const auto& place : placed) {
            const auto& picture = pictures[place.Picture];
            // Moves from the corner of the cell to that of the picture, so the sprite rectangle
            // recorded below leaves the extruded edge out.
            const int x = place.X + options.Padding;
            const int y = place.Y + options.Padding;
            Blit(page, picture.Pixels, x, y, options.Padding);
            atlas.AddSprite(picture.Name, {pageIndex,
                                           {x, y, picture.Pixels.Size.x, picture.Pixels.Size.y},
                                           picture.DesignWidth,
                                           picture.DesignHeight,
                                           picture.Slice});
            std::erase(remaining, place.Picture);
        }
        const auto file = fmt::format("{}_{}.png", name.filename().string(), pageIndex);
        WritePng(folder / file, page);
        // The page as a screen of one pixel a design pixel shows it, halved and premultiplied here once, so the
        // game decodes a quarter of the pixels and uploads them as they are.
        const auto halfFile = fmt::format("{}_{}_half.png", name.filename().string(), pageIndex);
        WritePng(folder / halfFile, HalfSizePremultiplied(page));
        // Page paths are stored relative to the output root with forward slashes, such as
        // "UI/atlas_0.png" for the default name.
        atlas.AddPage({(name.parent_path() / file).generic_string(), page.Size.x, page.Size.y,
                       (name.parent_path() / halfFile).generic_string()});
    }
    return atlas;
}

std::vector<Picture> FindPictures(const Options& options) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.Source)) {
        if (entry.is_regular_file() && entry.path().extension() == ".svg") files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting makes the indices, and with them the packing
    // input, the same from run to run.
    std::ranges::sort(files);
    std::vector<Picture> pictures;
    for (const auto& file : files) pictures.push_back(ReadPicture(options, file));
    return pictures;
}

void Cook(const Options& options) {
    auto pictures = FindPictures(options);
    if (pictures.empty()) Fail(fmt::format("{} holds no SVG files", options.Source.string()));
    Rasterise(options, pictures);
    for (const auto& picture : pictures) {
        const auto& image = picture.Pixels;
        // Compared with the decoded size, so this has to follow Rasterise. A picture 40 pixels
        // wide may have borders of 20 and 20, which leave no middle, but not 20 and 21.
        if (picture.Slice.Left + picture.Slice.Right > image.Size.x ||
            picture.Slice.Top + picture.Slice.Bottom > image.Size.y) {
            Fail(fmt::format("{}: data-slice borders are wider than the picture", picture.Svg.string()));
        }
    }
    const auto atlas = Pack(options, pictures);
    // Opened after Pack because Pack creates the folder, which an output stream would not do. A
    // failed open leaves the stream in a failed state, which the check after writing reports.
    std::ofstream json(options.Output / (options.Name + ".json"), std::ios::binary);
    json << atlas.ToJson(options.Name + ".json") << '\n';
    if (!json) Fail(fmt::format("cannot write {}", (options.Output / (options.Name + ".json")).string()));
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    plumerin::Options options;
    CLI::App app{"Cooks SVG art into atlas pages and a JSON description."};
    app.add_option("--rasteriser", options.Rasteriser, "rsvg-convert")->required();
    app.add_option("--source", options.Source, "folder of SVG files")->required()->check(CLI::ExistingDirectory);
    app.add_option("--output", options.Output, "cooked asset root")->required();
    app.add_option("--work", options.Work, "folder for intermediate PNG files")->required();
    app.add_option("--name", options.Name, "atlas name under the cooked root, without extension");
    app.add_option("--scale", options.Scale, "pixels per design pixel")->check(CLI::PositiveNumber);
    // The upper limit also keeps the pixel count of a page within int: 8192 times 8192 is
    // 67108864.
    app.add_option("--page-size", options.PageSize, "page width and largest height")->check(CLI::Range(64, 8192));
    app.add_option("--padding", options.Padding, "extruded pixels around each picture")->check(CLI::Range(0, 16));
    // The macro returns from main by itself on bad arguments and after printing help, so Cook runs
    // with checked options.
    CLI11_PARSE(app, argc, argv);
    // Catches the exceptions of the standard filesystem calls as well as those thrown by Fail.
    try {
        plumerin::Cook(options);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "cook_atlas: %s\n", error.what());
        return 1;
    }
    return 0;
}
