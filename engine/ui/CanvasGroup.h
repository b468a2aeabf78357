#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Fades and locks a whole branch of the interface. Alpha multiplies down the tree; a branch is
// interactable and blocks pointers only if every group above it allows it (up to a group that
// ignores its parents).
class CanvasGroup : public Component {
public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a) { alpha_ = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
    bool interactable() const { return interactable_; }
    void SetInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParents_; }
    void SetIgnoreParentGroups(bool on) { ignoreParents_ = on; }

    struct Effect {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the enabled groups on `object` and above it add up to.
    static Effect On(const GameObject* object);

private:
    float alpha_ = 1.f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParents_ = false;
};

} // namespace engine
