#include "engine/render/TextureCache.h"

namespace engine {

const GlTexture& TextureCache::Get(const std::shared_ptr<const Bitmap>& image, unsigned version)
{
    Entry& entry = entries_[image.get()];
    const bool stale = entry.texture == nullptr || entry.image.lock() != image || entry.version != version;
    if (stale) {
        if (entry.texture == nullptr) entry.texture = std::make_unique<GlTexture>();
        entry.texture->Upload(*image);
        entry.opaque = true;
        for (int y = 0; y < image->height() && entry.opaque; ++y) {
            for (int x = 0; x < image->width() && entry.opaque; ++x) entry.opaque = image->At(x, y).a == 255;
        }
        entry.image = image;
        entry.version = version;
    }
    return *entry.texture;
}

bool TextureCache::IsOpaque(const std::shared_ptr<const Bitmap>& image, unsigned version)
{
    Get(image, version);
    return entries_[image.get()].opaque;
}

void TextureCache::DropUnused()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        it = it->second.image.expired() ? entries_.erase(it) : std::next(it);
    }
}

}  // namespace engine
