/*
 * Gathers a canvas's graphics in paint order and works out the colour each is drawn with. The walk
 * goes depth first, an object before its children and lower child indices first, so later siblings
 * cover earlier ones.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {
void Collect(const GameObject* object, std::vector<Graphic*>& out, bool root)
{
    // An inactive object ends the walk for its whole subtree.
    if (!object->activeInHierarchy()) return;
    // A nested canvas draws on its own.
    if (!root && object->GetComponent<Canvas>() != nullptr) return;
    for (Graphic* g : object->GetComponents<Graphic>()) {
        if (g->enabled()) out.push_back(g);
    }
    for (std::size_t i = 0; i < object->childCount(); ++i) Collect(object->child(i), out, false);
}
} // namespace

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

Canvas* Graphic::canvas() const { return gameObject()->GetComponentInParent<Canvas>(); }

Color Graphic::EffectiveColor() const
{
    Color c = color_;
    // The tint reaches only the graphic the control targets, not others on the same object.
    if (const Selectable* control = gameObject()->GetComponent<Selectable>();
        control != nullptr && control->targetGraphic() == this) {
        const Color tint = control->CurrentTint();
        c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    }
    c.a *= CanvasGroup::On(gameObject()).alpha;
    return c;
}

std::vector<Graphic*> Graphic::InDrawOrder(const Canvas& canvas)
{
    std::vector<Graphic*> out;
    // Passing true keeps the canvas's own Canvas component from ending the walk at once.
    Collect(canvas.gameObject(), out, true);
    return out;
}

} // namespace engine
