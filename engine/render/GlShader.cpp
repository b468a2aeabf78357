/*
 * Compiles a vertex and a fragment source, links them into one program and sets that program's
 * uniforms by name. Build has to succeed first, and Use has to come before Set: glUniform writes
 * to the program in use, while the location is looked up in this one. A failed build deletes the
 * shaders and program it made and leaves program_ at 0 on a first build.
 */
#include "engine/render/GlShader.h"

#include <epoxy/gl.h>
#include <glm/gtc/type_ptr.hpp>

namespace engine {
namespace {
GLuint Compile(GLenum kind, const char* source, std::string* error)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    // A log longer than the buffer is cut to 1023 characters and a closing zero.
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    if (error != nullptr) *error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader: " + log;
    glDeleteShader(shader);
    return 0;
}
} // namespace

GlShader::~GlShader()
{
    if (program_ != 0) glDeleteProgram(program_);
}

bool GlShader::Build(const char* vertexSource, const char* fragmentSource, std::string* error)
{
    const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, error);
    if (vs == 0) return false;
    const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, error);
    if (fs == 0) {
        glDeleteShader(vs);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, fs);
    glLinkProgram(program_);
    // A shader deleted while attached is only marked; GL frees it together with the program, so
    // neither way out below has to clean it up.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    if (error != nullptr) *error = std::string("link: ") + log;
    glDeleteProgram(program_);
    // Keeps the destructor from deleting a name that GL may have handed out again.
    program_ = 0;
    return false;
}

void GlShader::Use() const { glUseProgram(program_); }
// Gives -1 for a name that is not an active uniform, and glUniform silently ignores -1, so a
// misspelt name shows no error.
int GlShader::Location(const char* name) const { return glGetUniformLocation(program_, name); }
void GlShader::Set(const char* name, const glm::mat4& v) const
{
    glUniformMatrix4fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void GlShader::Set(const char* name, const glm::mat3& v) const
{
    glUniformMatrix3fv(Location(name), 1, GL_FALSE, glm::value_ptr(v));
}
void GlShader::Set(const char* name, const glm::vec4& v) const { glUniform4fv(Location(name), 1, glm::value_ptr(v)); }
void GlShader::Set(const char* name, const glm::vec3& v) const { glUniform3fv(Location(name), 1, glm::value_ptr(v)); }
void GlShader::Set(const char* name, float v) const { glUniform1f(Location(name), v); }
void GlShader::Set(const char* name, int v) const { glUniform1i(Location(name), v); }

} // namespace engine
