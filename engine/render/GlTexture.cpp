#include "engine/render/GlTexture.h"

#include <epoxy/gl.h>

namespace engine {

GlTexture::~GlTexture()
{
    if (id_ != 0) glDeleteTextures(1, &id_);
}

void GlTexture::Upload(const Bitmap& image)
{
    if (id_ == 0) glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width(), image.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    width_ = image.width();
    height_ = image.height();
    if (smaller_) UploadSmaller(image);
}

void GlTexture::UploadSmaller()
{
    // Read back rather than painted again: a picture painted in code takes up to 10 ms to paint.
    Bitmap image(width_, height_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, image.data());
    UploadSmaller(image);
}

void GlTexture::UploadSmaller(const Bitmap& image)
{
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Made here, not by the driver: a software rasteriser makes them by drawing, and compiles a
    // program for that on the spot (40 ms and more, each new picture size).
    int level = 0;
    Bitmap smaller;
    for (const Bitmap* from = &image; from->width() > 1 || from->height() > 1; from = &smaller) {
        smaller = from->Halved();
        glTexImage2D(GL_TEXTURE_2D, ++level, GL_RGBA8, smaller.width(), smaller.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     smaller.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    smaller_ = true;
}

void GlTexture::Bind(int unit) const
{
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

} // namespace engine
