#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/GlTexture.h"
#include "engine/render/PictureInfo.h"

namespace engine {

// GPU copies of CPU pictures, made on first draw and dropped once the picture is gone; their
// smaller copies are made the first time they are drawn smaller. A picture that can be painted
// again lets its own pixels go once uploaded.
class TextureCache {
public:
    // What a picture's pixels hold, uploading it if needed. `version` changes when the picture's
    // pixels were rewritten (text labels).
    const PictureInfo& Info(const std::shared_ptr<const Bitmap>& image, unsigned version = 0);
    // Binds the picture to a texture unit and tells what its pixels hold, in one look-up.
    const PictureInfo& Bind(const std::shared_ptr<const Bitmap>& image, unsigned version, int unit);
    // The bound picture is drawn smaller than its pixels: it gets its smaller copies, once.
    void Shrunk(const std::shared_ptr<const Bitmap>& image);
    // Uploads a picture ahead of its first draw, in idle time, with its smaller copies: the interface
    // pictures prepared that way are often drawn smaller, and making the copies in the frame that first
    // draws them would cost that frame up to a millisecond each.
    const PictureInfo& Ahead(const std::shared_ptr<const Bitmap>& image);
    // True when every pixel of the picture is fully opaque (it can be drawn without blending).
    bool IsOpaque(const std::shared_ptr<const Bitmap>& image, unsigned version = 0)
    {
        return Info(image, version).opaque;
    }
    void DropUnused();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> image;
        unsigned version = 0;
        PictureInfo info;
        std::unique_ptr<GlTexture> texture;
    };
    Entry& Fresh(const std::shared_ptr<const Bitmap>& image, unsigned version, bool withSmaller = false);
    std::unordered_map<const Bitmap*, Entry> entries_;
};

} // namespace engine
