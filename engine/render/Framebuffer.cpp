/*
 * Owns the GL objects of an off-screen target and copies its picture to the window or into a
 * Bitmap. Resize() must come first, then Bind() before drawing, then BlitToScreen() or Read().
 * With multisampling there is a second, single-sampled framebuffer, and both ways out resolve into
 * it before going on. Each call here needs the GL context current, and Resize(), BlitToScreen()
 * and Read() leave framebuffer 0 bound.
 */
#include "engine/render/Framebuffer.h"

#include <epoxy/gl.h>

namespace engine {
namespace {
// Leaves the new renderbuffer bound and hands its name to the caller, who must delete it.
GLuint MakeStorage(int width, int height, int samples, GLenum format)
{
    GLuint rb = 0;
    glGenRenderbuffers(1, &rb);
    glBindRenderbuffer(GL_RENDERBUFFER, rb);
    if (samples > 0) {
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    } else {
        glRenderbufferStorage(GL_RENDERBUFFER, format, width, height);
    }
    return rb;
}
} // namespace

// Deletes GL names, so the object has to go before its context does.
Framebuffer::~Framebuffer() { Release(); }

void Framebuffer::Release()
{
    const GLuint fbos[] = {fbo_, resolveFbo_};
    const GLuint rbs[] = {color_, depth_, resolveColor_};
    // GL ignores zero names, so a target without a resolve buffer, or one never made, needs no
    // special case.
    glDeleteFramebuffers(2, fbos);
    glDeleteRenderbuffers(3, rbs);
    // Zeroed names make a repeated release harmless and tell Resize() that nothing exists.
    fbo_ = color_ = depth_ = resolveFbo_ = resolveColor_ = 0;
}

bool Framebuffer::Resize(int width, int height, int samples)
{
    if (width == width_ && height == height_ && samples == samples_ && fbo_ != 0) return true;
    if (fbo_ != 0) Release();
    width_ = width;
    height_ = height;
    samples_ = samples;
    glGenFramebuffers(1, &fbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    color_ = MakeStorage(width, height, samples, GL_RGBA8);
    // Colour and depth must have the same sample count, or the framebuffer is incomplete.
    depth_ = MakeStorage(width, height, samples, GL_DEPTH24_STENCIL8);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth_);
    bool ok = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (samples > 0) {
        glGenFramebuffers(1, &resolveFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, resolveFbo_);
        // No depth here: only colour is ever resolved.
        resolveColor_ = MakeStorage(width, height, 0, GL_RGBA8);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, resolveColor_);
        ok = ok && glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    }
    // Unbinds the new target, so drawing into it takes a Bind() afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return ok;
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
    // The viewport is not part of a framebuffer's state, so it has to be set along with the
    // binding.
    glViewport(0, 0, width_, height_);
}

void Framebuffer::BlitToScreen(int screenWidth, int screenHeight) const
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
    if (samples_ > 0) {
        // Multisampled pictures resolve at their own size first; scaling while resolving is not allowed.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // From here the resolved copy is the source, so the blit to the window may scale.
        glBindFramebuffer(GL_READ_FRAMEBUFFER, resolveFbo_);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Same size: a plain copy (software drivers take a much quicker path for it than for filtering).
    const bool sameSize = screenWidth == width_ && screenHeight == height_;
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, screenWidth, screenHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

Bitmap Framebuffer::Read() const
{
    Bitmap image(width_, height_);
    GLuint source = fbo_;
    if (samples_ > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolveFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        // glReadPixels cannot read a multisampled framebuffer, hence the resolved one.
        source = resolveFbo_;
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    // Bitmap rows have no padding; under an alignment of 8, a row of 3 pixels would take 16 bytes
    // instead of 12.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // GL returns the bottom row first, Bitmap starts at the top.
    image.FlipVertical();
    return image;
}

} // namespace engine
