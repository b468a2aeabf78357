#include "engine/render/SceneDrawer.h"

#include <cstring>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Camera.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
glm::mat4 ToGlm(const Matrix4x4& m)
{
    glm::mat4 out;
    std::memcpy(glm::value_ptr(out), m.m.data(), sizeof(float) * 16);
    return out;
}

glm::vec4 ToGlm(Color c) { return {c.r, c.g, c.b, c.a}; }

CameraView ViewOf(const Camera& camera)
{
    CameraView view;
    view.view = ToGlm(camera.worldToCameraMatrix());
    view.projection = glm::perspective(glm::radians(camera.fieldOfView()), camera.aspect(), camera.nearClipPlane(),
                                       camera.farClipPlane());
    const Vector3 eye = camera.transform()->position();
    view.eye = {eye.x, eye.y, eye.z};
    view.clearColor = camera.clearFlags() == CameraClearFlags::SolidColor;
    view.clearDepth = camera.clearFlags() != CameraClearFlags::Nothing;
    view.background = ToGlm(camera.backgroundColor());
    const Rect r = camera.rect();
    view.viewport = {r.x, r.y, r.width, r.height};
    return view;
}

// Where a sprite's picture is drawn: the sprite itself, and the copies along each side that a
// wide view needs.
std::vector<glm::mat4> Quads(const SpriteRenderer& sprite, const Camera& camera)
{
    std::vector<glm::mat4> out;
    if (!sprite.sprite() || !sprite.sprite()->image()) return out;
    const Vector2 size = sprite.sprite()->worldSize();
    const Vector2 pivot = sprite.sprite()->pivot();
    glm::mat4 world = ToGlm(sprite.transform()->localToWorldMatrix());
    world = glm::translate(world, {(0.5f - pivot.x) * size.x, (0.5f - pivot.y) * size.y, 0.f});
    world = glm::scale(world, {size.x * (sprite.flipX() ? -1.f : 1.f), size.y * (sprite.flipY() ? -1.f : 1.f), 1.f});
    const SideCopies sides = sprite.SideCopiesFor(camera);
    for (int i = -sides.left; i <= sides.right; ++i) {
        // One picture width further along per copy, every other one mirrored so the edges meet.
        out.push_back(
            glm::scale(glm::translate(world, {static_cast<float>(i), 0.f, 0.f}), {i % 2 == 0 ? 1.f : -1.f, 1.f, 1.f}));
    }
    return out;
}

void DrawSprite(GlRenderer& gl, const SpriteRenderer& sprite, const Camera& camera)
{
    for (const glm::mat4& quad : Quads(sprite, camera))
        gl.DrawSprite(sprite.sprite()->image(), quad, ToGlm(sprite.color()), sprite.sortingOrder());
}
} // namespace

void SceneDrawer::DrawCameras()
{
    const std::vector<Camera*> cameras = Camera::allCameras();
    for (std::size_t i = 0; i < cameras.size(); ++i)
        if (!HiddenByLater(cameras, i)) DrawCamera(*cameras[i]);
}

// A later camera that clears only the depth hides the earlier one where something it draws itself
// (a sprite on a layer it sees) is opaque and fills the view; whatever layers the earlier camera
// sees, none of its drawing shows then. A later camera that sees no such backdrop hides nothing.
bool SceneDrawer::HiddenByLater(const std::vector<Camera*>& cameras, std::size_t at) const
{
    for (std::size_t j = at + 1; j < cameras.size(); ++j) {
        const Camera& later = *cameras[j];
        // Kept depth would still let the earlier drawing decide what the later one hides.
        if (later.rect() != cameras[at]->rect() || later.clearFlags() == CameraClearFlags::Nothing) continue;
        if (later.clearFlags() == CameraClearFlags::SolidColor || PaintsOverItsView(later)) return true;
    }
    return false;
}

bool SceneDrawer::PaintsOverItsView(const Camera& camera) const
{
    const CameraView view = ViewOf(camera);
    const Frustum frustum = camera.frustum();
    for (const Renderer* r : Renderer::all()) {
        const auto* sprite = dynamic_cast<const SpriteRenderer*>(r);
        if (sprite == nullptr || !r->isActiveAndEnabled() || !r->VisibleTo(camera, frustum)) continue;
        for (const glm::mat4& quad : Quads(*sprite, camera))
            if (gl_.CoversView(view, sprite->sprite()->image(), quad, ToGlm(sprite->color()))) return true;
    }
    return false;
}

void SceneDrawer::DrawCamera(const Camera& camera)
{
    gl_.BeginCamera(ViewOf(camera));
    const Frustum view = camera.frustum();
    for (const Renderer* r : Renderer::all()) {
        if (!r->isActiveAndEnabled() || !r->VisibleTo(camera, view)) continue;
        if (const auto* mesh = dynamic_cast<const MeshRenderer*>(r); mesh != nullptr && mesh->model() != nullptr) {
            gl_.DrawModel(*mesh->model(), ToGlm(mesh->transform()->localToWorldMatrix()), ToGlm(mesh->color()));
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(r); sprite != nullptr) {
            DrawSprite(gl_, *sprite, camera);
        }
    }
    gl_.EndCamera();
}

} // namespace engine
