#pragma once
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Vector3.h"

namespace engine {

class Camera;

// Shadow settings are kept for scene content but this renderer draws no shadows.
enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// What a renderer covers in its object's own space: centre and half sizes.
struct LocalBounds {
    Vector3 center;
    Vector3 extents;
};

// The base of everything drawn in the world. Each frame the render system tests every enabled
// renderer against the cameras' view volumes; when that changes, the object's components get
// OnBecameVisible / OnBecameInvisible (headless too).
class Renderer : public Component {
public:
    Color color() const { return color_; }
    void SetColor(Color c) { color_ = c; }
    bool isVisible() const { return visible_; }
    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void SetShadowCastingMode(ShadowCastingMode mode) { shadowCasting_ = mode; }
    bool receiveShadows() const { return receiveShadows_; }
    void SetReceiveShadows(bool on) { receiveShadows_ = on; }

    virtual LocalBounds localBounds() const = 0;
    // The world box enclosing the local bounds (centre, half sizes).
    LocalBounds worldBounds() const;
    bool VisibleTo(const Camera& camera) const;
    // The same with the camera's view volume worked out already (once per frame, not per renderer).
    bool VisibleTo(const Camera& camera, const Frustum& view) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Enabled renderers on active objects, in the order they were enabled.
    static const std::vector<Renderer*>& all();
    static void UpdateVisibility();

private:
    void SetVisible(bool visible, bool notify);
    void Unregister();

    Color color_ = Color::white();
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    bool visible_ = false;
};

} // namespace engine
