// Draws a sample board to PNG files, or measures frame times with and without multisampling.
#include "board_scene.h"

#include "engine/platform/image_file.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace plumerin {
namespace {

constexpr float DesignWidth = 540.0f;

glm::ivec2 ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    if (std::sscanf(text.c_str(), "%d%c%d", &width, &separator, &height) != 3 || separator != 'x' || width <= 0 ||
        height <= 0) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT such as 540x960, got \"" + text + "\"");
    }
    return {width, height};
}

void DrawFrame(FrameRenderer& renderer, BoardScene& scene, const RenderTarget& target) {
    target.Bind();
    const Camera camera = scene.MakeCamera(target.Size());
    renderer.Begin(camera, target.Size(), static_cast<float>(target.Size().x) / DesignWidth);
    scene.Submit(renderer, camera, target.Size());
    renderer.End();
    target.Resolve();
}

int Shoot(glm::ivec2 size, int samples, const std::string& out) {
    BoardScene scene(2);
    FrameRenderer renderer;
    const RenderTarget target({size, ColorFormat::Rgb8, samples});
    DrawFrame(renderer, scene, target);
    SavePng(target.ReadPixels(), out);
    std::printf("wrote %s (%dx%d, %d samples, %d draw calls)\n", out.c_str(), size.x, size.y, target.Samples(),
                renderer.Stats().DrawCalls);
    return 0;
}

// Sky, 444 instanced tiles and 40 blended quads, resolved and copied to the window as a real frame would be.
double BenchFrame(FrameRenderer& renderer, BoardScene& scene, const RenderTarget& target, Window& window) {
    const auto start = std::chrono::steady_clock::now();
    target.Bind();
    const Camera camera = scene.MakeCamera(target.Size());
    renderer.Begin(camera, target.Size());
    renderer.SetSky(SkyGradient::Level());
    renderer.DrawInstanced(*scene.TileMesh(), scene.Tiles());
    scene.SubmitBlendedQuads(renderer.Overlay(), 40);
    renderer.End();
    target.Resolve();
    target.BlitTo(0, window.DrawableSize());
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

int Bench(Window& window, int frames) {
    const glm::ivec2 size{540, 960};
    BoardScene scene(3);
    scene.FillEveryCell(12);
    FrameRenderer renderer;
    struct Setup {
        const char* Name;
        RenderTarget Target;
        double Total = 0.0;
    };
    std::vector<Setup> setups;
    setups.push_back({"RGB8, no MSAA", RenderTarget({size, ColorFormat::Rgb8, 1})});
    setups.push_back({"RGB8, 4x MSAA", RenderTarget({size, ColorFormat::Rgb8, 4})});
    setups.push_back({"RGBA8, no MSAA", RenderTarget({size, ColorFormat::Rgba8, 1})});
    setups.push_back({"RGBA8, 4x MSAA", RenderTarget({size, ColorFormat::Rgba8, 4})});
    // Warm all up, then take turns in short runs so that each sees the same machine load.
    for (auto& setup : setups) {
        for (int i = 0; i < 10; ++i) BenchFrame(renderer, scene, setup.Target, window);
    }
    const int runs = (frames + 9) / 10 * 10;
    for (int done = 0; done < runs; done += 10) {
        for (auto& setup : setups) {
            for (int i = 0; i < 10; ++i) setup.Total += BenchFrame(renderer, scene, setup.Target, window);
        }
    }
    std::printf("%s\n%zu tiles, 40 blended quads, sky, 540x960, %d frames each\n", window.GlVersion().c_str(),
                scene.TileCount(), runs);
    for (const auto& setup : setups) std::printf("%s: %.2f ms per frame\n", setup.Name, setup.Total / runs);
    return 0;
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    CLI::App app{"Draws a sample board with the renderer."};
    std::string sizeText = "540x960";
    std::string out;
    bool bench = false;
    int frames = 200;
    int samples = 4;
    app.add_option("--size", sizeText, "picture size, WIDTHxHEIGHT");
    app.add_option("--out", out, "PNG file to write");
    app.add_option("--samples", samples, "multisampling of the picture")->check(CLI::Range(1, 16));
    app.add_flag("--bench", bench, "measure frame times with and without 4x MSAA");
    app.add_option("--frames", frames, "frames per measurement")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    if (!bench && out.empty()) {
        std::fprintf(stderr, "render_demo: give --out FILE or --bench\n");
        return 2;
    }
    // Without a display there is still GL through the offscreen driver.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    try {
        const glm::ivec2 size = plumerin::ParseSize(sizeText);
        auto window = plumerin::Window::Create({"render_demo", {540, 960}, false, false, true, 1, false});
        return bench ? plumerin::Bench(*window, frames) : plumerin::Shoot(size, samples, out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_demo: %s\n", error.what());
        return 1;
    }
}
