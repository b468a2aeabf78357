/*
 * Keeps one GPU texture per picture, keyed by the picture's address. Info, Bind and Ahead go
 * through Fresh, which uploads only when the stored copy no longer matches the picture and its
 * version; Shrunk and DropUnused work on entries that already exist.
 */
#include "engine/render/TextureCache.h"

namespace engine {

TextureCache::Entry& TextureCache::Fresh(const std::shared_ptr<const Bitmap>& image, unsigned version, bool withSmaller)
{
    Entry& entry = entries_[image.get()];
    // A new picture can be allocated at the address of a dead one, so the weak reference must
    // still lead to this very picture, or it would be drawn with the old texture.
    const bool stale = entry.texture == nullptr || entry.image.lock() != image || entry.version != version;
    if (stale) {
        if (entry.texture == nullptr) entry.texture = std::make_unique<GlTexture>();
        entry.texture->Upload(*image);
        if (withSmaller && !entry.texture->hasSmaller()) entry.texture->UploadSmaller(*image);
        // The pixels are read here, before LetGo may release them.
        entry.info = PictureInfo::Of(*image);
        // The texture holds them now; a repaintable picture paints them again if they are read.
        image->LetGo();
        entry.image = image;
        entry.version = version;
    }
    return entry;
}

const PictureInfo& TextureCache::Info(const std::shared_ptr<const Bitmap>& image, unsigned version)
{
    return Fresh(image, version).info;
}

const PictureInfo& TextureCache::Bind(const std::shared_ptr<const Bitmap>& image, unsigned version, int unit)
{
    Entry& entry = Fresh(image, version);
    entry.texture->Bind(unit);
    return entry.info;
}

const PictureInfo& TextureCache::Ahead(const std::shared_ptr<const Bitmap>& image)
{
    return Fresh(image, 0, true).info;
}

void TextureCache::Shrunk(const std::shared_ptr<const Bitmap>& image)
{
    const auto it = entries_.find(image.get());
    if (it == entries_.end() || it->second.texture->hasSmaller()) return;
    it->second.texture->UploadSmaller();
}

void TextureCache::DropUnused()
{
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Erasing gives the next valid iterator, so the loop moves on either way.
        it = it->second.image.expired() ? entries_.erase(it) : std::next(it);
    }
}

} // namespace engine
