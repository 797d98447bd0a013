/*
 * Builds a GL program from two source strings and feeds it uniforms. The constructor compiles both
 * stages through Compile, links them and throws with the driver's log when a step fails;
 * afterwards the Set overloads resolve names through Location, which caches them. Set writes to
 * whichever program is current, so Use must come first.
 */
#include "engine/render/shader.h"

#include <glm/gtc/type_ptr.hpp>

#include <stdexcept>

namespace plumerin {
namespace {

std::string InfoLog(GLuint object, bool program) {
    GLint length = 0;
    if (program) {
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    } else {
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    }
    // The reported length counts the terminating null and is 0 when there is no log. The string
    // then still holds one character, which the trimming loop removes to give an empty result.
    std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
    if (program) {
        glGetProgramInfoLog(object, length, nullptr, log.data());
    } else {
        glGetShaderInfoLog(object, length, nullptr, log.data());
    }
    while (!log.empty() && (log.back() == '\0' || log.back() == '\n')) log.pop_back();
    return log;
}

GlName Compile(std::string_view name, GLenum stage, std::string_view defines, std::string_view body) {
    GlName shader{glCreateShader(stage), [](GLuint n) { glDeleteShader(n); }};
    // GLSL ES wants the version directive on the first line, so a body must not carry its own. The
    // defines precede the body so that its #ifdef tests see them, and the newline after them ends
    // the last directive.
    const std::string source = "#version 300 es\n" + std::string(defines) + "\n" + std::string(body);
    const char* text = source.c_str();
    glShaderSource(shader.Get(), 1, &text, nullptr);
    glCompileShader(shader.Get());
    GLint ok = GL_FALSE;
    glGetShaderiv(shader.Get(), GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        throw std::runtime_error("shader " + std::string(name) +
                                 (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                                 " does not compile: " + InfoLog(shader.Get(), false));
    }
    return shader;
}

}  // namespace

ShaderProgram::ShaderProgram(std::string_view name, std::string_view vertex, std::string_view fragment,
                             std::string_view defines)
    : _name(name), _program(glCreateProgram(), [](GLuint n) { glDeleteProgram(n); }) {
    // GL keeps an attached shader alive until its program lets go, so these two need not outlive
    // the constructor.
    const GlName vertexShader = Compile(name, GL_VERTEX_SHADER, defines, vertex);
    const GlName fragmentShader = Compile(name, GL_FRAGMENT_SHADER, defines, fragment);
    glAttachShader(_program.Get(), vertexShader.Get());
    glAttachShader(_program.Get(), fragmentShader.Get());
    glLinkProgram(_program.Get());
    GLint ok = GL_FALSE;
    glGetProgramiv(_program.Get(), GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) throw std::runtime_error("shader " + _name + " does not link: " + InfoLog(_program.Get(), true));
}

GLint ShaderProgram::Location(const char* uniform) {
    const auto found = _locations.find(uniform);
    if (found != _locations.end()) return found->second;
    const GLint location = glGetUniformLocation(_program.Get(), uniform);
    // A name with no active uniform is cached as -1 too, and glUniform calls silently ignore that
    // location.
    _locations.emplace(uniform, location);
    return location;
}

void ShaderProgram::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }
void ShaderProgram::Set(const char* uniform, const glm::vec3& value) {
    glUniform3fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::vec4& value) {
    glUniform4fv(Location(uniform), 1, glm::value_ptr(value));
}
void ShaderProgram::Set(const char* uniform, const glm::mat4& value) {
    // GLM stores matrices by column, as GL expects, hence no transpose.
    glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

}  // namespace plumerin
