#pragma once
#include "engine/render/Bitmap.h"

namespace engine {

// An off-screen colour + depth target the renderer draws every frame into; the window then
// receives a copy, and screenshots read it back.
class Framebuffer {
public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // (Re)creates the target when the size or sample count changed; false if GL refused.
    bool Resize(int width, int height, int samples);
    void Bind() const;
    // Copies the picture to the window's own framebuffer (resolving multisampling).
    void BlitToScreen(int screenWidth, int screenHeight) const;
    Bitmap Read() const;
    int width() const { return width_; }
    int height() const { return height_; }

private:
    void Release();

    unsigned fbo_ = 0, color_ = 0, depth_ = 0;
    unsigned resolveFbo_ = 0, resolveColor_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
};

} // namespace engine
