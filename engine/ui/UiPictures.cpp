#include "engine/ui/UiPictures.h"

#include <map>

#include "engine/log/Debug.h"

namespace engine {
namespace {
struct Entry {
    UiPictures::Painter paint;
    float pixelsPerUnit = 100.f;
    std::shared_ptr<const Sprite> made;
};

std::map<std::string, Entry>& Entries()
{
    static std::map<std::string, Entry> entries;
    return entries;
}
} // namespace

void UiPictures::Register(const std::string& name, Painter painter, float pixelsPerUnit)
{
    Entries()[name] = Entry{std::move(painter), pixelsPerUnit, nullptr};
}

std::shared_ptr<const Sprite> UiPictures::Get(const std::string& name)
{
    auto it = Entries().find(name);
    if (it == Entries().end()) {
        Debug::LogError("UiPictures: no picture named \"" + name + "\"");
        return nullptr;
    }
    Entry& entry = it->second;
    if (!entry.made) entry.made = Sprite::Create(name, std::make_shared<Bitmap>(entry.paint()), entry.pixelsPerUnit);
    return entry.made;
}

std::vector<std::string> UiPictures::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Entries()) names.push_back(name);
    return names;
}

} // namespace engine
