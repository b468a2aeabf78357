#include "engine/scene/Object.h"
#include "engine/Engine.h"

namespace engine {

namespace {
int g_nextId = 1;
}

Object::Object() : m_id(g_nextId++), m_life(std::make_shared<LifeBlock>())
{
    m_life->object = this;
}

Object::~Object()
{
    m_life->alive = false;
    m_life->object = nullptr;
}

void Object::Destroy(Object* obj, float delay)
{
    if (obj == nullptr || !obj->m_life->alive) return;
    Engine::Current().QueueDestroy(obj, delay);
}

void Object::DestroyImmediate(Object* obj)
{
    if (obj == nullptr || !obj->m_life->alive) return;
    obj->DestroyNow();
}

} // namespace engine
