/*
 * Walks from an object up through its parents, folding each enabled group into one combined alpha
 * and two flags.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/Transform.h"

namespace engine {

CanvasGroup::Effect CanvasGroup::On(const GameObject* object)
{
    Effect effect;
    for (const Transform* t = object->transform(); t != nullptr; t = t->parent()) {
        const CanvasGroup* group = t->gameObject()->GetComponent<CanvasGroup>();
        if (group == nullptr || !group->enabled()) continue;
        effect.alpha *= group->alpha_;
        effect.interactable = effect.interactable && group->interactable_;
        effect.blocksRaycasts = effect.blocksRaycasts && group->blocksRaycasts_;
        // Checked last, so a group that ignores its parents still counts itself.
        if (group->ignoreParents_) break;
    }
    return effect;
}

} // namespace engine
