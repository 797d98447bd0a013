/*
 * Checks the atlas description on its own and then the atlas cooked from the art. The first tests
 * write a small atlas to JSON, read it back and feed the reader faulty texts. The cooked test
 * loads the pages through an asset store, keeps their pixels, and walks the SVG files to compare
 * each with its sprite. It needs the cooked assets and the art folder in place; the last test
 * covers image bytes that do not decode.
 */
#include "engine/assets/atlas.h"
#include "engine/assets/image.h"
#include "engine/render/image.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plumerin {
namespace {

namespace fs = std::filesystem;

Atlas SampleAtlas() {
    Atlas atlas;
    atlas.SetScale(2);
    // One page has a half and the next has none, so the round trip covers both forms.
    atlas.AddPage({"UI/atlas_0.png", 256, 128, "UI/atlas_0_half.png"});
    atlas.AddPage({"UI/atlas_1.png", 64, 64});
    atlas.AddSprite("icons/coin", {0, {2, 2, 128, 128 - 4}, 64, 62, {}});
    // At scale 2 the 60 by 56 pixel rect belongs to a 30 by 28 design size. The slice borders are
    // in page pixels too: 20 + 20 = 40 fits the width of 60, though not the design width of 30.
    atlas.AddSprite("kit/button_go", {1, {0, 4, 60, 56}, 30, 28, {20, 16, 20, 22}});
    return atlas;
}

TEST(Atlas, DescriptionRoundTrips) {
    const auto original = SampleAtlas();
    const auto text = original.ToJson("UI/atlas.json");
    // The quote right before the file name shows that the "UI/" folder was dropped. Reading puts
    // it back from the description's own path, which is why the pages compare equal below.
    EXPECT_NE(text.find("\"atlas_1.png\""), std::string::npos) << "pages are written beside the description";
    EXPECT_NE(text.find("\"atlas_0_half.png\""), std::string::npos) << "and so are their halves";
    const auto read = Atlas::FromJson(text, "UI/atlas.json");
    ASSERT_TRUE(read.Ok()) << read.Error();
    EXPECT_EQ(read.Value().Scale(), 2);
    EXPECT_EQ(read.Value().Pages(), original.Pages());
    EXPECT_EQ(read.Value().Sprites(), original.Sprites());
    EXPECT_EQ(read.Value().Find("missing"), nullptr);
}

TEST(Atlas, FaultyDescriptionsNameTheSourceAndTheFault) {
    const std::string page = R"("scale": 2, "pages": [{"file": "a.png", "width": 64, "height": 64}])";
    // The cases built on page break one thing each: page 1 where just page 0 exists, a rect ending
    // at 60 + 8 = 68 on a page 64 wide, borders of 5 + 5 = 10 on a sprite 8 wide, and a rect of
    // three numbers.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{", "parse error"},
        {R"({"scale": 2, "pages": []})", "sprites"},
        {"{" + page + R"(, "sprites": [{"name": "x", "page": 1, "rect": [0, 0, 8, 8], "size": [4, 4]}]})",
         "sprite 'x' has no page 1"},
        {"{" + page + R"(, "sprites": [{"name": "x", "page": 0, "rect": [60, 0, 8, 8], "size": [4, 4]}]})",
         "sprite 'x' lies outside"},
        {"{" + page +
             R"(, "sprites": [{"name": "x", "page": 0, "rect": [0, 0, 8, 8], "size": [4, 4], "slice": [5, 0, 5, 0]}]})",
         "wider than itself"},
        {"{" + page + R"(, "sprites": [{"name": "x", "page": 0, "rect": [0, 0, 8], "size": [4, 4]}]})", "bad rect"},
    };
    for (const auto& [text, fault] : cases) {
        const auto atlas = Atlas::FromJson(text, "UI/broken.json");
        ASSERT_FALSE(atlas.Ok()) << text;
        EXPECT_TRUE(atlas.Error().starts_with("atlas 'UI/broken.json': ")) << atlas.Error();
        EXPECT_NE(atlas.Error().find(fault), std::string::npos) << atlas.Error();
    }
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The art as cooked by the build: every SVG is in the atlas at twice its design size, with its slice borders, and
// the pixels around each sprite repeat its edge. Each page's cooked half is that page halved, pixel for pixel, so
// a screen that takes the half sees what halving at run time would give.
TEST(CookedAtlas, HoldsEverySvgOfTheArt) {
    const auto store = AssetStore::Open(PLUMERIN_COOKED_ASSETS_DIR);
    ASSERT_TRUE(store.Ok()) << store.Error();
    const auto atlas = LoadAtlas(store.Value(), "UI/atlas.json");
    ASSERT_TRUE(atlas.Ok()) << atlas.Error();
    // Filled in page order, because a sprite's page number is used as an index into it below.
    std::vector<Bitmap> pages;
    for (const auto& page : atlas.Value().Pages()) {
        auto image = LoadImage(store.Value(), page.Asset);
        ASSERT_TRUE(image.Ok()) << image.Error();
        ASSERT_EQ(image.Value().Size.x, page.Width);
        ASSERT_EQ(image.Value().Size.y, page.Height);
        const auto half = LoadImage(store.Value(), page.HalfAsset);
        ASSERT_TRUE(half.Ok()) << half.Error();
        const Bitmap expected = HalfSizePremultiplied(image.Value());
        EXPECT_EQ(half.Value().Size, expected.Size) << page.HalfAsset;
        // Compared inside EXPECT_TRUE so that a mismatch prints the page name instead of pixel
        // data.
        EXPECT_TRUE(half.Value().Pixels == expected.Pixels) << page.HalfAsset << " is not its page halved";
        // Moves the bitmap away, so it has to follow the halving and the size checks that read it.
        pages.push_back(std::move(image).Value());
    }
    const fs::path art = PLUMERIN_ART_DIR;
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(art)) {
        if (entry.path().extension() != ".svg") continue;
        ++count;
        const auto relative = entry.path().lexically_relative(art);
        // The sprite name is the path below the art folder without its extension and with forward
        // slashes: icons/coin.svg becomes "icons/coin".
        const auto name = (relative.parent_path() / relative.stem()).generic_string();
        const auto* sprite = atlas.Value().Find(name);
        ASSERT_NE(sprite, nullptr) << name << " is not in the atlas";
        // Part of a pixel takes a whole one: a design width of 30.25 gives 60.5 and so 61. Taking
        // off 0.01 first stops a float error just above 60 from asking for 61.
        EXPECT_EQ(sprite->Rect.Width, static_cast<int>(std::ceil(sprite->DesignWidth * 2 - 0.01f))) << name;
        EXPECT_EQ(sprite->Rect.Height, static_cast<int>(std::ceil(sprite->DesignHeight * 2 - 0.01f))) << name;
        // Compares only whether there are borders, in both directions; their values are not
        // checked.
        const bool sliced = ReadFile(entry.path()).find("data-slice=") != std::string::npos;
        EXPECT_EQ(sliced, !sprite->Slice.IsEmpty()) << name;
        const auto& page = pages[static_cast<std::size_t>(sprite->Page)];
        const auto pixel = [&page](int x, int y) {
            // Four bytes a pixel, row after row. The cast widens y before the multiplication, so
            // the offset is not computed in int.
            const auto at = page.Pixels.begin() + (static_cast<std::ptrdiff_t>(y) * page.Size.x + x) * 4;
            return std::vector<std::uint8_t>(at, at + 4);
        };
        const auto& r = sprite->Rect;
        // Samples one pixel outside the left, right and top edges against its neighbour inside.
        // Without such a repeated rim, smooth scaling would blend in whatever lies next to the
        // sprite on the page.
        EXPECT_EQ(pixel(r.X - 1, r.Y + r.Height / 2), pixel(r.X, r.Y + r.Height / 2)) << name;
        EXPECT_EQ(pixel(r.X + r.Width, r.Y + r.Height - 1), pixel(r.X + r.Width - 1, r.Y + r.Height - 1)) << name;
        EXPECT_EQ(pixel(r.X + r.Width / 2, r.Y - 1), pixel(r.X + r.Width / 2, r.Y)) << name;
    }
    // Each SVG was found above under its own name, so equal counts leave no room for a sprite
    // without a drawing.
    EXPECT_EQ(static_cast<std::size_t>(count), atlas.Value().Sprites().size()) << "the atlas holds only the art";
    EXPECT_TRUE(store.Value().Exists("Fonts/Quicksand-Bold.ttf"));
    EXPECT_TRUE(store.Value().Exists("Fonts/DejaVuSans-Bold.ttf"));
    EXPECT_TRUE(LoadImage(store.Value(), "Icons/app_icon").Ok());
}

TEST(Image, UndecodableBytesNameTheImage) {
    const std::vector<std::uint8_t> bytes{'n', 'o', 't', ' ', 'p', 'n', 'g'};
    // The name is passed along just for the message; the bytes come from memory and no file is
    // opened.
    const auto image = DecodeImage(bytes, "UI/broken.png");
    ASSERT_FALSE(image.Ok());
    EXPECT_TRUE(image.Error().starts_with("image 'UI/broken.png' does not decode")) << image.Error();
}

}  // namespace
}  // namespace plumerin
