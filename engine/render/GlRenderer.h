#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Framebuffer.h"
#include "engine/render/GlSamplers.h"
#include "engine/render/GlShader.h"
#include "engine/render/GlWarmUp.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/Model.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Window;

struct LightSetup {
    glm::vec3 towardsLight = glm::normalize(glm::vec3(-0.35f, 0.8f, -0.55f));
    glm::vec3 color{0.62f, 0.6f, 0.56f};
    glm::vec3 ambient{0.5f, 0.52f, 0.56f};
};

// One view into the world: camera matrices and what to clear before drawing.
struct CameraView {
    glm::mat4 view{1.f}; // world to camera (left-handed, looking along +z)
    glm::mat4 projection{1.f}; // camera to clip (GL conventions)
    glm::vec3 eye{0.f};
    bool clearColor = true;
    glm::vec4 background{0.f, 0.f, 0.f, 1.f};
    bool clearDepth = true;
    glm::vec4 viewport{0.f, 0.f, 1.f, 1.f}; // x, y, width, height as fractions of the frame
};

// Draws a frame: every camera's meshes and sprites, then the interface on top.
// Opaque meshes go first; sprites and see-through meshes follow from far to near.
class GlRenderer {
public:
    GlRenderer() = default;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // Multisampling chosen by the driver: 4 samples on a graphics card, none on a software rasteriser
    // (there it costs more than all the rest of the frame).
    static constexpr int kAutoSamples = -1;

    // Needs a current GL context. `samples` is the multisampling of the frame target (0 = none).
    bool Init(std::string* error, int samples = kAutoSamples);
    // What `kAutoSamples` picks for a GL_RENDERER string.
    static int AutoSamples(std::string_view rendererName);

    // With a window of the frame's size and no multisampling the frame is drawn straight into the
    // window; otherwise into the off-screen target, which EndFrame copies to the window.
    void BeginFrame(glm::ivec2 pixelSize, const Window* window = nullptr);
    void BeginCamera(const CameraView& camera);
    void DrawModel(const Model& model, const glm::mat4& world, const glm::vec4& tint = glm::vec4(1.f));
    // A picture on a unit quad (-0.5..0.5 in x and y) moved by `world`.
    // Among pictures at the same distance, a higher `order` is drawn later (on top).
    void DrawSprite(const std::shared_ptr<const Bitmap>& picture, const glm::mat4& world, const glm::vec4& color,
                    int order = 0);
    void EndCamera();
    // True when this picture, drawn as DrawSprite would for `camera`, is opaque and hides every
    // pixel of the camera's view: what an earlier camera drew there cannot show.
    bool CoversView(const CameraView& camera, const std::shared_ptr<const Bitmap>& picture, const glm::mat4& world,
                    const glm::vec4& color);

    // Interface drawing in pixels, y down from the top-left corner, in submission order.
    void BeginOverlay();
    void DrawOverlay(const std::vector<Vertex2D>& triangles, const glm::vec4& color,
                     const std::shared_ptr<const Bitmap>& picture = nullptr, unsigned pictureVersion = 0);
    // Shows the frame in the window (if any).
    void EndFrame(Window* window);
    // Puts the next picture of the upload queue on the GPU, as its first draw would; false when
    // the queue had none left.
    bool UploadQueued();
    // Waits until the GPU has drawn everything (for honest frame times in benchmarks).
    void Finish();
    // The frame drawn last without a window (a frame drawn into a window is gone once shown).
    Bitmap ReadFrame() const { return target_.Read(); }

    LightSetup& light() { return light_; }
    glm::ivec2 pixelSize() const { return size_; }
    int drawCalls() const { return drawCalls_; }
    // Triangles sent to the GPU this frame (after the visibility test, before culling).
    int trianglesDrawn() const { return triangles_; }
    int samples() const { return samples_; }
    // Pictures held as textures (one for each picture still alive that was drawn).
    std::size_t texturesHeld() const { return textures_.size(); }
    // The driver's GL_RENDERER string.
    const std::string& deviceName() const { return deviceName_; }

private:
    struct Queued {
        const GpuMesh* mesh = nullptr;
        std::shared_ptr<const Bitmap> picture;
        glm::mat4 world{1.f};
        glm::vec4 color{1.f};
        float depth = 0.f;
        int order = 0;
    };
    void BindTarget();
    bool DrawnOpaque(const std::shared_ptr<const Bitmap>& picture, const glm::vec4& color);
    void Submitted(int triangles);
    const GpuMesh& MeshOf(const Model& model);
    void DrawLit(const Queued& item);
    void DrawFlat(const Queued& item);
    // The program for plain colour, with what it reads bound.
    const GlShader& Plain();
    // Picks how the bound picture is read where it shows `texelsPerPixel` of its pixels per screen pixel.
    void BindSampler(const std::shared_ptr<const Bitmap>& picture, float texelsPerPixel);
    float ViewDepth(const glm::mat4& world) const;

    GlShader lit_, flat_, solid_;
    GpuMesh quad_, overlay_;
    GlTexture white_;
    std::vector<Vertex2D> trimmed_;
    GlSamplers samplers_;
    GlWarmUp warmUp_{lit_, flat_, solid_, quad_, samplers_};
    int framesBegun_ = 0;
    Framebuffer target_;
    TextureCache textures_;
    LightSetup light_;
    std::unordered_map<const Model*, GpuMesh> meshes_;
    std::vector<Queued> opaque_, transparent_;
    CameraView camera_;
    glm::mat4 viewProj_{1.f};
    glm::vec2 viewportSize_{1.f};
    glm::ivec2 size_{0};
    std::string deviceName_;
    int samples_ = 4;
    bool toWindow_ = false;
    int drawCalls_ = 0;
    int triangles_ = 0;
    int unflushed_ = 0;
    static constexpr int kFlushTriangles = 5000;
};

} // namespace engine
