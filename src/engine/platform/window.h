// The game's window and its OpenGL ES 3.0 context. Events are pumped elsewhere, by the input layer.
#pragma once

#include <glm/vec2.hpp>

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>

struct SDL_Window;

namespace plumerin {

struct WindowOptions {
    std::string Title = "Plumerin";
    // In design pixels; a high-density display gives more framebuffer pixels than this.
    glm::ivec2 Size{540, 960};
    bool Resizable = true;
    bool HighDensity = true;
    // Not shown; with SDL_VIDEODRIVER=offscreen there is GL without any display.
    bool Hidden = false;
    // Samples of the window's own framebuffer; 1 leaves multisampling to render targets.
    int Samples = 1;
    bool VSync = true;
};

// Why a window could not be made, in one line.
class WindowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Window {
public:
    // Throws WindowError when there is no display or no OpenGL ES 3.0 context to be had.
    static std::unique_ptr<Window> Create(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    glm::ivec2 Size() const;
    glm::ivec2 DrawableSize() const;
    // What the driver reports, such as "OpenGL ES 3.2 Mesa ...".
    const std::string& GlVersion() const { return _glVersion; }

    void SetTitle(const std::string& title);
    // Straight-alpha RGBA8, top row first.
    void SetIcon(std::span<const std::uint8_t> rgba, int width, int height);
    // For windows no one can drag: offscreen, or tests.
    void Resize(int width, int height);
    void MakeCurrent();
    void Present();

    SDL_Window* SdlWindow() const { return _window; }

private:
    Window(SDL_Window* window, void* context, std::string glVersion);

    SDL_Window* _window;
    void* _context;
    std::string _glVersion;
};

}  // namespace plumerin
