#pragma once
// A linked GLSL ES 1.00 program; what both the OpenGL ES 2.0 and WebGL 1
// builds understand.
#include <string>
#include <utility>
#include <vector>

#include <GLES2/gl2.h>

namespace eng::render {

class GlProgram {
public:
    GlProgram() = default;
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    // False, with the compiler's or linker's message, when it does not build.
    // Attribute i of the list is bound to location i.
    bool build(const char* vertexSource, const char* fragmentSource, std::initializer_list<const char*> attributes,
               std::string& why);
    GLuint id() const { return program_; }
    // A uniform's location, looked up once per name: names are string
    // literals, so their addresses key the cache.
    GLint uniform(const char* name) const;

private:
    GLuint program_ = 0;
    mutable std::vector<std::pair<const char*, GLint>> uniforms_;
};

}  // namespace eng::render
