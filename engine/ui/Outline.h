#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace engine {

// A coloured rim around the text on the same object, `effectDistance` canvas units wide.
class Outline : public Component {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    // Kept for tweens that fade the outline with its text.
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    Vector2 effectDistance() const { return distance_; }
    void SetEffectDistance(Vector2 d) { distance_ = d; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

private:
    Color color_{0.f, 0.f, 0.f, 0.5f};
    Vector2 distance_{1.f, -1.f};
    bool useGraphicAlpha_ = true;
};

} // namespace engine
