/*
 * Sets the snapping flag, doing nothing once the handle is stale.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::SetSnapping(bool snap)
{
    if (TweenCore* core = Core()) core->snapping = snap;
    return *this;
}

} // namespace engine
