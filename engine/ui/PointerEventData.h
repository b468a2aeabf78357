#pragma once
#include "engine/scene/Vector2.h"

namespace engine {

class GameObject;

// One pointer (finger or mouse) as the event system sees it. Positions are screen pixels.
struct PointerEventData {
    int pointerId = 0;
    Vector2 position;
    Vector2 pressPosition;
    Vector2 delta;
    GameObject* pointerEnter = nullptr; // top-most target under the pointer
    GameObject* pointerPress = nullptr; // the object that took the press
    bool dragging = false;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
// A drag handler that also wants to hear when the pointer has moved far enough to be a drag
// (from then on the release is no click) and when that drag ends.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};

} // namespace engine
