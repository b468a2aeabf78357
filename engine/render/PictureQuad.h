#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/GpuMesh.h"
#include "engine/render/PictureInfo.h"

namespace engine {

// Sizing up a picture as it lands on the screen: whether it shows smaller than its own pixels
// (then it needs its smaller copies to stay smooth), and cutting an interface quad down to the
// part of its picture that is not transparent (text labels are mostly empty space).
class PictureQuad {
public:
    // Picture pixels per screen pixel along the wider-scaled axis of triangles given in screen pixels.
    static float TexelsPerPixel(const std::vector<Vertex2D>& triangles, int pictureWidth, int pictureHeight);
    // True when triangles given in screen pixels lie wholly beyond one edge of a frame of `frame`
    // pixels: they cover no pixel (a window waiting beside the screen to slide in).
    static bool OutsideFrame(const std::vector<Vertex2D>& triangles, glm::vec2 frame);
    // The same for the unit quad (-0.5..0.5) drawn with `mvp` into a viewport of `viewport` pixels.
    static float TexelsPerPixel(const glm::mat4& mvp, glm::vec2 viewport, int pictureWidth, int pictureHeight);
    // Shrinks a quad made by the interface (two triangles A B C, A C D, picture corners at its
    // corners) to the picture's visible pixels, keeping where every picture pixel lands. Returns
    // false when nothing of it would show. Anything else is left as it is.
    static bool TrimToInk(std::vector<Vertex2D>& quad, const PictureInfo& picture);
    // True when the unit quad drawn with `mvp` lies wholly in front of the camera, inside its depth
    // range, and over every pixel of the viewport (with a little room at the edges).
    static bool CoversView(const glm::mat4& mvp);
};

} // namespace engine
