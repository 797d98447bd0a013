// Renders sample labels with the typesetter into a PNG, at 1x and 2x density, by blitting its quads on the CPU.
// Usage: text_preview OUT.png [PRIMARY_FONT FALLBACK_FONT]
#include "engine/gui/text/pixel_index.h"
#include "engine/gui/text/typesetter.h"
#include "engine/platform/image_file.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace plumerin {
namespace {

constexpr glm::u8vec4 Ink{0x2B, 0x23, 0x50, 255};
constexpr glm::u8vec4 Cream{0xFF, 0xF6, 0xE5, 255};
// Size of one panel in design pixels, before density. Run sizes the canvas from it, and DrawPanel
// places cards and labels inside it by hand, so changing it means checking those coordinates too.
constexpr glm::vec2 Panel{360.0f, 420.0f};

// Throws if the file can't be opened, which main turns into exit code 1; an empty file yields an
// empty vector.
std::vector<std::byte> ReadFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    // istreambuf_iterator reads raw bytes, where istream_iterator would skip whitespace. The extra
    // parentheses keep this from being parsed as a function declaration.
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::byte> result(bytes.size());
    std::transform(bytes.begin(), bytes.end(), result.begin(), [](char c) { return static_cast<std::byte>(c); });
    return result;
}

// Takes 0xRRGGBB and gives an opaque colour. The casts keep the low eight bits: for 0x7F9BF0, rgb
// >> 8 is 0x7F9B, which narrows to 0x9B.
glm::u8vec4 Hex(unsigned rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb),
            255};
}

// An opaque image in physical pixels with channels from 0 to 1. Drawing composes over what is
// already there, so call order is layer order.
class Canvas {
public:
    Canvas(int width, int height) : _width(width), _height(height), _pixels(PixelIndex(0, height, width)) {}

    // Source-over with unpremultiplied colour: alpha 0.25 keeps three quarters of the old pixel.
    // The result's alpha is forced to 1. Pixels outside the canvas are dropped, so callers may
    // draw past its edges.
    void Blend(int x, int y, glm::vec4 color) {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return;
        auto& pixel = _pixels[PixelIndex(x, y, _width)];
        pixel = glm::vec4(glm::vec3(color) * color.a + glm::vec3(pixel) * (1.0f - color.a), 1.0f);
    }

    // A rounded rectangle in pixels, its edge smoothed over one pixel; `bottom` blends a vertical gradient.
    void RoundRect(glm::vec2 min, glm::vec2 max, float radius, glm::u8vec4 top, glm::u8vec4 bottom) {
        for (int y = static_cast<int>(min.y); y < static_cast<int>(std::ceil(max.y)); ++y) {
            // The lower bound of 1 avoids dividing by zero when the rectangle has no height.
            const float t = (static_cast<float>(y) - min.y) / std::max(1.0f, max.y - min.y);
            const glm::vec4 color = glm::mix(glm::vec4(top), glm::vec4(bottom), t) / 255.0f;
            for (int x = static_cast<int>(min.x); x < static_cast<int>(std::ceil(max.x)); ++x) {
                // Distance is measured at the pixel's centre. With radius 0 and whole-pixel sides,
                // the outermost pixels lie 0.5 inside, get an edge of 1 and stay crisp.
                const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                // Signed distance to the rounded box, negative inside.
                const glm::vec2 q = glm::abs(p - (min + max) / 2.0f) - ((max - min) / 2.0f - radius);
                const float distance = glm::length(glm::max(q, 0.0f)) + std::min(std::max(q.x, q.y), 0.0f) - radius;
                // A centre exactly on the outline gets half coverage; half a pixel further in it
                // is full, half a pixel out it is zero.
                const float edge = std::clamp(0.5f - distance, 0.0f, 1.0f);
                Blend(x, y, {glm::vec3(color), color.a * edge});
            }
        }
    }

    // Draws quads laid out at `density`, placed at `origin` (design pixels). Quads sit on whole pixels,
    // so nearest sampling reads exactly what a GPU's filtered lookup would.
    void Draw(const TextBlock& block, const GlyphAtlas& atlas, glm::vec2 origin, float density) {
        for (const auto& quad : block.Quads) {
            const auto& page = atlas.Pages()[static_cast<std::size_t>(quad.Page)];
            // Origin and corner are added and scaled before rounding, so the corner lands on the
            // same pixel grid the loops walk.
            const glm::ivec2 min = glm::round((origin + quad.Min) * density);
            const glm::ivec2 max = glm::round((origin + quad.Max) * density);
            const glm::vec4 color = glm::vec4(quad.Color) / 255.0f;
            for (int y = min.y; y < max.y; ++y) {
                for (int x = min.x; x < max.x; ++x) {
                    // The half-pixel offset aims at texel centres. For a quad 8 pixels wide over 8
                    // texels, the first column gives t = 0.0625, which is half a texel in and
                    // truncates to the first texel. An empty quad never reaches this division.
                    const glm::vec2 t = (glm::vec2(x - min.x, y - min.y) + 0.5f) / glm::vec2(max - min);
                    const glm::ivec2 texel = glm::mix(quad.UvMin, quad.UvMax, t) * glm::vec2(page.Width, page.Height);
                    // The page holds one coverage byte per texel; the colour comes from the quad,
                    // and its alpha is scaled by that coverage.
                    const float coverage = page.Pixels[PixelIndex(texel.x, texel.y, page.Width)] / 255.0f;
                    Blend(x, y, {glm::vec3(color), color.a * coverage});
                }
            }
        }
    }

    // Copies a region within this canvas, repeating each pixel scale times both ways by integer
    // division. Unlike Blend it checks no bounds, so both regions must lie inside the canvas; they
    // must not overlap either, or it would read pixels it has already written.
    void Magnify(glm::ivec2 from, glm::ivec2 size, glm::ivec2 to, int scale) {
        for (int y = 0; y < size.y * scale; ++y) {
            for (int x = 0; x < size.x * scale; ++x) {
                const auto source = PixelIndex(from.x + x / scale, from.y + y / scale, _width);
                _pixels[PixelIndex(to.x + x, to.y + y, _width)] = _pixels[source];
            }
        }
    }

    // Writes RGBA bytes, four per pixel, with alpha fixed at 255. Clamping comes before rounding
    // so that no channel can wrap when narrowed to a byte.
    void Save(const std::string& path) const {
        Bitmap image{{_width, _height}, {}};
        image.Pixels.reserve(_pixels.size() * 4);
        for (const auto& pixel : _pixels) {
            for (int channel = 0; channel < 3; ++channel) {
                image.Pixels.push_back(
                    static_cast<std::uint8_t>(std::lround(std::clamp(pixel[channel], 0.0f, 1.0f) * 255)));
            }
            image.Pixels.push_back(255);
        }
        SavePng(image, path);
    }

private:
    int _width;
    int _height;
    std::vector<glm::vec4> _pixels;
};

// Position is relative to the panel's corner; it and Box are in design pixels, so one list serves
// both densities.
struct Sample {
    glm::vec2 Position;
    glm::vec2 Box;
    std::string Text;
    TextStyle Style;
};

// Styles are derived by copying, so a change to title reaches the later ones unless they override
// it, and statement order matters. The same long text appears in boxes 60 and 30 high, so the
// printed size, line count and ellipsis can be compared.
std::vector<Sample> Samples(const std::vector<FontId>& fonts) {
    TextStyle title;
    title.Fonts = fonts;
    title.Size = 44.0f;
    title.OutlineWidth = 3.0f;
    title.OutlineColor = Ink;
    title.Shadow = {{0.0f, 3.0f}, 1.5f, {Ink.r, Ink.g, Ink.b, 110}};
    TextStyle onCream = title;
    onCream.Size = 22.0f;
    onCream.Color = Ink;
    onCream.OutlineWidth = 0.0f;
    onCream.Shadow = {};
    TextStyle onColour = title;
    onColour.Size = 24.0f;
    onColour.OutlineWidth = 2.0f;
    onColour.Shadow.Offset = {0.0f, 2.0f};
    TextStyle shrink = onCream;
    shrink.Size = 30.0f;
    TextStyle counter = onColour;
    counter.Align = HorizontalAlign::Left;
    return {
        {{20, 16}, {320, 60}, "Level 24", title},
        {{40, 100}, {280, 36}, "Next life in <mspace=0.58em>12:40</mspace>", onCream},
        {{60, 156}, {240, 60}, "Collect all the golden acorns before the timer runs out", shrink},
        {{60, 236}, {240, 30}, "Collect all the golden acorns before the timer runs out", shrink},
        {{40, 296}, {280, 40}, "Привет, мир · Γειά σου", onColour},
        {{40, 350}, {130, 40}, "<mspace=0.6em>1,250</mspace>", counter},
        {{190, 350}, {130, 40}, "<color=#FFE066>+</color><mspace=0.6em>1,111</mspace>", counter},
    };
}

// Paints back to front: background, cards, then each label's frame and text. Cards are placed
// separately from the samples, so moving a label may mean moving its card.
void DrawPanel(Canvas& canvas, Typesetter& typesetter, const std::vector<FontId>& fonts, glm::vec2 at, float density) {
    // Maps panel coordinates to canvas pixels: with at = (180, 0) and density 2, (24, 88) becomes
    // (408, 176). Radii don't pass through it and are multiplied by density separately.
    const auto d = [&](glm::vec2 v) { return (at + v) * density; };
    canvas.RoundRect(d({0, 0}), d(Panel), 0.0f, Hex(0x7F9BF0), Hex(0xC9B6F2));
    canvas.RoundRect(d({24, 88}), d({336, 280}), 18.0f * density, Cream, Cream);
    canvas.RoundRect(d({40, 292}), d({320, 340}), 16.0f * density, Hex(0x7B5CE0), Hex(0x6A4BD0));
    for (const auto& sample : Samples(fonts)) {
        // A faint frame shows the box each label must stay inside.
        canvas.RoundRect(d(sample.Position), d(sample.Position + sample.Box), 0.0f, {255, 0, 128, 28},
                         {255, 0, 128, 28});
        const auto block = typesetter.Layout(sample.Text, sample.Style, sample.Box, density);
        // Draw scales by density itself, so the origin stays in design pixels here; passing it
        // through d would scale it twice.
        canvas.Draw(block, typesetter.Atlas(), at + sample.Position, density);
        std::printf("%.0fx %-60s size %.1f lines %d%s\n", density, sample.Text.c_str(), block.Size, block.Lines,
                    block.Truncated ? " (ellipsis)" : "");
    }
}

int Run(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: text_preview OUT.png [PRIMARY_FONT FALLBACK_FONT]\n");
        return 2;
    }
    const std::string primary = argc == 4 ? argv[2] : "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
    const std::string fallback = argc == 4 ? argv[3] : "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    Typesetter typesetter;
    // Braces evaluate left to right, so the primary font is added first and comes first in every
    // style's list.
    const std::vector<FontId> fonts{typesetter.AddFont(primary, ReadFile(primary)),
                                    typesetter.AddFont(fallback, ReadFile(fallback))};
    // 1080 by 840 pixels: the 1x panel is 360 wide and the 2x panel 720 wide and 840 high.
    Canvas canvas(static_cast<int>(Panel.x * 3), static_cast<int>(Panel.y * 2));
    DrawPanel(canvas, typesetter, fonts, {0, 0}, 1.0f);
    // The offset is halved because it gets multiplied by the density: 180 * 2 = 360, the 1x
    // panel's right edge.
    DrawPanel(canvas, typesetter, fonts, {Panel.x / 2.0f, 0}, 2.0f);
    // Below the 1x panel, a piece of it again at four times the size, to judge edges pixel by pixel.
    canvas.Magnify({88, 18}, {Panel.x / 4.0f, Panel.y / 4.0f}, {0, Panel.y}, 4);
    canvas.Save(argv[1]);
    std::printf("atlas pages: %zu\n", typesetter.Atlas().Pages().size());
    return 0;
}

}  // namespace
}  // namespace plumerin

// Exit codes: 0 on success, 1 for a reported exception, 2 for wrong usage.
int main(int argc, char** argv) {
    try {
        return plumerin::Run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "text_preview: %s\n", error.what());
        return 1;
    }
}
