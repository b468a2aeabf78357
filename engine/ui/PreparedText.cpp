/*
 * Keeps prepared pictures in one shared list that Take searches for an equal look and moves out
 * of, while EndFrame empties the rest after a successful Take.
 */
#include "engine/ui/PreparedText.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {
namespace {
struct Store {
    std::vector<std::pair<TextLook, TextPictures>> ready;
    bool taken = false;
};

Store& S()
{
    static Store store;
    return store;
}
} // namespace

void PreparedText::Add(const TextLook& look, TextPictures pictures)
{
    S().ready.emplace_back(look, std::move(pictures));
}

std::optional<TextPictures> PreparedText::Take(const TextLook& look)
{
    auto& ready = S().ready;
    const auto it = std::find_if(ready.begin(), ready.end(), [&](const auto& entry) { return entry.first == look; });
    if (it == ready.end()) return std::nullopt;
    TextPictures pictures = std::move(it->second);
    // Removing the entry means two entries with the same look serve two labels, one each.
    ready.erase(it);
    S().taken = true;
    return pictures;
}

void PreparedText::EndFrame()
{
    // Until something is taken, entries survive any number of frames.
    if (S().taken) Clear();
}

std::size_t PreparedText::size() { return S().ready.size(); }

void PreparedText::Clear()
{
    S().ready.clear();
    S().taken = false;
}

} // namespace engine
