#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Vector2.h"

namespace engine {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera };
// How the reference resolution meets the screen: blended by `matchWidthOrHeight`, or expanded
// so that the whole reference area is on screen whatever the shape (the canvas grows the other way).
enum class ScreenMatchMode { MatchWidthOrHeight, Expand };

// The root of an interface tree. Its area is the screen divided by the scale factor, which fits
// the reference resolution to the screen: width and height are blended by `matchWidthOrHeight`
// (0 = width decides, 1 = height decides) in log space, so halfway is fair to both.
// Both render modes are drawn on top of the world.
class Canvas : public Component {
public:
    static constexpr Vector2 kReferenceResolution{1060.2f, 1877.6f};

    Vector2 referenceResolution() const { return reference_; }
    void SetReferenceResolution(Vector2 r)
    {
        reference_ = r;
        scaleKept_ = false;
    }
    float matchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m)
    {
        match_ = m;
        scaleKept_ = false;
    }
    ScreenMatchMode screenMatchMode() const { return matchMode_; }
    void SetScreenMatchMode(ScreenMatchMode mode)
    {
        matchMode_ = mode;
        scaleKept_ = false;
    }
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    RenderMode renderMode() const { return mode_; }
    void SetRenderMode(RenderMode mode) { mode_ = mode; }
    Camera* worldCamera() const { return camera_; }
    void SetWorldCamera(Camera* camera) { camera_ = camera; }

    // Screen pixels per canvas unit.
    float scaleFactor() const;
    // The canvas area in canvas units.
    Vector2 size() const;
    Vector2 ScreenToCanvas(Vector2 screen) const { return screen / scaleFactor(); }
    Vector2 CanvasToScreen(Vector2 point) const { return point * scaleFactor(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    // Enabled canvases on active objects, in drawing order (lowest sorting order first).
    static std::vector<Canvas*> all();

private:
    Vector2 reference_ = kReferenceResolution;
    float match_ = 0.5f;
    ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
    int sortingOrder_ = 0;
    RenderMode mode_ = RenderMode::ScreenSpaceOverlay;
    Camera* camera_ = nullptr;
    unsigned order_ = 0;
    // The scale factor, kept for the screen size it was worked out for: every label on the canvas
    // asks for it every frame, and it takes two logarithms and a power.
    mutable float scale_ = 1.f;
    mutable int scaleWidth_ = 0, scaleHeight_ = 0;
    mutable bool scaleKept_ = false;
};

} // namespace engine
