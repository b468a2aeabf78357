#include "game/scene/ui/UiPlace.h"

#include "engine/ui/RectTransform.h"

engine::Vector2 UiPlace::PointOf(UiAnchor anchor)
{
    switch (anchor) {
    case UiAnchor::Top:
        return {0.5f, 1.f};
    case UiAnchor::Bottom:
        return {0.5f, 0.f};
    case UiAnchor::Left:
        return {0.f, 0.5f};
    case UiAnchor::Right:
        return {1.f, 0.5f};
    case UiAnchor::TopLeft:
        return {0.f, 1.f};
    case UiAnchor::TopRight:
        return {1.f, 1.f};
    case UiAnchor::BottomLeft:
        return {0.f, 0.f};
    case UiAnchor::BottomRight:
        return {1.f, 0.f};
    case UiAnchor::Center:
        break;
    }
    return {0.5f, 0.5f};
}

void UiPlace::ApplyTo(engine::RectTransform& rect) const
{
    const engine::Vector2 point = PointOf(anchor);
    rect.SetAnchors(point, point);
    rect.SetPivot(point);
    rect.SetAnchoredPosition(offset);
    rect.SetSizeDelta(size);
}
