/*
 * Compiles a vertex and a fragment source, links them into one GL program and looks up its
 * uniforms. The first step of Build to fail puts its log into the caller's string and leaves no
 * shader or program object behind. The setters act on whichever program is current, so
 * glUseProgram must come before them.
 */
#include "GlProgram.h"

#include <vector>

namespace cloudlib {
namespace {

std::string ShaderLog(GLuint shader) {
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // GL counts the terminating zero in the length; at least one char keeps data() a valid empty
    // string when there is no log.
    std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, GLsizei(text.size()), nullptr, text.data());
    return text.data();
}

GLuint Compile(GLenum stage, const std::string& source, std::string& log) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    log = ShaderLog(shader);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::Build(const std::string& vertexSource, const std::string& fragmentSource, std::string& log) {
    const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vertex) return false;
    const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fragment) {
        glDeleteShader(vertex);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vertex);
    glAttachShader(program_, fragment);
    glLinkProgram(program_);
    // An attached shader is only marked for deletion here; it goes when the program does.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok) return true;
    GLint length = 0;
    glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> text(size_t(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(program_, GLsizei(text.size()), nullptr, text.data());
    log = text.data();
    glDeleteProgram(program_);
    program_ = 0;
    return false;
}

GLint GlProgram::Uniform(const char* name) {
    auto found = uniforms_.find(name);
    if (found != uniforms_.end()) return found->second;
    const GLint location = glGetUniformLocation(program_, name);
    // A name the program lacks is stored too, as -1, which the glUniform calls silently ignore.
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace cloudlib
