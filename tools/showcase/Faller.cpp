/*
 * Scales both the drop and the turn by frame time, so speed and spin count per second whatever the
 * frame rate.
 */
#include "tools/showcase/Faller.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void Faller::Update()
{
    engine::Transform* t = transform();
    engine::Vector3 p = t->position();
    p.y -= speed * engine::Time::deltaTime();
    if (p.y < bottom) p.y = top;
    t->SetPosition(p);
    t->Rotate({0.f, spin * engine::Time::deltaTime(), 0.f});
}
