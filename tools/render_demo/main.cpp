// Draws a sample board to PNG files, or measures frame times on the machine's GL.
#include "bench.h"
#include "board_scene.h"

#include "engine/platform/image_file.h"
#include "engine/platform/window.h"
#include "engine/render/render_target.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace plumerin {
namespace {

// Has to match designWidth in BoardScene::SubmitOverlay, which sets the same scale again after the
// sparkles.
constexpr float DesignWidth = 540.0f;

glm::ivec2 ParseSize(const std::string& text) {
    int width = 0;
    int height = 0;
    char separator = 0;
    // All three conversions must succeed, so "540x" stops at two and is refused. Zero is refused
    // too, since MakeCamera divides by the height and then by the aspect.
    if (std::sscanf(text.c_str(), "%d%c%d", &width, &separator, &height) != 3 || separator != 'x' || width <= 0 ||
        height <= 0) {
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT such as 540x960, got \"" + text + "\"");
    }
    return {width, height};
}

// The camera, the renderer and the overlay scale all take the target's size, not the window's.
// Resolve must follow End, because Shoot reads the pixels back straight afterwards.
void DrawFrame(FrameRenderer& renderer, BoardScene& scene, const RenderTarget& target) {
    target.Bind();
    const Camera camera = scene.MakeCamera(target.Size());
    renderer.Begin(camera, target.Size(), static_cast<float>(target.Size().x) / DesignWidth);
    scene.Submit(renderer, camera, target.Size());
    renderer.End();
    target.Resolve();
}

int Shoot(glm::ivec2 size, int samples, bool full, const std::string& out) {
    // The full board has three rings, so 37 cells with 12 tiles each make 444 board tiles.
    BoardScene scene(full ? 3 : 2);
    if (full) scene.FillEveryCell(12);
    FrameRenderer renderer;
    const RenderTarget target({size, ColorFormat::Rgb8, samples});
    DrawFrame(renderer, scene, target);
    SavePng(target.ReadPixels(), out);
    // Prints the sample count the target reports, not the one requested.
    std::printf("wrote %s (%dx%d, %d samples, %d draw calls)\n", out.c_str(), size.x, size.y, target.Samples(),
                renderer.Stats().DrawCalls);
    return 0;
}

}  // namespace
}  // namespace plumerin

int main(int argc, char** argv) {
    CLI::App app{"Draws a sample board with the renderer."};
    std::string sizeText = "540x960";
    std::string out;
    bool bench = false;
    plumerin::BenchOptions benchOptions;
    int samples = 4;
    bool full = false;
    app.add_option("--size", sizeText, "picture size, WIDTHxHEIGHT");
    app.add_option("--out", out, "PNG file to write");
    app.add_option("--samples", samples, "multisampling of the picture")->check(CLI::Range(1, 16));
    app.add_flag("--full", full, "the measured board: every cell of the larger board piled 12 high");
    app.add_flag("--bench", bench, "measure frame times, straight into the window and through targets");
    app.add_option("--frames", benchOptions.Frames, "frames per measurement")->check(CLI::PositiveNumber);
    app.add_flag("--stages", benchOptions.Stages, "also time each step of a frame, waiting for the driver between");
    CLI11_PARSE(app, argc, argv);
    // Wrong usage returns 2, while failures caught below return 1.
    if (!bench && out.empty()) {
        std::fprintf(stderr, "render_demo: give --out FILE or --bench\n");
        return 2;
    }
    // Without a display there is still GL through the offscreen driver.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        // The final 0 keeps a driver the user has already chosen. This has to happen before
        // Window::Create, when SDL picks its driver.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
    }
    try {
        const glm::ivec2 size = plumerin::ParseSize(sizeText);
        // The window stays 540x960 whatever --size says, because the picture is drawn into its own
        // target. It is created before Shoot and outlives the scene and renderer there.
        auto window = plumerin::Window::Create({"render_demo", {540, 960}, false, false, true, 1, false});
        return bench ? plumerin::RunBench(*window, benchOptions) : plumerin::Shoot(size, samples, full, out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "render_demo: %s\n", error.what());
        return 1;
    }
}
