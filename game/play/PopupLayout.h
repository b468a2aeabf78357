#pragma once
#include <vector>

#include "engine/render/Rect.h"
#include "engine/scene/MonoBehaviour.h"

class PopupLabel;

// Keeps the floating texts of play apart on their canvas. Each frame every shown label goes where
// the camera sees its popup, then, oldest first, a label that would cover one shown before it is
// moved up or down (to the side it started on) until it clears it. A label keeps what it was
// moved for the rest of its show, so it never jumps back.
class PopupLayout : public engine::MonoBehaviour {
public:
    // Canvas units left between two labels.
    static constexpr float kGap = 6.f;

    // A label starting its show: placed where its popup is, and from the next arrangement on
    // clear of those shown before it.
    void Add(PopupLabel* label);
    void Remove(PopupLabel* label);
    // Places every label for this frame; the first call of a frame does it, later ones nothing.
    void Arrange();

    // The labels in the order they started, and how far each was moved (canvas units, up > 0).
    int Count() const { return static_cast<int>(entries_.size()); }
    float OffsetOf(const PopupLabel* label) const;

private:
    struct Entry {
        PopupLabel* label = nullptr;
        float offset = 0.f;
        int side = 0; // +1 above what it met first, -1 below, 0 not yet met anything
    };
    // Places one label where its popup is, then clear of `placed`; adds its box to them.
    static void Settle(Entry& entry, std::vector<engine::Rect>& placed);

    std::vector<Entry> entries_;
    int arrangedFrame_ = -1;
};
