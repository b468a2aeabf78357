#pragma once
#include <cstddef>
#include <vector>

namespace engine {

class Camera;
class GlRenderer;

// Draws the world as the cameras see it: every enabled camera in depth order, each with the
// mesh and sprite renderers on the layers it sees and inside its view. A camera that a later one
// paints over entirely is left out: the picture is the same, and the rasteriser is spared a world.
class SceneDrawer {
public:
    explicit SceneDrawer(GlRenderer& gl) : gl_(gl) { }
    void DrawCameras();

private:
    void DrawCamera(const Camera& camera);
    bool HiddenByLater(const std::vector<Camera*>& cameras, std::size_t at) const;
    bool PaintsOverItsView(const Camera& camera) const;
    GlRenderer& gl_;
};

} // namespace engine
