/*
 * Creates two samplers that differ only in how they shrink a picture, and binds one according to
 * how strongly the picture is shrunk; Init has to run before Bind.
 */
#include "engine/render/GlSamplers.h"

#include <epoxy/gl.h>

namespace engine {
namespace {
unsigned MakeSampler(GLint minFilter)
{
    GLuint id = 0;
    glGenSamplers(1, &id);
    glSamplerParameteri(id, GL_TEXTURE_MIN_FILTER, minFilter);
    glSamplerParameteri(id, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(id, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return id;
}
} // namespace

GlSamplers::~GlSamplers()
{
    const GLuint ids[] = {smooth_, plain_};
    // Init makes both samplers together, so smooth_ answers for plain_ too.
    if (smooth_ != 0) glDeleteSamplers(2, ids);
}

void GlSamplers::Init()
{
    if (smooth_ != 0) return;
    smooth_ = MakeSampler(GL_LINEAR_MIPMAP_NEAREST);
    plain_ = MakeSampler(GL_LINEAR);
}

void GlSamplers::Bind(int unit, float texelsPerPixel) const
{
    // A bound sampler overrides the texture's own filters and wrapping. Exactly 1.25 still takes
    // plain_.
    glBindSampler(static_cast<GLuint>(unit), texelsPerPixel > kShrinking ? smooth_ : plain_);
}

} // namespace engine
