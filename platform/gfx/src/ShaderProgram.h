#pragma once
#include <GLES3/gl3.h>

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::gfx {

// A linked GLSL ES 3.00 program with cached uniform locations. Move-only; deletes the program.
class ShaderProgram {
public:
    // Null with the compiler's log when a stage fails to compile or link.
    static std::unique_ptr<ShaderProgram> Build(std::string_view label, std::string_view vertexSource,
                                                std::string_view fragmentSource);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    GLuint name() const { return program_; }
    GLint Uniform(const std::string& uniformName);  // -1 when the program has no such active uniform
    void Use() const { glUseProgram(program_); }

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLuint program_;
    std::unordered_map<std::string, GLint> locations_;
};

}  // namespace engine::gfx
