#pragma once
#include <memory>
#include <vector>

#include "engine/render/Bitmap.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiGeometry.h"

namespace engine {

class Canvas;
class RectTransform;

// One batch of interface triangles with its picture (none = plain colour).
struct UiDraw {
    std::vector<UiVertex> vertices;
    std::shared_ptr<const Bitmap> picture;
    unsigned pictureVersion = 0;
    Color color = Color::white();
};

// Something drawn on a canvas inside its RectTransform: an image or a text.
class Graphic : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool on) { raycastTarget_ = on; }

    RectTransform* rectTransform() const;
    Canvas* canvas() const;
    // The colour as drawn: alpha times every canvas group above.
    Color EffectiveColor() const;
    // Adds what this graphic draws, in canvas units; `pixelsPerUnit` lets texts render crisply.
    virtual void Build(std::vector<UiDraw>& out, float pixelsPerUnit) const = 0;

    // Active, enabled graphics under `canvas`, back to front.
    static std::vector<Graphic*> InDrawOrder(const Canvas& canvas);

private:
    Color color_ = Color::white();
    bool raycastTarget_ = true;
};

} // namespace engine
