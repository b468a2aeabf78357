#pragma once
#include <optional>

#include "engine/render/Rect.h"
#include "engine/scene/Component.h"

namespace engine {

// Clips everything under its object to its rectangle: nothing is drawn outside it and no press
// lands outside it. Masks above one another clip to where they overlap.
class Mask : public Component {
public:
    // The area an object is clipped to, in canvas units (none: not clipped).
    static std::optional<Rect> ClipRectOf(const GameObject* object);
};

} // namespace engine
