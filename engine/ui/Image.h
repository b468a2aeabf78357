#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

// A picture (or a plain coloured box without one) filling its RectTransform; the filled type
// shows only part of it (a radial fill draws a clock-like sector).
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    const std::shared_ptr<const Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<const Sprite> sprite) { sprite_ = std::move(sprite); }
    Type type() const { return type_; }
    void SetType(Type type) { type_ = type; }
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount) { fillAmount_ = amount < 0.f ? 0.f : (amount > 1.f ? 1.f : amount); }
    FillOrigin fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(FillOrigin origin) { fillOrigin_ = origin; }
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool on) { fillClockwise_ = on; }
    // Shrinks the drawn picture to keep its proportions inside the rectangle.
    bool preserveAspect() const { return preserveAspect_; }
    void SetPreserveAspect(bool on) { preserveAspect_ = on; }

    void Build(std::vector<UiDraw>& out, float pixelsPerUnit) const override;

private:
    UiGeometry::Corners DrawCorners() const;

    std::shared_ptr<const Sprite> sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1.f;
    FillOrigin fillOrigin_ = FillOrigin::Bottom;
    bool fillClockwise_ = true;
    bool preserveAspect_ = false;
};

} // namespace engine
