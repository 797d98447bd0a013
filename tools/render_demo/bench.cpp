/*
 * Draws the same board scene along several ways to the window and prints the median time of each.
 * RunBench warms every way up, then goes round them in short turns; BenchFrame times one frame and
 * Record files its times under the way. With stages asked for, a second pass waits for the driver
 * between steps, and its frames are kept apart from the totals. All of it needs the window's GL
 * context to be current.
 */
#include "bench.h"

#include "board_scene.h"

#include "engine/render/render_target.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace plumerin {
namespace {

using Clock = std::chrono::steady_clock;

// Frames drawn in a row before the next way has its go, and also the number of warm-up frames for
// each way.
constexpr int Turn = 10;
constexpr int BlendedQuads = 40;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// One way to the window: straight into it, or through a target that is resolved or copied.
struct Way {
    const char* Name;
    // Empty when the frame is drawn straight into the window.
    std::optional<RenderTarget> Target;
    std::vector<double> Totals{};
    // Submitting (on software GL this is the vertex work), drawing, and putting the frame into the window.
    std::vector<double> Steps[3]{};
};

// One frame's times in milliseconds, with the steps in the same order as in Way.
struct FrameTimes {
    double Total = 0.0;
    double Steps[3] = {0.0, 0.0, 0.0};
};

// Sky, the tiles and blended quads, ended as a real frame would be: in the window, finished.
FrameTimes BenchFrame(FrameRenderer& renderer, BoardScene& scene, const Way& way, Window& window, bool stages) {
    const glm::ivec2 windowSize = window.DrawableSize();
    const glm::ivec2 size = way.Target ? way.Target->Size() : windowSize;
    const auto start = Clock::now();
    if (way.Target) {
        way.Target->Bind();
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Camera camera = scene.MakeCamera(size);
    renderer.Begin(camera, size);
    renderer.SetSky(SkyGradient::Level());
    renderer.DrawInstanced(*scene.TileMesh(), scene.Tiles());
    scene.SubmitBlendedQuads(renderer.Overlay(), BlendedQuads);
    renderer.End();
    const auto submitted = Clock::now();
    // Waits until the drawing is done, so that its time doesn't slip into the step to the window.
    // Without stages the split between steps means little, and Record drops it.
    if (stages) glFinish();
    const auto drawn = Clock::now();
    if (way.Target) way.Target->Present(0, windowSize);
    // GL may only have queued the commands so far; without this wait the total could leave out
    // much of the work.
    glFinish();
    const auto end = Clock::now();
    return {Milliseconds(start, end),
            {Milliseconds(start, submitted), Milliseconds(submitted, drawn), Milliseconds(drawn, end)}};
}

// Takes its own copy because nth_element reorders it. An even count gives the upper of the two
// middle values: 1, 2, 3, 4 gives 3. An empty list gives 0.
double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::string LoadAverage() {
    double load[3] = {0.0, 0.0, 0.0};
    if (getloadavg(load, 3) != 3) return "unknown";
    char text[64];
    std::snprintf(text, sizeof text, "%.2f %.2f %.2f", load[0], load[1], load[2]);
    return text;
}

void PrintDriver(const Window& window) {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("%s, %s\n", window.GlVersion().c_str(), renderer != nullptr ? renderer : "unknown renderer");
    std::printf("%u hardware threads, LP_NUM_THREADS %s, load average %s\n", std::thread::hardware_concurrency(),
                threads != nullptr ? threads : "unset", LoadAverage().c_str());
}

// Each target has the window's size, so the ways differ only in format, samples and the step to
// the window.
std::vector<Way> MakeWays(glm::ivec2 size) {
    std::vector<Way> ways;
    ways.push_back({"window, no MSAA", std::nullopt});
    ways.push_back({"RGB8, no MSAA", RenderTarget({size, ColorFormat::Rgb8, 1})});
    ways.push_back({"RGB8, 4x MSAA", RenderTarget({size, ColorFormat::Rgb8, 4})});
    ways.push_back({"RGBA8, no MSAA", RenderTarget({size, ColorFormat::Rgba8, 1})});
    ways.push_back({"RGBA8, 4x MSAA", RenderTarget({size, ColorFormat::Rgba8, 4})});
    return ways;
}

void Record(Way& way, const FrameTimes& times, bool stages) {
    if (!stages) {
        way.Totals.push_back(times.Total);
        return;
    }
    for (int step = 0; step < 3; ++step) way.Steps[step].push_back(times.Steps[step]);
}

}  // namespace

int RunBench(Window& window, const BenchOptions& options) {
    const glm::ivec2 size = window.DrawableSize();
    BoardScene scene(3);
    scene.FillEveryCell(12);
    FrameRenderer renderer;
    auto ways = MakeWays(size);
    PrintDriver(window);
    for (auto& way : ways) {
        // These times are thrown away, so first-use costs stay out of the medians.
        for (int i = 0; i < Turn; ++i) BenchFrame(renderer, scene, way, window, false);
    }
    // Rounds up to whole turns: 200 frames make 20 turns, 205 make 21 and so 210 frames, which is
    // the number printed below.
    const int turns = (options.Frames + Turn - 1) / Turn;
    // Pass 0 fills the totals without extra waits. Pass 1 runs only for stages and fills the
    // steps, so its waiting can't lengthen the totals.
    for (int pass = 0; pass < (options.Stages ? 2 : 1); ++pass) {
        for (int turn = 0; turn < turns; ++turn) {
            for (auto& way : ways) {
                for (int i = 0; i < Turn; ++i)
                    Record(way, BenchFrame(renderer, scene, way, window, pass == 1), pass == 1);
            }
        }
    }
    std::printf("%zu tiles, %d blended quads, sky, %dx%d, %d frames each, medians\n", scene.TileCount(), BlendedQuads,
                size.x, size.y, turns * Turn);
    for (const auto& way : ways) {
        std::printf("%s: %.2f ms per frame", way.Name, Median(way.Totals));
        if (options.Stages) {
            std::printf(" (waiting at each step: submit %.2f, draw %.2f, to the window %.2f)", Median(way.Steps[0]),
                        Median(way.Steps[1]), Median(way.Steps[2]));
        }
        std::printf("\n");
    }
    // To be compared with the load printed at the start: a large change means the machine was busy
    // with other work or that the bench itself loaded it.
    std::printf("load average after: %s\n", LoadAverage().c_str());
    return 0;
}

}  // namespace plumerin
