/*
 * Reads, sets and animates a position through one interface, choosing the branch by whether the
 * object has a RectTransform. The choice is made anew in each call, so callers can mix the three
 * freely on one object.
 */
#include "game/screens/LocalPlace.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/ComponentTweens.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/RectTransform.h"

namespace {
engine::RectTransform* Rect(const engine::Component* c)
{
    return c->gameObject()->GetComponent<engine::RectTransform>();
}
} // namespace

engine::Vector3 LocalPlace::Get(const engine::Component* c)
{
    // A rectangle's place has no depth: z reads as 0 here, and Set and MoveTo ignore it.
    if (auto* rect = Rect(c)) return {rect->anchoredPosition().x, rect->anchoredPosition().y, 0.f};
    return c->transform()->localPosition();
}

void LocalPlace::Set(engine::Component* c, engine::Vector3 at)
{
    if (auto* rect = Rect(c))
        rect->SetAnchoredPosition({at.x, at.y});
    else
        c->transform()->SetLocalPosition(at);
}

engine::Tween LocalPlace::MoveTo(engine::Component* c, engine::Vector3 to, float duration)
{
    if (auto* rect = Rect(c)) return engine::DOAnchorPos(rect, {to.x, to.y}, duration);
    return engine::DOLocalMove(c->transform(), to, duration);
}
