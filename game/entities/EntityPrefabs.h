#pragma once
#include "engine/scene/Prefab.h"

// The templates of the stack: the falling entity the spawner clones and the plate
// the table and the tower clone. Layers match content/physics.json.
class EntityPrefabs {
public:
    static constexpr int kEntityLayer = 8;
    static constexpr int kTowerLayer = 9;
    // The plate's width: wide enough that a piece too far off to be caught still
    // touches it and is judged a miss.
    static constexpr float kPlateWidth = 80.f;
    // Degrees a piece is tipped by when it comes into view: towards the camera, so its top shows.
    static constexpr float kTiltOnEntry = -20.f;

    // "BaseEntity": a Food with a view holder, a trigger body collider and an inactive
    // tine collider "colliderFork", and the tilt; its side cast looks at the tower layer.
    static engine::Prefab Entity();
    // "PlateTemplate": a disabled Plate on a kinematic body, with the plate model and
    // the trigger colliders "colliderPlate", "inclinedCollider" and "hardPlateCollider".
    static engine::Prefab PlateTemplate();
};
