#pragma once
#include "engine/render/Bitmap.h"

namespace engine {

// A picture on the GPU, smoothly filtered and clamped at its edges.
class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Upload(const Bitmap& image);
    void Bind(int unit = 0) const;
    bool empty() const { return id_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
};

} // namespace engine
