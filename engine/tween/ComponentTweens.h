#pragma once
#include "engine/scene/Color.h"
#include "engine/scene/Vector2.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

// Shortcut tweens of components, matched by the accessors they have, so that the
// same calls serve renderers, UI images and texts, canvas groups, sliders and rect
// transforms. Each targets the component (Tweens::Kill(component)) and goes quiet
// once the component is destroyed.

// Graphics fade through their colour, canvas groups through their own alpha.
template <typename C>
concept TweenableColor = requires(C& c)
{
    c.SetColor(Color(c.color()));
};
template <typename C>
concept TweenableAlpha = requires(C& c)
{
    c.SetAlpha(static_cast<float>(c.alpha()));
};

// Colour of a renderer, image or text.
template <TweenableColor C> Tween DOColor(C* c, Color end, float duration)
{
    return TweenTarget::Property<C, Color>(
        c, [](const C& x) { return x.color(); }, [](C& x, const Color& v) { x.SetColor(v); }, end, duration, "colour");
}

// Only the alpha of the colour; the other channels stay whatever they are meanwhile.
template <TweenableColor C> Tween DOFade(C* c, float alpha, float duration)
{
    auto get = [](const C& x) { return static_cast<Color>(x.color()).a; };
    auto set = [](C& x, float a) {
        Color k = x.color();
        k.a = a;
        x.SetColor(k);
    };
    return TweenTarget::Property<C, float>(c, get, set, alpha, duration, "fade");
}

// Alpha of a canvas group.
template <TweenableAlpha C>
requires(!TweenableColor<C>) Tween DOFade(C* c, float alpha, float duration)
{
    return TweenTarget::Property<C, float>(
        c, [](const C& x) { return x.alpha(); }, [](C& x, float v) { x.SetAlpha(v); }, alpha, duration, "fade");
}

// Value of a slider.
template <typename C>
requires requires(C& c) { c.SetValue(c.value()); }
Tween DOValue(C* c, float end, float duration, bool snapping = false)
{
    return TweenTarget::Property<C, float>(
               c, [](const C& x) { return x.value(); }, [](C& x, float v) { x.SetValue(v); }, end, duration,
               "slider value")
        .SetSnapping(snapping);
}

// Anchored position of a rect transform, in canvas units.
template <typename C>
requires requires(C& c) { c.SetAnchoredPosition(c.anchoredPosition()); }
Tween DOAnchorPos(C* c, Vector2 end, float duration, bool snapping = false)
{
    return TweenTarget::Property<C, Vector2>(
               c, [](const C& x) { return x.anchoredPosition(); },
               [](C& x, const Vector2& v) { x.SetAnchoredPosition(v); }, end, duration, "anchored move")
        .SetSnapping(snapping);
}

// Fill amount of a filled image (0 to 1).
template <typename C>
requires requires(C& c) { c.SetFillAmount(c.fillAmount()); }
Tween DOFillAmount(C* c, float end, float duration)
{
    return TweenTarget::Property<C, float>(
        c, [](const C& x) { return x.fillAmount(); }, [](C& x, float v) { x.SetFillAmount(v); }, end, duration, "fill");
}

} // namespace engine
