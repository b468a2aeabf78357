#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace engine {

// A dark halo under the text on the same object (and under its Outline): `width` canvas units
// beyond the glyphs' rim on every side, moved by `offset`, so a word stays readable on a busy or
// light picture behind it. Fades with the text while `useGraphicAlpha` holds.
class Shadow : public Component {
public:
    Color effectColor() const { return color_; }
    void SetEffectColor(Color c) { color_ = c; }
    float width() const { return width_; }
    void SetWidth(float units) { width_ = units; }
    Vector2 offset() const { return offset_; }
    void SetOffset(Vector2 units) { offset_ = units; }
    bool useGraphicAlpha() const { return useGraphicAlpha_; }
    void SetUseGraphicAlpha(bool on) { useGraphicAlpha_ = on; }

private:
    Color color_{0.f, 0.f, 0.f, 0.8f};
    float width_ = 4.f;
    Vector2 offset_{0.f, 0.f};
    bool useGraphicAlpha_ = true;
};

} // namespace engine
