#pragma once
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class GlRenderer;

// Draws every canvas over the world, in sorting order, each graphic back to front.
class UiDrawer {
public:
    explicit UiDrawer(GlRenderer& gl) : gl_(gl) { }
    void DrawCanvases();

private:
    GlRenderer& gl_;
    std::vector<UiDraw> draws_;
};

} // namespace engine
