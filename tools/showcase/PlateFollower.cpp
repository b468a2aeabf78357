/*
 * Projects the first touch into the world and takes over only its x, clamped to limit on either
 * side of zero. Without a main camera or a touch, the object stays where it is.
 */
#include "tools/showcase/PlateFollower.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

void PlateFollower::Update()
{
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr || engine::Input::touchCount() == 0) return;
    const engine::Touch touch = engine::Input::GetTouch(0);
    const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, depth});
    engine::Vector3 p = transform()->position();
    p.x = std::clamp(world.x, -limit, limit);
    transform()->SetPosition(p);
}
