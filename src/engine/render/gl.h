// The OpenGL ES 3.0 entry points, and ownership of GL object names.
#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace plumerin {

// Owns one GL object name and deletes it with the matching call; move-only.
class GlName {
public:
    using Deleter = void (*)(GLuint);

    GlName() = default;
    GlName(GLuint name, Deleter deleter) : _name(name), _deleter(deleter) {}
    GlName(GlName&& other) noexcept
        : _name(std::exchange(other._name, 0)), _deleter(std::exchange(other._deleter, nullptr)) {}
    GlName& operator=(GlName&& other) noexcept {
        if (this != &other) {
            Reset();
            _name = std::exchange(other._name, 0);
            _deleter = std::exchange(other._deleter, nullptr);
        }
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;
    ~GlName() { Reset(); }

    GLuint Get() const { return _name; }
    explicit operator bool() const { return _name != 0; }

private:
    void Reset() {
        if (_name != 0 && _deleter != nullptr) _deleter(_name);
        _name = 0;
    }

    GLuint _name = 0;
    Deleter _deleter = nullptr;
};

GlName MakeBuffer();
GlName MakeVertexArray();
GlName MakeTexture();
GlName MakeFramebuffer();
GlName MakeRenderbuffer();

}  // namespace plumerin
