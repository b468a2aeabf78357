/*
 * Shifts the RectTransform on its own object once at start and then resets its bottom and top
 * edges, but only when the safe area's x or y is above zero.
 */
#include "game/screens/MobileSafeArea.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

void MobileSafeArea::Start()
{
    auto* rect = gameObject()->GetComponent<engine::RectTransform>();
    const engine::Rect safe = engine::Screen::safeArea();
    if (!rect || (safe.x <= 0.f && safe.y <= 0.f)) return;
    rect->SetLocalPosition(rect->localPosition() + engine::Vector2{SaveAreaHorizontal, SaveAreaVetical});
    // A size of zero or less leaves that edge alone.
    if (SizeOffsetBottom > 0.f) rect->SetOffsetMin({rect->offsetMin().x, SizeOffsetBottom});
    if (SizeOffsetTop > 0.f) rect->SetOffsetMax({rect->offsetMax().x, SizeOffsetTop});
}
