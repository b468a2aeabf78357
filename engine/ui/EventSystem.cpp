/*
 * Turns touches and the left mouse button into press, drag, release and click calls on interface
 * objects. Update feeds each pointer through Press, Move and Release, which share one record per
 * pointer id in pointers_. Press raycasts and fixes which objects own the press and the click;
 * later steps work from that record, and only Release raycasts again, to confirm a click. Handlers
 * are looked up from the hit object towards the root, so a parent can answer for its children.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr int kMousePointer = -1;

// The nearest object from `object` upwards with a component of the handler kind.
template <typename Handler> Handler* HandlerFor(GameObject* object, GameObject** owner = nullptr)
{
    // An inactive or disabled handler doesn't end the search; the walk goes on to the next
    // component, then to the parent.
    for (Transform* t = object != nullptr ? object->transform() : nullptr; t != nullptr; t = t->parent()) {
        for (const auto& c : t->gameObject()->components()) {
            auto* handler = dynamic_cast<Handler*>(c.get());
            if (handler != nullptr && c->isActiveAndEnabled()) {
                if (owner != nullptr) *owner = t->gameObject();
                return handler;
            }
        }
    }
    return nullptr;
}

// Every active component of the object that handles presses hears the press (a button and
// a tap effect on the same object both react).
void SendPointerDown(GameObject* owner, PointerEventData& data)
{
    // Gathered before any call, so a handler that adds or removes components doesn't disturb the
    // loop over the component list.
    std::vector<IPointerDownHandler*> handlers;
    for (const auto& c : owner->components()) {
        auto* handler = dynamic_cast<IPointerDownHandler*>(c.get());
        if (handler != nullptr && c->isActiveAndEnabled()) handlers.push_back(handler);
    }
    for (IPointerDownHandler* handler : handlers) handler->OnPointerDown(data);
}

bool Hit(const Graphic& g, const Canvas& canvas, Vector2 screen)
{
    if (!g.raycastTarget() || !g.isActiveAndEnabled() || g.rectTransform() == nullptr) return false;
    if (!CanvasGroup::On(g.gameObject()).blocksRaycasts) return false;
    const Vector2 point = canvas.ScreenToCanvas(screen);
    // A press outside a mask lands on what is under it, not on what the mask hides.
    if (const std::optional<Rect> clip = Mask::ClipRectOf(g.gameObject()); clip && !clip->Contains(point)) return false;
    return g.rectTransform()->ContainsCanvasPoint(point);
}
} // namespace

void EventSystem::Awake()
{
    // The first one to wake stays current; later ones leave it alone.
    if (current_ == nullptr) current_ = this;
}

void EventSystem::OnDestroy()
{
    if (current_ == this) current_ = nullptr;
}

std::vector<GameObject*> EventSystem::RaycastAll(Vector2 screen)
{
    std::vector<GameObject*> hits;
    std::vector<Canvas*> canvases = Canvas::all();
    // Canvases and graphics both come in drawing order, so walking each backwards puts the topmost
    // hit first, which is the one Press and Release take.
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        const std::vector<Graphic*> graphics = Graphic::InDrawOrder(**canvas);
        for (auto g = graphics.rbegin(); g != graphics.rend(); ++g) {
            if (Hit(**g, **canvas, screen)) hits.push_back((*g)->gameObject());
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverGameObject() const
{
    // Counts only pointers held down on a live object: hovering makes no record, and press turns
    // false once its object is destroyed.
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [](const auto& p) { return static_cast<bool>(p.second.press); });
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const
{
    auto it = pointers_.find(pointerId);
    return it != pointers_.end() && static_cast<bool>(it->second.press);
}

void EventSystem::Update()
{
    for (const Touch& t : Input::touches()) {
        switch (t.phase) {
        case TouchPhase::Began:
            Press(t.fingerId, t.position);
            break;
        case TouchPhase::Moved:
            Move(t.fingerId, t.position);
            break;
        case TouchPhase::Stationary:
            break;
        case TouchPhase::Ended:
            Release(t.fingerId, t.position, false);
            break;
        case TouchPhase::Canceled:
            Release(t.fingerId, t.position, true);
            break;
        }
    }
    // When the mouse is delivered as touches, the loop above has dealt with it; going on would
    // handle it twice.
    if (Input::mouseAsTouch()) return;
    const Vector2 mouse{Input::mousePosition().x, Input::mousePosition().y};
    if (Input::GetMouseButtonDown(0))
        Press(kMousePointer, mouse);
    else if (Input::GetMouseButton(0))
        Move(kMousePointer, mouse);
    // Not part of the else chain, so a button pressed and released within one frame still gets
    // both calls.
    if (Input::GetMouseButtonUp(0)) Release(kMousePointer, mouse, false);
}

void EventSystem::Press(int id, Vector2 position)
{
    Pointer& p = pointers_[id];
    // Clears whatever an earlier press with the same id left behind, such as dragBegun.
    p = Pointer{};
    p.data.pointerId = id;
    p.data.position = p.data.pressPosition = position;
    const std::vector<GameObject*> hits = RaycastAll(position);
    GameObject* top = hits.empty() ? nullptr : hits.front();
    p.data.pointerEnter = top;
    if (top == nullptr) return;
    GameObject* downOwner = nullptr;
    GameObject* clickOwner = nullptr;
    IPointerDownHandler* down = HandlerFor<IPointerDownHandler>(top, &downOwner);
    // Looked up separately because the two owners can differ: with a down handler on a child of a
    // button, the child gets the press while the button still gets the click.
    HandlerFor<IPointerClickHandler>(top, &clickOwner);
    // The press belongs to the down handler, else to the click handler, else to the target itself.
    GameObject* press = downOwner != nullptr ? downOwner : (clickOwner != nullptr ? clickOwner : top);
    p.press = Ref<GameObject>(press);
    p.clickHandler = Ref<GameObject>(clickOwner);
    p.data.pointerPress = press;
    if (down != nullptr) SendPointerDown(downOwner, p.data);
}

void EventSystem::Move(int id, Vector2 position)
{
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.press) return;
    Pointer& p = it->second;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    p.data.dragging = true;
    BeginDragPast(p);
    // Sent from the first move, even below the threshold; only OnBeginDrag waits for that
    // distance.
    if (IDragHandler* drag = HandlerFor<IDragHandler>(p.press.get())) drag->OnDrag(p.data);
}

// Past the threshold, a drag handler that cares about drags (a scrolling list) takes the
// pointer over: the press is no longer a tap on the button it began on.
void EventSystem::BeginDragPast(Pointer& p)
{
    // Measured from where the press began, not from the last move, so many small moves add up to a
    // drag.
    if (p.dragBegun || Vector2::Distance(p.data.position, p.data.pressPosition) < kDragThreshold) return;
    GameObject* owner = nullptr;
    auto* begin = HandlerFor<IBeginDragHandler>(p.press.get(), &owner);
    if (begin == nullptr) return;
    p.dragBegun = true;
    // With no click handler kept, Release stops before its click test.
    p.clickHandler = Ref<GameObject>();
    if (p.press.get() != owner) {
        if (IPointerUpHandler* up = HandlerFor<IPointerUpHandler>(p.press.get())) up->OnPointerUp(p.data);
    }
    begin->OnBeginDrag(p.data);
}

void EventSystem::Release(int id, Vector2 position, bool canceled)
{
    auto it = pointers_.find(id);
    if (it == pointers_.end()) return;
    // Copied and erased before any handler runs, so handlers already see this pointer as gone and
    // can't invalidate the data used below.
    Pointer p = it->second;
    pointers_.erase(it);
    // If the pressed object was destroyed meanwhile, nobody hears the release.
    if (!p.press) return;
    p.data.delta = position - p.data.position;
    p.data.position = position;
    if (IPointerUpHandler* up = HandlerFor<IPointerUpHandler>(p.press.get())) up->OnPointerUp(p.data);
    // OnEndDrag goes out only if a drag was begun, so the two calls stay paired.
    if (p.dragBegun) {
        if (auto* end = HandlerFor<IEndDragHandler>(p.press.get())) end->OnEndDrag(p.data);
    }
    // A cancelled touch has had its up and end-drag calls by now, but never clicks.
    if (canceled || !p.clickHandler) return;
    // A click needs the release over the same handler that took the press.
    const std::vector<GameObject*> hits = RaycastAll(position);
    GameObject* owner = nullptr;
    IPointerClickHandler* click = hits.empty() ? nullptr : HandlerFor<IPointerClickHandler>(hits.front(), &owner);
    // Owners are compared, not the graphics hit: pressing a button's label and releasing on its
    // icon still clicks, as both lead up to the same button.
    if (click != nullptr && owner == p.clickHandler.get()) click->OnPointerClick(p.data);
}

} // namespace engine
