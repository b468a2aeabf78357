#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
std::vector<Renderer*>& Registry()
{
    static std::vector<Renderer*> renderers;
    return renderers;
}

// Counts renderers leaving the registry, so a pass over a copy of it knows when to look again.
std::uint64_t& Departures()
{
    static std::uint64_t departures = 0;
    return departures;
}
} // namespace

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

void Renderer::OnEnable()
{
    auto& r = Registry();
    if (std::find(r.begin(), r.end(), this) == r.end()) r.push_back(this);
}

void Renderer::OnDisable()
{
    // A renderer switched off on a live object stops being seen; a deactivated object hears nothing.
    SetVisible(false, gameObject()->activeInHierarchy());
    Unregister();
}

void Renderer::OnDestroy()
{
    visible_ = false;
    Unregister();
}

void Renderer::Unregister()
{
    if (std::erase(Registry(), this) > 0) ++Departures();
}

LocalBounds Renderer::worldBounds() const
{
    const LocalBounds local = localBounds();
    const Matrix4x4& m = transform()->localToWorldMatrix();
    LocalBounds world;
    world.center = m.MultiplyPoint(local.center);
    // Half sizes of the box turned into world axes: sum of the absolute axis contributions.
    for (int row = 0; row < 3; ++row) {
        float e = std::fabs(m.at(row, 0)) * local.extents.x + std::fabs(m.at(row, 1)) * local.extents.y +
                  std::fabs(m.at(row, 2)) * local.extents.z;
        (row == 0 ? world.extents.x : row == 1 ? world.extents.y : world.extents.z) = e;
    }
    return world;
}

bool Renderer::VisibleTo(const Camera& camera) const { return VisibleTo(camera, camera.frustum()); }

bool Renderer::VisibleTo(const Camera& camera, const Frustum& view) const
{
    if (!camera.SeesLayer(gameObject()->layer())) return false;
    const LocalBounds b = worldBounds();
    return view.Intersects(b.center, b.extents);
}

void Renderer::SetVisible(bool visible, bool notify)
{
    if (visible == visible_) return;
    visible_ = visible;
    if (!notify) return;
    // Copy first: a callback may add or remove components.
    std::vector<Component*> targets;
    for (const auto& c : gameObject()->components()) targets.push_back(c.get());
    for (Component* c : targets) {
        if (c->enabled()) visible ? c->OnBecameVisible() : c->OnBecameInvisible();
    }
}

void Renderer::UpdateVisibility()
{
    const std::vector<Camera*> cameras = Camera::allCameras();
    std::vector<Frustum> views;
    for (const Camera* c : cameras) views.push_back(c->frustum());
    const std::vector<Renderer*> renderers = Registry();
    const std::uint64_t departures = Departures();
    for (Renderer* r : renderers) {
        // A callback may have taken renderers away meanwhile: only then is the copy looked up.
        const bool gone =
            Departures() != departures && std::find(Registry().begin(), Registry().end(), r) == Registry().end();
        if (gone) continue;
        bool seen = false;
        for (std::size_t i = 0; i < cameras.size() && !seen; ++i) seen = r->VisibleTo(*cameras[i], views[i]);
        r->SetVisible(seen, true);
    }
}

} // namespace engine
