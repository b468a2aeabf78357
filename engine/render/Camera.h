#pragma once
#include <vector>

#include "engine/render/Frustum.h"
#include "engine/render/Rect.h"
#include "engine/scene/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Matrix4x4.h"

namespace engine {

enum class CameraClearFlags { SolidColor, Depth, Nothing };

// A perspective camera looking along its transform's forward (+z). Pure math: it runs headless;
// the desktop renderer draws every enabled camera in order of `depth`.
// Screen points are pixels from the bottom-left corner; their z is the distance along forward.
class Camera : public Component {
public:
    // The first enabled camera tagged "MainCamera", or null.
    static Camera* main();
    // Enabled cameras, in drawing order (lowest depth first, then by creation).
    static std::vector<Camera*> allCameras();

    float fieldOfView() const { return fieldOfView_; } // vertical, degrees
    void SetFieldOfView(float degrees);
    // Width / height of the camera's pixel rectangle unless set explicitly.
    float aspect() const;
    void SetAspect(float aspect) { aspect_ = aspect; }
    void ResetAspect() { aspect_ = 0.f; }
    float nearClipPlane() const { return near_; }
    float farClipPlane() const { return far_; }
    void SetClipPlanes(float nearClip, float farClip);
    float depth() const { return depth_; }
    void SetDepth(float depth) { depth_ = depth; }
    CameraClearFlags clearFlags() const { return clearFlags_; }
    void SetClearFlags(CameraClearFlags flags) { clearFlags_ = flags; }
    Color backgroundColor() const { return background_; }
    void SetBackgroundColor(Color c) { background_ = c; }
    int cullingMask() const { return cullingMask_; }
    void SetCullingMask(int mask) { cullingMask_ = mask; }
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask_ >> layer & 1) != 0; }
    // Viewport as fractions of the screen (0..1).
    Rect rect() const { return rect_; }
    void SetRect(Rect r) { rect_ = r; }
    Rect pixelRect() const;
    int pixelWidth() const { return static_cast<int>(pixelRect().width); }
    int pixelHeight() const { return static_cast<int>(pixelRect().height); }

    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToViewportPoint(Vector3 world) const;
    // World to camera space (left-handed, looking along +z, no scale).
    Matrix4x4 worldToCameraMatrix() const;
    Frustum frustum() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Drawing order: lower depth first, then the order cameras were enabled in.
    static bool DrawsBefore(const Camera* a, const Camera* b);
    Vector3 ToCamera(Vector3 world) const;
    Vector3 FromCamera(Vector3 local) const;

    float fieldOfView_ = 60.f;
    float aspect_ = 0.f;
    float near_ = 0.3f;
    float far_ = 1000.f;
    float depth_ = 0.f;
    CameraClearFlags clearFlags_ = CameraClearFlags::SolidColor;
    Color background_{0.19f, 0.3f, 0.47f, 1.f};
    int cullingMask_ = -1;
    Rect rect_{0.f, 0.f, 1.f, 1.f};
    unsigned order_ = 0;

    static inline std::vector<Camera*> cameras_;
    static inline unsigned nextOrder_ = 0;
};

} // namespace engine
