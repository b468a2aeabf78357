#pragma once
#include "engine/event/Event.h"
#include "engine/scene/MonoBehaviour.h"

// Hooks a pooled template may carry for its content; the pool itself does not raise them.
class DPPoolPoolable : public engine::MonoBehaviour {
public:
    engine::Event<> OnSpawn;
    engine::Event<> OnDespawn;
};
