/*
 * Forwards coroutine and delayed-call requests to the engine's shared routines object, passing
 * this as the owner so that the bulk stop, cancel and query calls can name this component.
 */
#include "engine/scene/MonoBehaviour.h"
#include "engine/Engine.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"

namespace engine {

RoutineHandle MonoBehaviour::StartCoroutine(Routine routine)
{
    // Refusal gives an empty handle, which StopCoroutine ignores, so callers may store and stop
    // the result without checking.
    if (!gameObject()->activeInHierarchy()) {
        Debug::LogError("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
        return {};
    }
    return Engine::Current().routines().Start(this, std::move(routine));
}

void MonoBehaviour::StopCoroutine(RoutineHandle handle)
{
    if (handle) Engine::Current().routines().Stop(handle);
}

void MonoBehaviour::StopAllCoroutines() { Engine::Current().routines().StopAll(this); }

int MonoBehaviour::Invoke(std::function<void()> fn, float delay)
{
    return Engine::Current().routines().Invoke(this, std::move(fn), delay);
}

int MonoBehaviour::InvokeRepeating(std::function<void()> fn, float delay, float repeatRate)
{
    return Engine::Current().routines().Invoke(this, std::move(fn), delay, repeatRate);
}

// Only the id is passed on, not the owner, unlike the overload below.
void MonoBehaviour::CancelInvoke(int id) { Engine::Current().routines().CancelInvoke(id); }
void MonoBehaviour::CancelInvoke() { Engine::Current().routines().CancelInvokes(this); }
bool MonoBehaviour::IsInvoking() const { return Engine::Current().routines().IsInvoking(this); }

// Ends coroutines only; CancelInvoke is not called here for the delayed calls.
void MonoBehaviour::OnHostDeactivated() { StopAllCoroutines(); }

} // namespace engine
