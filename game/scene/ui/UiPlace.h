#pragma once
#include "engine/scene/Vector2.h"

namespace engine {
class RectTransform;
}

// Where a control hangs in its parent: its anchors and its pivot sit on the same point of the
// parent's rectangle, so `offset` moves it from there (x to the right, y up) and it keeps that
// distance to its edge or corner whatever the screen's shape.
enum class UiAnchor { Center, Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight };

struct UiPlace {
    UiAnchor anchor = UiAnchor::Center;
    engine::Vector2 offset;
    engine::Vector2 size{100.f, 100.f};

    // The point of the parent (0..1 each way) that `anchor` names.
    static engine::Vector2 PointOf(UiAnchor anchor);
    // Anchors, pivot, position and size of `rect` as this place says.
    void ApplyTo(engine::RectTransform& rect) const;
};
