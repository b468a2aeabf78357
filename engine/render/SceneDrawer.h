#pragma once

namespace engine {

class Camera;
class GlRenderer;

// Draws the world as the cameras see it: every enabled camera in depth order, each with the
// mesh and sprite renderers on the layers it sees and inside its view.
class SceneDrawer {
public:
    explicit SceneDrawer(GlRenderer& gl) : gl_(gl) { }
    void DrawCameras();

private:
    void DrawCamera(const Camera& camera);
    GlRenderer& gl_;
};

} // namespace engine
