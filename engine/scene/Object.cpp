/*
 * Gives objects their ids and life blocks, and routes destruction either through the engine's
 * queue or straight to DestroyNow.
 */
#include "engine/scene/Object.h"
#include "engine/Engine.h"

namespace engine {

namespace {
int g_nextId = 1;
}

Object::Object() : id_(g_nextId++), life_(std::make_shared<LifeBlock>()) { life_->object = this; }

Object::~Object()
{
    // A Ref can keep the block longer than the object lives.
    life_->alive = false;
    life_->object = nullptr;
}

void Object::Destroy(Object* obj, float delay)
{
    if (obj == nullptr || !obj->life_->alive) return;
    Engine::Current().QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj)
{
    if (obj == nullptr || !obj->life_->alive) return;
    obj->DestroyNow();
}

} // namespace engine
