// A linked GLSL ES 3.00 program with its uniforms looked up once by name.
#pragma once

#include "engine/render/gl.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <string>
#include <string_view>
#include <unordered_map>

namespace plumerin {

class ShaderProgram {
public:
    // `defines` go after the version line. Throws with `name` and the compiler's log when either stage fails.
    ShaderProgram(std::string_view name, std::string_view vertex, std::string_view fragment,
                  std::string_view defines = {});

    void Use() const { glUseProgram(_program.Get()); }
    void Set(const char* uniform, float value);
    void Set(const char* uniform, int value);
    void Set(const char* uniform, const glm::vec3& value);
    void Set(const char* uniform, const glm::vec4& value);
    void Set(const char* uniform, const glm::mat4& value);

private:
    GLint Location(const char* uniform);

    std::string _name;
    GlName _program;
    std::unordered_map<std::string, GLint> _locations;
};

}  // namespace plumerin
