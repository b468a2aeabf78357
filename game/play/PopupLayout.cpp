#include "game/play/PopupLayout.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/play/PopupLabel.h"

namespace {
bool Overlap(const engine::Rect& a, const engine::Rect& b)
{
    const float gap = PopupLayout::kGap;
    return a.xMin() < b.xMax() + gap && b.xMin() < a.xMax() + gap && a.yMin() < b.yMax() + gap &&
           b.yMin() < a.yMax() + gap;
}

// Enough for a label to climb past every other one.
constexpr int kMostMoves = 64;
} // namespace

void PopupLayout::Add(PopupLabel* label)
{
    if (!label) return;
    Remove(label);
    entries_.push_back({label});
    // Its popup is only being set up (word, scale): the next arrangement finds it a place.
    label->Place();
}

void PopupLayout::Remove(PopupLabel* label)
{
    std::erase_if(entries_, [label](const Entry& e) { return e.label == label; });
}

float PopupLayout::OffsetOf(const PopupLabel* label) const
{
    for (const Entry& e : entries_)
        if (e.label == label) return e.offset;
    return 0.f;
}

void PopupLayout::Arrange()
{
    if (arrangedFrame_ == engine::Time::frameCount()) return;
    arrangedFrame_ = engine::Time::frameCount();
    std::vector<engine::Rect> placed;
    for (Entry& e : entries_) Settle(e, placed);
}

void PopupLayout::Settle(Entry& entry, std::vector<engine::Rect>& placed)
{
    entry.label->Place();
    // A faded word only waits to go back to its pool: it is in nobody's way.
    if (!entry.label->Showing()) return;
    engine::Rect box = entry.label->Box();
    box.y += entry.offset;
    for (int move = 0; move < kMostMoves; ++move) {
        auto hit =
            std::find_if(placed.begin(), placed.end(), [&box](const engine::Rect& r) { return Overlap(box, r); });
        if (hit == placed.end()) break;
        if (entry.side == 0) entry.side = box.center().y >= hit->center().y ? 1 : -1;
        const float by = entry.side > 0 ? hit->yMax() + kGap - box.yMin() : hit->yMin() - kGap - box.yMax();
        entry.offset += by;
        box.y += by;
    }
    entry.label->Raise(entry.offset);
    placed.push_back(box);
}
