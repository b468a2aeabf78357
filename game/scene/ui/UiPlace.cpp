/*
 * Turns an anchor into a point of the parent and writes it as both anchors and the pivot, so the
 * offset runs between matching points of parent and control.
 */
#include "game/scene/ui/UiPlace.h"

#include "engine/ui/RectTransform.h"

engine::Vector2 UiPlace::PointOf(UiAnchor anchor)
{
    // In the order of UiAnchor.
    static constexpr engine::Vector2 kPoints[] = {{0.5f, 0.5f}, {0.5f, 1.f}, {0.5f, 0.f}, {0.f, 0.5f}, {1.f, 0.5f},
                                                  {0.f, 1.f},   {1.f, 1.f},  {0.f, 0.f},  {1.f, 0.f}};
    // The enum value is the index, so both lists must keep one order: TopRight is 6 and gives {1,
    // 1}.
    return kPoints[static_cast<int>(anchor)];
}

void UiPlace::ApplyTo(engine::RectTransform& rect) const
{
    const engine::Vector2 point = PointOf(anchor);
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
}
