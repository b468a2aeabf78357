#pragma once
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Turns touches (and the mouse when it is not already touch 0) into pointer events on the
// interface: down and up go to the top-most raycast target's handler, a click when the press is
// released over the same handler, drags to the pressed handler. One per scene, on an object
// named "EventSystem".
class EventSystem : public Component {
public:
    // A press that moves less than this many screen pixels is still a tap.
    static constexpr float kDragThreshold = 10.f;

    static EventSystem* current() { return current_; }

    // Targets under a screen point, top-most first.
    static std::vector<GameObject*> RaycastAll(Vector2 screenPosition);
    // True while some pointer is held on an interface target (a press the world should ignore).
    bool IsPointerOverGameObject() const;
    bool IsPointerOverGameObject(int pointerId) const;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Pointer {
        PointerEventData data;
        Ref<GameObject> press;
        Ref<GameObject> clickHandler;
        bool dragBegun = false;
    };
    void BeginDragPast(Pointer& p);
    void Press(int id, Vector2 position);
    void Move(int id, Vector2 position);
    void Release(int id, Vector2 position, bool canceled);

    std::map<int, Pointer> pointers_;
    static inline EventSystem* current_ = nullptr;
};

} // namespace engine
