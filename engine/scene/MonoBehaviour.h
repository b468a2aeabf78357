#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include <functional>

namespace engine {

// A component that can run timed routines and delayed calls.
class MonoBehaviour : public Component {
public:
    // Runs the routine's first step at once; it then resumes once per frame.
    RoutineHandle StartCoroutine(Routine routine);
    void StopCoroutine(RoutineHandle handle);
    void StopAllCoroutines();

    int Invoke(std::function<void()> fn, float delay);
    int InvokeRepeating(std::function<void()> fn, float delay, float repeatRate);
    void CancelInvoke(int id);
    void CancelInvoke();
    bool IsInvoking() const;

protected:
    void OnHostDeactivated() override;
};

} // namespace engine
