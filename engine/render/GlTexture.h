#pragma once
#include "engine/render/Bitmap.h"

namespace engine {

// A picture on the GPU, smoothly filtered and clamped at its edges. It has its smaller copies
// (mipmaps) only once asked for them: most pictures are never drawn smaller than their pixels,
// and without them a software rasteriser reads the picture at less cost and they take no memory.
class GlTexture {
public:
    GlTexture() = default;
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    // Replaces the picture; a texture that had its smaller copies gets them again from `image`.
    void Upload(const Bitmap& image);
    // Makes the smaller copies of the picture uploaded last, each pixel the average of the two by
    // two above it: from the picture itself, or from the texture when it is not at hand.
    void UploadSmaller(const Bitmap& image);
    void UploadSmaller();
    bool hasSmaller() const { return smaller_; }
    void Bind(int unit = 0) const;
    bool empty() const { return id_ == 0; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0, height_ = 0;
    bool smaller_ = false;
};

} // namespace engine
