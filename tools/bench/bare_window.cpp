// The yardstick beside the game: an SDL window with an OpenGL ES 3 context that only clears, at 60 frames a
// second. It prints the monotonic time of its first shown frame and runs until it is told to stop.
#include <GLES3/gl3.h>
#include <SDL.h>

#include <chrono>
#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    SDL_GLContext context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (context == nullptr) {
        std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetSwapInterval(1);
    bool first = true;
    for (bool running = true; running;) {
        const Uint64 start = SDL_GetTicks64();
        SDL_Event event;
        while (SDL_PollEvent(&event)) running = running && event.type != SDL_QUIT;
        glClearColor(0.55F, 0.78F, 0.92F, 1.0F);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        SDL_GL_SwapWindow(window);
        if (first) {
            glFinish();
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("first-frame %lld\n",
                        static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            first = false;
        }
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
