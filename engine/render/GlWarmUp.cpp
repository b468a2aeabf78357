#include "engine/render/GlWarmUp.h"

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlSamplers.h"
#include "engine/render/GlShader.h"
#include "engine/render/Model.h"

namespace engine {
namespace {
// The world's models (opaque and see-through), its pictures (opaque and blended) and the
// interface, each read every way a picture can be: straight from a picture without smaller
// copies, straight from one that has them (it was drawn smaller before), and from its smaller copies.
// The world tests the depth; the interface draws over it (its test always passes).
struct WarmState {
    bool lit, blend, world, smooth, smaller;
};
constexpr WarmState kLit[] = {{true, false, true, false, false}, {true, true, true, false, false}};
constexpr WarmState kFlat[] = {
    {false, false, true, false, false}, {false, false, true, false, true}, {false, false, true, true, true},
    {false, true, true, false, false},  {false, true, true, false, true},  {false, true, true, true, true},
    {false, true, false, false, false}, {false, true, false, false, true}, {false, true, false, true, true},
};
// Plain colour in the interface, opaque and blended in the world: no picture is read. Warmed first:
// until they are, plain colour is drawn as a white picture (see `PlainReady`).
constexpr WarmState kSolid[] = {
    {false, true, false, false, false}, {false, false, true, false, false}, {false, true, true, false, false}};
constexpr int kLitCount = static_cast<int>(sizeof kLit / sizeof kLit[0]);
constexpr int kSolidCount = static_cast<int>(sizeof kSolid / sizeof kSolid[0]);
constexpr int kFlatCount = static_cast<int>(sizeof kFlat / sizeof kFlat[0]);
// The rasteriser has a program of its own for each kind of picture side (a power of two or not):
// each picture state is drawn with a picture of every kind.
constexpr glm::ivec2 kPictureSizes[GlWarmUp::kPictureKinds] = {{4, 4}, {3, 3}, {4, 3}, {3, 4}};
constexpr int kCount = kLitCount + kSolidCount + kFlatCount * GlWarmUp::kPictureKinds;
} // namespace

bool GlWarmUp::PlainReady() const { return done_ >= kSolidCount; }

void GlWarmUp::Prepare()
{
    Model point("warm-up");
    MeshData mesh;
    const std::uint32_t a = mesh.AddVertex({0.f, 0.f, 0.f}, {0.f, 1.f, 0.f});
    mesh.AddTriangle(a, a, a);
    point.Add(mesh, glm::vec4(1.f));
    point_.Upload(point);
    for (int i = 0; i < kPictureKinds; ++i) {
        const Bitmap white(kPictureSizes[i].x, kPictureSizes[i].y, {255, 255, 255, 255});
        pictures_[i].Upload(white);
        withSmaller_[i].Upload(white);
        withSmaller_[i].UploadSmaller(white);
    }
}

bool GlWarmUp::Step()
{
    if (done_ >= kCount) return false;
    if (done_ == 0) Prepare();
    const int at = done_++;
    const int litAt = at - kSolidCount, flatAt = litAt - kLitCount;
    const bool solid = litAt < 0, lit = !solid && flatAt < 0;
    const WarmState& s = solid ? kSolid[at] : lit ? kLit[litAt] : kFlat[flatAt % kFlatCount];
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(s.world ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(s.blend ? GL_FALSE : GL_TRUE);
    s.blend ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    s.lit ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    if (s.lit) {
        lit_.Use();
        lit_.Set("uModel", glm::mat4(1.f));
        lit_.Set("uColor", glm::vec4(1.f, 1.f, 1.f, s.blend ? 0.5f : 1.f));
        point_.Draw();
    } else {
        const GlShader& shader = solid ? solid_ : flat_;
        shader.Use();
        shader.Set("uTex", 0);
        shader.Set("uColor", glm::vec4(1.f));
        shader.Set("uMVP", glm::scale(glm::mat4(1.f), {0.f, 0.f, 1.f})); // every corner in one place
        if (!solid) {
            (s.smaller ? withSmaller_ : pictures_)[flatAt / kFlatCount].Bind(0);
            samplers_.Bind(0, s.smooth ? GlSamplers::kShrinking * 2.f : 1.f);
        }
        quad_.Draw();
    }
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    return true;
}

} // namespace engine
