#pragma once
#include <string>

#include <glm/glm.hpp>

namespace engine {

// A linked vertex + fragment program. Needs a current GL context.
class GlShader {
public:
    GlShader() = default;
    ~GlShader();
    GlShader(const GlShader&) = delete;
    GlShader& operator=(const GlShader&) = delete;

    // False with `error` holding the compiler's or linker's log.
    bool Build(const char* vertexSource, const char* fragmentSource, std::string* error);
    void Use() const;
    void Set(const char* name, const glm::mat4& value) const;
    void Set(const char* name, const glm::mat3& value) const;
    void Set(const char* name, const glm::vec4& value) const;
    void Set(const char* name, const glm::vec3& value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, int value) const;

private:
    int Location(const char* name) const;
    unsigned program_ = 0;
};

} // namespace engine
