/*
 * Keeps a table of painters by name and turns an entry into a sprite on the first request for it.
 * Registering only stores the painter; Get looks the name up, has the bitmap made and keeps the
 * sprite in the entry, so later requests share it.
 */
#include "engine/ui/UiPictures.h"

#include <algorithm>
#include <map>

#include "engine/log/Debug.h"

namespace engine {
namespace {
struct Entry {
    UiPictures::Painter paint;
    float pixelsPerUnit = 100.f;
    // The size of a picture painted when first read; 0 for one painted when first asked for.
    int width = 0, height = 0;
    std::shared_ptr<const Sprite> made;
};

std::shared_ptr<Bitmap> Painted(const Entry& entry)
{
    // A positive width marks an entry from RegisterLater, whose painter is handed on uncalled.
    // Otherwise the painter runs here and is also kept for repainting.
    if (entry.width > 0) return Bitmap::Later(entry.width, entry.height, entry.paint);
    auto image = std::make_shared<Bitmap>(entry.paint());
    image->SetRepaint(entry.paint);
    return image;
}

std::map<std::string, Entry>& Entries()
{
    static std::map<std::string, Entry> entries;
    return entries;
}
} // namespace

void UiPictures::Register(const std::string& name, Painter painter, float pixelsPerUnit)
{
    // Overwriting the whole entry also drops its kept sprite, so the next Get uses the new
    // painter.
    Entries()[name] = Entry{std::move(painter), pixelsPerUnit, 0, 0, nullptr};
}

void UiPictures::RegisterLater(const std::string& name, Painter painter, int width, int height, float pixelsPerUnit)
{
    // At least 1, since a width of 0 would make Painted run the painter at once.
    Entries()[name] = Entry{std::move(painter), pixelsPerUnit, std::max(1, width), std::max(1, height), nullptr};
}

std::shared_ptr<const Sprite> UiPictures::Get(const std::string& name)
{
    auto it = Entries().find(name);
    if (it == Entries().end()) {
        Debug::LogError("UiPictures: no picture named \"" + name + "\"");
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.made) entry.made = Sprite::Create(name, Painted(entry), entry.pixelsPerUnit);
    return entry.made;
}

std::vector<std::string> UiPictures::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

} // namespace engine
