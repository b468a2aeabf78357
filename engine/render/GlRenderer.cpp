#include "engine/render/GlRenderer.h"

#include <algorithm>

#include <epoxy/gl.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/PictureQuad.h"
#include "engine/render/ShaderSources.h"
#include "engine/render/UploadQueue.h"
#include "engine/render/Window.h"

namespace engine {
namespace {
std::vector<Vertex2D> UnitQuad()
{
    const Vertex2D a{{-0.5f, -0.5f, 0.f}, {0.f, 1.f}}, b{{0.5f, -0.5f, 0.f}, {1.f, 1.f}};
    const Vertex2D c{{0.5f, 0.5f, 0.f}, {1.f, 0.f}}, d{{-0.5f, 0.5f, 0.f}, {0.f, 0.f}};
    return {a, b, c, a, c, d};
}

// Our world looks along +z; GL cameras look along -z.
const glm::mat4 kFlipZ = glm::scale(glm::mat4(1.f), {1.f, 1.f, -1.f});
} // namespace

int GlRenderer::AutoSamples(std::string_view rendererName)
{
    const bool software = rendererName.find("llvmpipe") != std::string_view::npos ||
                          rendererName.find("softpipe") != std::string_view::npos;
    return software ? 0 : 4;
}

bool GlRenderer::Init(std::string* error, int samples)
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    deviceName_ = name != nullptr ? name : "";
    samples_ = samples == kAutoSamples ? AutoSamples(deviceName_) : samples;
    if (!lit_.Build(shader_sources::kLitVertex, shader_sources::kLitFragment, error)) return false;
    if (!flat_.Build(shader_sources::kFlatVertex, shader_sources::kFlatFragment, error)) return false;
    if (!solid_.Build(shader_sources::kFlatVertex, shader_sources::kSolidFragment, error)) return false;
    quad_.Upload2D(UnitQuad());
    samplers_.Init();
    // Sides that are not powers of two, like the backdrops' and the labels': the rasteriser compiles
    // a program per kind of side, and the first frame draws this kind anyway.
    white_.Upload(Bitmap(3, 3, {255, 255, 255, 255}));
    return true;
}

void GlRenderer::BeginFrame(glm::ivec2 pixelSize, const Window* window)
{
    size_ = glm::max(pixelSize, glm::ivec2(1));
    // Straight into the window saves copying every pixel once more, which a software rasteriser feels.
    toWindow_ = window != nullptr && samples_ == 0 && window->drawableSize() == size_;
    if (toWindow_) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size_.x, size_.y);
    } else {
        BindTarget();
    }
    glClearColor(0.f, 0.f, 0.f, 1.f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drawCalls_ = 0;
    triangles_ = 0;
    unflushed_ = 0;
    // The textures of pictures that are gone (a label's previous text) go at once: a label that
    // changes every frame would otherwise pile up megabytes of them between sweeps.
    textures_.DropUnused();
    // The first frame (the loading screen's) only draws; the drawing states are warmed after it.
    if (framesBegun_++ > 0) warmUp_.Step();
}

void GlRenderer::BindTarget()
{
    if (!target_.Resize(size_.x, size_.y, samples_) && samples_ > 0) {
        samples_ = 0; // some drivers refuse multisampled targets: draw without
        target_.Resize(size_.x, size_.y, 0);
    }
    target_.Bind();
}

void GlRenderer::BeginCamera(const CameraView& camera)
{
    camera_ = camera;
    viewProj_ = camera.projection * kFlipZ * camera.view;
    const glm::vec4 px = camera.viewport * glm::vec4(size_.x, size_.y, size_.x, size_.y);
    const glm::ivec4 r(glm::round(px));
    glViewport(r.x, r.y, r.z, r.w);
    viewportSize_ = glm::vec2(r.z, r.w);
    glEnable(GL_SCISSOR_TEST);
    glScissor(r.x, r.y, r.z, r.w);
    GLbitfield clear = 0;
    if (camera.clearColor) {
        glClearColor(camera.background.r, camera.background.g, camera.background.b, camera.background.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearDepth) clear |= GL_DEPTH_BUFFER_BIT;
    if (clear != 0) glClear(clear);
    glDisable(GL_SCISSOR_TEST);
    opaque_.clear();
    transparent_.clear();
}

float GlRenderer::ViewDepth(const glm::mat4& world) const { return (camera_.view * world[3]).z; }

const GpuMesh& GlRenderer::MeshOf(const Model& model)
{
    auto it = meshes_.find(&model);
    if (it != meshes_.end()) return it->second;
    GpuMesh& mesh = meshes_[&model];
    mesh.Upload(model);
    return mesh;
}

void GlRenderer::DrawModel(const Model& model, const glm::mat4& world, const glm::vec4& tint)
{
    Queued item{&MeshOf(model), nullptr, world, tint, ViewDepth(world)};
    (tint.a < 0.999f ? transparent_ : opaque_).push_back(std::move(item));
}

void GlRenderer::DrawSprite(const std::shared_ptr<const Bitmap>& picture, const glm::mat4& world,
                            const glm::vec4& color, int order)
{
    if (color.a <= 0.f) return;
    Queued item{&quad_, picture, world, color, ViewDepth(world), order};
    (DrawnOpaque(picture, color) ? opaque_ : transparent_).push_back(std::move(item));
}

// Fully opaque pictures (backdrops) skip blending and let nearer things hide them early.
bool GlRenderer::DrawnOpaque(const std::shared_ptr<const Bitmap>& picture, const glm::vec4& color)
{
    return color.a >= 0.999f && picture && textures_.IsOpaque(picture);
}

bool GlRenderer::CoversView(const CameraView& camera, const std::shared_ptr<const Bitmap>& picture,
                            const glm::mat4& world, const glm::vec4& color)
{
    return DrawnOpaque(picture, color) && PictureQuad::CoversView(camera.projection * kFlipZ * camera.view * world);
}

void GlRenderer::Submitted(int triangles)
{
    ++drawCalls_;
    triangles_ += triangles;
    // Hand the driver the work so far now and then: a software rasteriser then draws it while the
    // rest of the frame is still being sent, instead of starting only when the frame is shown.
    unflushed_ += triangles;
    if (unflushed_ >= kFlushTriangles) {
        glFlush();
        unflushed_ = 0;
    }
}

void GlRenderer::DrawLit(const Queued& item)
{
    // A mirrored pose turns the triangles' winding round, and with it which side is the front.
    glFrontFace(glm::determinant(glm::mat3(item.world)) < 0.f ? GL_CCW : GL_CW);
    lit_.Set("uModel", item.world);
    lit_.Set("uNormalMat", glm::transpose(glm::inverse(glm::mat3(item.world))));
    lit_.Set("uColor", item.color);
    item.mesh->Draw();
    Submitted(item.mesh->triangles());
}

void GlRenderer::DrawFlat(const Queued& item)
{
    const glm::mat4 mvp = viewProj_ * item.world;
    const GlShader& shader = item.picture ? flat_ : Plain();
    shader.Use();
    shader.Set("uMVP", mvp);
    shader.Set("uColor", item.color);
    if (item.picture) {
        const PictureInfo& info = textures_.Bind(item.picture, 0, 0);
        BindSampler(item.picture, PictureQuad::TexelsPerPixel(mvp, viewportSize_, info.width, info.height));
    }
    item.mesh->Draw();
    Submitted(item.mesh->triangles());
}

// On a first launch (no compiled programs on disk) every program costs the frame that first draws
// with it its compile: until the warm-up has readied the plain-colour program, plain colour is a
// white picture, the very same pixels (each texel is exactly 1), in programs the frame compiles anyway.
const GlShader& GlRenderer::Plain()
{
    if (warmUp_.PlainReady()) return solid_;
    white_.Bind(0);
    samplers_.Bind(0, 1.f);
    return flat_;
}

void GlRenderer::BindSampler(const std::shared_ptr<const Bitmap>& picture, float texelsPerPixel)
{
    if (texelsPerPixel > GlSamplers::kShrinking) textures_.Shrunk(picture);
    samplers_.Bind(0, texelsPerPixel);
}

void GlRenderer::EndCamera()
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    // Models are closed solids: the faces turned away are always hidden behind the near ones.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    lit_.Use();
    lit_.Set("uViewProj", viewProj_);
    lit_.Set("uLightDir", light_.towardsLight);
    lit_.Set("uLightColor", light_.color);
    lit_.Set("uAmbient", light_.ambient);
    lit_.Set("uEye", camera_.eye);
    // Near to far, meshes before pictures: what is hidden costs as little as possible.
    std::stable_sort(opaque_.begin(), opaque_.end(), [this](const Queued& a, const Queued& b) {
        const bool aFlat = a.mesh == &quad_, bFlat = b.mesh == &quad_;
        return aFlat != bFlat ? bFlat : a.depth < b.depth;
    });
    bool flat = false;
    for (const Queued& item : opaque_) {
        if (item.mesh == &quad_ && !flat) {
            flat = true;
            glDisable(GL_CULL_FACE); // pictures may be flipped: both sides show
            flat_.Use();
            flat_.Set("uTex", 0);
        }
        flat ? DrawFlat(item) : DrawLit(item);
    }

    std::stable_sort(transparent_.begin(), transparent_.end(), [](const Queued& a, const Queued& b) {
        return a.depth != b.depth ? a.depth > b.depth : a.order < b.order;
    });
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Queued& item : transparent_) {
        if (item.mesh == &quad_) {
            glDisable(GL_CULL_FACE);
            flat_.Use();
            flat_.Set("uTex", 0);
            DrawFlat(item);
        } else {
            glEnable(GL_CULL_FACE);
            lit_.Use();
            DrawLit(item);
        }
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    opaque_.clear();
    transparent_.clear();
}

void GlRenderer::BeginOverlay()
{
    glViewport(0, 0, size_.x, size_.y);
    // Over everything, but with a depth test that always passes and writes nothing: the same
    // pixels, and without it a software rasteriser compiles each interface state half as long
    // again (a second way to draw it, for frames without a depth buffer, which ours never are).
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_ALWAYS);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const glm::mat4 pixels = glm::ortho(0.f, static_cast<float>(size_.x), static_cast<float>(size_.y), 0.f, -1.f, 1.f);
    solid_.Use();
    solid_.Set("uMVP", pixels);
    flat_.Use();
    flat_.Set("uTex", 0);
    flat_.Set("uMVP", pixels);
}

void GlRenderer::DrawOverlay(const std::vector<Vertex2D>& triangles, const glm::vec4& color,
                             const std::shared_ptr<const Bitmap>& picture, unsigned pictureVersion)
{
    // Nothing to draw: its picture is not even uploaded (a window beside the screen keeps its box packed).
    if (color.a <= 0.f || PictureQuad::OutsideFrame(triangles, glm::vec2(size_))) return;
    const GlShader& shader = picture ? flat_ : Plain();
    shader.Use();
    shader.Set("uColor", color);
    const std::vector<Vertex2D>* shown = &triangles;
    if (picture) {
        const PictureInfo& info = textures_.Bind(picture, pictureVersion, 0);
        const float texelsPerPixel = PictureQuad::TexelsPerPixel(triangles, info.width, info.height);
        BindSampler(picture, texelsPerPixel);
        // Only where the picture is not shrunk is the empty space round its ink surely invisible.
        if (texelsPerPixel <= GlSamplers::kShrinking) {
            trimmed_ = triangles;
            if (!PictureQuad::TrimToInk(trimmed_, info)) return;
            shown = &trimmed_;
        }
    }
    overlay_.Upload2D(*shown);
    overlay_.Draw();
    Submitted(overlay_.triangles());
}

void GlRenderer::Finish() { glFinish(); }

bool GlRenderer::UploadQueued()
{
    const std::shared_ptr<const Bitmap> image = UploadQueue::Take();
    if (image == nullptr) return false;
    textures_.Ahead(image);
    return true;
}

void GlRenderer::EndFrame(Window* window)
{
    if (window != nullptr) {
        const glm::ivec2 screen = window->drawableSize();
        if (!toWindow_) target_.BlitToScreen(screen.x, screen.y);
        window->Swap();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The next frame starts by clearing the depth, which needs its writes on.
    glDisable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
}

} // namespace engine
