/*
 * Compiles a vertex and a fragment shader, links them into one GL program and finds its uniforms
 * by name. build() has to succeed before uniform() is of use, and a GL context must be current for
 * both and for the destructor. A failed compile or link returns false and leaves the GL log in the
 * caller's string.
 */
#include "engine/render/GlProgram.h"

#include <vector>

namespace eng::render {
namespace {

// Returns 0 on failure, a value that never names a shader, so build() can test the result
// directly.
GLuint compile(GLenum kind, const char* source, std::string& why) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
        // One zeroed byte more than GL reports keeps the text terminated even when the length is
        // 0.
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetShaderInfoLog(shader, length, nullptr, log.data());
        why = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log.data();
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

// The first request for a name asks GL and later ones are answered from uniforms_. A name the
// program lacks is cached too, as -1, which GL ignores on upload.
GLint GlProgram::uniform(const char* name) const {
    for (const auto& [n, location] : uniforms_)
        if (n == name) return location;
    uniforms_.emplace_back(name, glGetUniformLocation(program_, name));
    return uniforms_.back().second;
}

GlProgram::~GlProgram() {
    if (program_) glDeleteProgram(program_);
}

bool GlProgram::build(const char* vertexSource, const char* fragmentSource,
                      std::initializer_list<const char*> attributes, std::string& why) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, why);
    if (!vs) return false;
    GLuint fs = compile(GL_FRAGMENT_SHADER, fragmentSource, why);
    if (!fs) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    GLuint location = 0;
    // Locations follow the list's order, so the first name gets 0 and the second 1. Bindings only
    // take effect at a link, so they must precede it.
    for (const char* a : attributes) glBindAttribLocation(program_, location++, a);
    glLinkProgram(program_);
    // Still attached, the shaders are only marked here and go when the program is deleted.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint length = 0;
        glGetProgramiv(program_, GL_INFO_LOG_LENGTH, &length);
        std::vector<char> log(static_cast<std::size_t>(length) + 1);
        glGetProgramInfoLog(program_, length, nullptr, log.data());
        why = std::string("link: ") + log.data();
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    return true;
}

}  // namespace eng::render
