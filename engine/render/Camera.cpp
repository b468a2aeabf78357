/*
 * Keeps a shared list of enabled cameras and converts points between world, camera, viewport and
 * screen space. OnEnable adds a camera, OnDisable and OnDestroy take it out, and main() and
 * allCameras() choose from the list by the same ordering. Screen conversions go through viewport
 * fractions, and those through camera space, so each direction undoes the other for points in
 * front of the camera.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
// Half the view's height at distance 1: 60 degrees gives tan(30°), about 0.577.
float TanHalf(float fieldOfView) { return std::tan(fieldOfView * 0.5f * 3.14159265f / 180.f); }
} // namespace

Camera* Camera::main()
{
    // The first in drawing order, found without building the sorted list: many ask every frame.
    Camera* best = nullptr;
    for (Camera* c : cameras_) {
        if (!c->isActiveAndEnabled() || !c->CompareTag("MainCamera")) continue;
        if (best == nullptr || DrawsBefore(c, best)) best = c;
    }
    return best;
}

bool Camera::DrawsBefore(const Camera* a, const Camera* b)
{
    // order_ breaks ties, so cameras of equal depth keep a fixed order from frame to frame.
    return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->order_ < b->order_;
}

std::vector<Camera*> Camera::allCameras()
{
    std::vector<Camera*> out;
    for (Camera* c : cameras_) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), DrawsBefore);
    return out;
}

void Camera::OnEnable()
{
    // Guards against a second entry. A camera enabled again after being disabled gets a new number
    // and so draws after its equals in depth.
    if (std::find(cameras_.begin(), cameras_.end(), this) == cameras_.end()) {
        order_ = nextOrder_++;
        cameras_.push_back(this);
    }
}

void Camera::OnDisable() { std::erase(cameras_, this); }

// The list holds raw pointers, so a camera must leave it before it is freed; erasing one already
// gone does nothing.
void Camera::OnDestroy() { std::erase(cameras_, this); }

void Camera::SetFieldOfView(float degrees) { fieldOfView_ = std::clamp(degrees, 0.00001f, 179.f); }

void Camera::SetClipPlanes(float nearClip, float farClip)
{
    near_ = std::max(0.01f, nearClip);
    // Uses the already clamped near_, so the far plane stays beyond it: planes of 5 and 2 become 5
    // and 5.01.
    far_ = std::max(near_ + 0.01f, farClip);
}

float Camera::aspect() const
{
    // Zero means automatic; a rectangle without height falls back to 1 instead of dividing by
    // zero.
    if (aspect_ > 0.f) return aspect_;
    const Rect r = pixelRect();
    return r.height > 0.f ? r.width / r.height : 1.f;
}

Rect Camera::pixelRect() const
{
    const float w = static_cast<float>(Screen::width());
    const float h = static_cast<float>(Screen::height());
    return {rect_.x * w, rect_.y * h, rect_.width * w, rect_.height * h};
}

Vector3 Camera::ToCamera(Vector3 world) const
{
    return Quaternion::Inverse(transform()->rotation()) * (world - transform()->position());
}

Vector3 Camera::FromCamera(Vector3 local) const { return transform()->position() + transform()->rotation() * local; }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const
{
    const float t = TanHalf(fieldOfView_);
    const float d = viewport.z;
    // With 60 degrees, aspect 2 and viewport (1, 0.5, 10), x is 1 * 10 * 0.577 * 2 = 11.5 and y is
    // 0: the middle of the right edge.
    const Vector3 local{(viewport.x * 2.f - 1.f) * d * t * aspect(), (viewport.y * 2.f - 1.f) * d * t, d};
    return FromCamera(local);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const
{
    const Vector3 local = ToCamera(world);
    const float t = TanHalf(fieldOfView_);
    // A point in the camera's own plane has no projection; the centre stands in to avoid dividing
    // by almost zero.
    if (std::fabs(local.z) < 1e-6f) return {0.5f, 0.5f, local.z};
    // Behind the camera z is negative and the division mirrors x and y, so callers need to check
    // the returned z.
    return {(local.x / (local.z * t * aspect()) + 1.f) * 0.5f, (local.y / (local.z * t) + 1.f) * 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const
{
    const Rect r = pixelRect();
    return ViewportToWorldPoint({(screen.x - r.x) / r.width, (screen.y - r.y) / r.height, screen.z});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const
{
    const Rect r = pixelRect();
    const Vector3 v = WorldToViewportPoint(world);
    return {r.x + v.x * r.width, r.y + v.y * r.height, v.z};
}

Matrix4x4 Camera::worldToCameraMatrix() const
{
    // Unit scale keeps the object's own scale out of the view matrix.
    return Matrix4x4::TRS(transform()->position(), transform()->rotation(), Vector3::one()).inverse();
}

Frustum Camera::frustum() const
{
    const Transform* t = transform();
    return Frustum::FromCamera(t->position(), t->right(), t->up(), t->forward(), fieldOfView_, aspect(), near_, far_);
}

} // namespace engine
