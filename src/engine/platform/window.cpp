/*
 * Opens an SDL window with an OpenGL ES context and wraps both in a Window that owns them. Create
 * runs in a fixed order: video subsystem, GL driver, attributes, window, context, version check. A
 * failing step undoes the window, context and subsystem hold taken so far and throws WindowError.
 * The remaining methods pass straight through to SDL with the stored handles.
 */
#include "engine/platform/window.h"

#include <GLES3/gl3.h>
#include <SDL2/SDL.h>

#include <cstdio>

namespace plumerin {
namespace {

// SDL keeps only its latest error, so build this text before any cleanup call that could replace
// it.
std::string SdlError(const std::string& what) { return what + ": " + SDL_GetError(); }

// SDL reads these attributes when it creates the window and context, so they must be set before
// both. The reset drops values left from an earlier window.
void RequestEs3(const WindowOptions& options) {
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Samples of 4 asks for one multisample buffer with 4 samples; 1 or less asks for none.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, options.Samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, options.Samples > 1 ? options.Samples : 0);
}

Uint32 Flags(const WindowOptions& options) {
    Uint32 flags = SDL_WINDOW_OPENGL;
    if (options.Resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (options.HighDensity) flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.Hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    return flags;
}

// "OpenGL ES 3.2 Mesa" names its version after the prefix; anything older than 3.0 cannot run the renderer.
bool IsEs3OrLater(const std::string& version) {
    int major = 0;
    int minor = 0;
    // Both numbers must be read: "OpenGL ES 3.2 Mesa" gives 3 and 2 and passes, "OpenGL ES 2.0"
    // fails on the major number, and a desktop "4.6" or an empty text does not match at all.
    return std::sscanf(version.c_str(), "OpenGL ES %d.%d", &major, &minor) == 2 && major >= 3;
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowOptions& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw WindowError(SdlError("no video display"));
    // Holds the GL driver loaded for the rest of the process (never unloaded): closing the last window would
    // otherwise unload it, and its own allocations would then read as leaks.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        const std::string error = SdlError("no OpenGL ES driver");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(error);
    }
    RequestEs3(options);
    SDL_Window* window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.Size.x, options.Size.y, Flags(options));
    if (window == nullptr) {
        const std::string error = SdlError("cannot open a window with OpenGL ES 3.0");
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(error);
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    // Undoes the steps in reverse order and always throws, so the code after a call to it can rely
    // on the check having passed. The SDL error is built as its argument, before the cleanup runs.
    const auto fail = [&](const std::string& error) {
        if (context != nullptr) SDL_GL_DeleteContext(context);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw WindowError(error);
    };
    if (context == nullptr) fail(SdlError("no OpenGL ES 3.0 context"));
    // glGetString needs a current context, which SDL_GL_CreateContext has just made. A null answer
    // becomes an empty text and fails the version check.
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const std::string glVersion = version != nullptr ? version : "";
    if (!IsEs3OrLater(glVersion)) fail("OpenGL ES 3.0 needed, the driver gives \"" + glVersion + "\"");
    // The interval belongs to the current context. A driver that refuses it does not keep the
    // window from opening.
    SDL_GL_SetSwapInterval(options.VSync ? 1 : 0);
    // The constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Window>(new Window(window, context, glVersion));
}

Window::Window(SDL_Window* window, void* context, std::string glVersion)
    : _window(window), _context(context), _glVersion(std::move(glVersion)) {}

Window::~Window() {
    // The context goes before the window it was made for.
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    // The video subsystem and the GL driver stay up until the process ends (see Create).
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{0};
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

// In framebuffer pixels, the measure GL viewports use. At a display scale of 2 with HighDensity
// on, a 540x960 window gives 1080x1920 here while Size still gives 540x960.
glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size{0};
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(_window, title.c_str()); }

void Window::SetIcon(std::span<const std::uint8_t> rgba, int width, int height) {
    // The sides are widened before multiplying so that large ones do not overflow int. A 64x64
    // icon needs exactly 16384 bytes.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        throw std::invalid_argument("window icon of " + std::to_string(width) + "x" + std::to_string(height) +
                                    " given " + std::to_string(rgba.size()) + " bytes");
    }
    // SDL only reads the pixels while the call lasts.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (surface == nullptr) throw std::runtime_error(SdlError("window icon"));
    // SDL makes its own copy of the icon, so the surface can be freed right after. Freeing it
    // leaves the caller's pixels alone, since the surface only borrowed them.
    SDL_SetWindowIcon(_window, surface);
    SDL_FreeSurface(surface);
}

void Window::Resize(int width, int height) { SDL_SetWindowSize(_window, width, height); }

// GL calls go to the thread's current context, so with several windows this must come before
// drawing to another one.
void Window::MakeCurrent() { SDL_GL_MakeCurrent(_window, _context); }

// With VSync on, this may wait for the display's next refresh.
void Window::Present() { SDL_GL_SwapWindow(_window); }

}  // namespace plumerin
