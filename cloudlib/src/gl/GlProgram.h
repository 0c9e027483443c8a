#pragma once
// A linked GLSL ES 3.0 program with its uniform locations looked up once each.
#include <GLES3/gl3.h>

#include <string>
#include <unordered_map>

namespace cloudlib {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // Compiles and links; on failure returns false with the compiler's log in `log`.
    bool Build(const std::string& vertexSource, const std::string& fragmentSource, std::string& log);

    GLuint id() const { return program_; }
    GLint Uniform(const char* name);

    void SetInt(const char* name, int v) { glUniform1i(Uniform(name), v); }
    void SetFloat(const char* name, float v) { glUniform1f(Uniform(name), v); }
    void SetVec2i(const char* name, int x, int y) { glUniform2i(Uniform(name), x, y); }
    void SetVec3(const char* name, const float* v) { glUniform3fv(Uniform(name), 1, v); }
    // Row-major 4x4 matrix (element (r, c) at 4r + c), as the parameter record stores them.
    void SetRowMajorMatrix(const char* name, const float* m) {
        glUniformMatrix4fv(Uniform(name), 1, GL_TRUE, m);
    }

private:
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace cloudlib
