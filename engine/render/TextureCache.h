#pragma once
#include <memory>
#include <unordered_map>

#include "engine/render/GlTexture.h"

namespace engine {

// GPU copies of CPU pictures, made on first draw and dropped once the picture is gone.
class TextureCache {
public:
    // `version` changes when the picture's pixels were rewritten (text labels).
    const GlTexture& Get(const std::shared_ptr<const Bitmap>& image, unsigned version = 0);
    // True when every pixel of the picture is fully opaque (it can be drawn without blending).
    bool IsOpaque(const std::shared_ptr<const Bitmap>& image, unsigned version = 0);
    void DropUnused();
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        std::weak_ptr<const Bitmap> image;
        unsigned version = 0;
        bool opaque = false;
        std::unique_ptr<GlTexture> texture;
    };
    std::unordered_map<const Bitmap*, Entry> entries_;
};

}  // namespace engine
