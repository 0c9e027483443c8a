/*
 * Compiles and links a vertex and fragment shader pair into a GL program and caches its uniform
 * locations. Build runs Compile for each stage, links the results and hands the program name to a
 * ShaderProgram, whose destructor deletes it. A failure at either step logs the driver's text
 * through InfoLog, frees what was created so far and returns null.
 */
#include "ShaderProgram.h"

#include <algorithm>
#include <vector>

#include "platform/base/Log.h"

namespace engine::gfx {
namespace {
std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
              : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed char, so an object without a log still gives a terminated, empty string.
    std::vector<char> text(static_cast<size_t>(std::max(length, 1)));
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(std::string_view label, GLenum stage, std::string_view source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    // The explicit length is needed because a string_view need not end in a NUL.
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    LogError(std::string(label) + (stage == GL_VERTEX_SHADER ? " vertex" : " fragment") +
             " shader failed to compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}
}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(std::string_view label, std::string_view vertexSource,
                                                    std::string_view fragmentSource) {
    const GLuint vertex = Compile(label, GL_VERTEX_SHADER, vertexSource);
    // A failed vertex stage skips the fragment compile, so only the first error is logged.
    const GLuint fragment = vertex ? Compile(label, GL_FRAGMENT_SHADER, fragmentSource) : 0;
    if (!fragment) {
        if (vertex) glDeleteShader(vertex);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // GL keeps attached shaders alive until the program goes, so these calls only drop our own
    // hold on them.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        LogError(std::string(label) + " shader failed to link: " + InfoLog(program, true));
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

GLint ShaderProgram::Uniform(const std::string& uniformName) {
    auto found = locations_.find(uniformName);
    if (found != locations_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, uniformName.c_str());
    // A -1 result is cached too, so an absent uniform costs one GL query.
    locations_.emplace(uniformName, location);
    return location;
}

}  // namespace engine::gfx
