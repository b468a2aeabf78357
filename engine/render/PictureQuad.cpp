/*
 * Works out from corner positions and picture coordinates how a picture lands on the screen. The
 * triangle tests share a bounding box helper that reads the first vertex, so both turn empty lists
 * away before calling it. The matrix tests project the unit quad themselves. Trimming builds a
 * linear map from picture to screen coordinates and moves the corners along it.
 */
#include "engine/render/PictureQuad.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
// Bilinear filtering reaches one picture pixel past the ink; one more keeps rounding safe.
constexpr float kInkMargin = 2.f;

bool Same(const Vertex2D& a, const Vertex2D& b) { return a.position == b.position && a.uv == b.uv; }

// An axis squeezed to almost no screen pixels counts as 0, which avoids dividing by zero and lets
// the other axis decide.
float Ratio(float texels, float pixels) { return pixels > 1e-4f ? texels / pixels : 0.f; }

// The smallest box round the triangles' corners, in screen pixels.
void PositionBox(const std::vector<Vertex2D>& triangles, glm::vec2& lo, glm::vec2& hi)
{
    lo = hi = glm::vec2(triangles[0].position);
    for (const Vertex2D& v : triangles) {
        lo = glm::min(lo, glm::vec2(v.position));
        hi = glm::max(hi, glm::vec2(v.position));
    }
}
} // namespace

float PictureQuad::TexelsPerPixel(const std::vector<Vertex2D>& triangles, int pictureWidth, int pictureHeight)
{
    if (triangles.empty()) return 0.f;
    glm::vec2 pMin, pMax, uMin(triangles[0].uv), uMax = uMin;
    PositionBox(triangles, pMin, pMax);
    for (const Vertex2D& v : triangles) {
        uMin = glm::min(uMin, v.uv);
        uMax = glm::max(uMax, v.uv);
    }
    // A picture 200 wide shown from u 0 to 0.5 across 50 pixels gives 100 / 50 = 2 texels per
    // pixel.
    const glm::vec2 texels = (uMax - uMin) * glm::vec2(pictureWidth, pictureHeight), pixels = pMax - pMin;
    return std::max(Ratio(texels.x, pixels.x), Ratio(texels.y, pixels.y));
}

bool PictureQuad::OutsideFrame(const std::vector<Vertex2D>& triangles, glm::vec2 frame)
{
    if (triangles.empty()) return true;
    glm::vec2 lo, hi;
    PositionBox(triangles, lo, hi);
    return hi.x <= 0.f || hi.y <= 0.f || lo.x >= frame.x || lo.y >= frame.y;
}

float PictureQuad::TexelsPerPixel(const glm::mat4& mvp, glm::vec2 viewport, int pictureWidth, int pictureHeight)
{
    auto onScreen = [&](float x, float y) {
        const glm::vec4 clip = mvp * glm::vec4(x, y, 0.f, 1.f);
        // The shift to the viewport's corner is left out because only distances between these
        // points are used.
        return clip.w > 1e-6f ? glm::vec2(clip) / clip.w * 0.5f * viewport : glm::vec2(0.f);
    };
    const glm::vec2 centre = onScreen(0.f, 0.f);
    const float across = glm::length(onScreen(0.5f, 0.f) - centre) * 2.f;
    const float up = glm::length(onScreen(0.f, 0.5f) - centre) * 2.f;
    return std::max(Ratio(static_cast<float>(pictureWidth), across), Ratio(static_cast<float>(pictureHeight), up));
}

bool PictureQuad::TrimToInk(std::vector<Vertex2D>& quad, const PictureInfo& picture)
{
    // Corners 0 and 3 must both be A, and 2 and 4 both C, or the six vertices are not the A B C, A
    // C D pattern; true then means draw it untouched.
    if (quad.size() != 6 || !Same(quad[0], quad[3]) || !Same(quad[2], quad[4])) return true;
    if (picture.blank()) return false;
    const Vertex2D a = quad[0], b = quad[1], c = quad[2], d = quad[5];
    const glm::vec2 dub = b.uv - a.uv, dud = d.uv - a.uv;
    // Only a picture laid straight on the quad: its corners' picture coordinates form a box.
    const bool straight = (dub.x == 0.f && dud.y == 0.f) || (dub.y == 0.f && dud.x == 0.f);
    // The map below is built from A, B and D alone, so it places C rightly only when A + C equals
    // B + D, a parallelogram.
    if (!straight || glm::length(glm::vec2(a.position + c.position - b.position - d.position)) > 1e-3f) return true;
    const float det = dub.x * dud.y - dub.y * dud.x;
    // Picture coordinates that span no area have no inverse to build the map from.
    if (std::fabs(det) < 1e-9f) return true;
    // Screen position as a function of picture coordinates.
    const glm::mat2 toScreen = glm::mat2(glm::vec2(b.position - a.position), glm::vec2(d.position - a.position)) *
                               glm::inverse(glm::mat2(dub, dud));
    const glm::vec2 size(picture.width, picture.height);
    // Ink from 10 to 20 in a picture 100 wide becomes 0.08 to 0.22 with the margin; a quad showing
    // all of it across 200 pixels from 0 shrinks to 16 to 44.
    const glm::vec2 inkMin = (glm::vec2(picture.inkX0, picture.inkY0) - kInkMargin) / size;
    const glm::vec2 inkMax = (glm::vec2(picture.inkX1, picture.inkY1) + kInkMargin) / size;
    const glm::vec2 uMin = glm::max(glm::min(a.uv, c.uv), inkMin), uMax = glm::min(glm::max(a.uv, c.uv), inkMax);
    // The quad may show just a part of the picture, and that part can miss the ink altogether.
    if (uMin.x >= uMax.x || uMin.y >= uMax.y) return false;
    // The corners were copied out above, so overwriting the quad here does not disturb the map.
    for (Vertex2D& v : quad) {
        const glm::vec2 uv = glm::clamp(v.uv, uMin, uMax);
        const glm::vec2 p = glm::vec2(a.position) + toScreen * (uv - a.uv);
        v = {{p.x, p.y, v.position.z}, uv};
    }
    return true;
}

bool PictureQuad::CoversView(const glm::mat4& mvp)
{
    constexpr float kRoom = 1e-3f; // in the view's -1..1 units: edges exactly on the border do not count
    glm::vec2 at[4];
    const glm::vec2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 clip = mvp * glm::vec4(corners[i], 0.f, 1.f);
        // Behind the camera the division by w means nothing, and a corner beyond the depth range
        // would have part of the quad clipped away.
        if (clip.w <= 0.f || std::fabs(clip.z / clip.w) >= 1.f - kRoom) return false;
        at[i] = glm::vec2(clip) / clip.w;
    }
    // A convex quad holds every corner of the view when each lies on the inner side of all four edges.
    auto side = [&](int edge, glm::vec2 p) {
        const glm::vec2 a = at[edge], b = at[(edge + 1) % 4];
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    // The third corner is inside the first edge by definition, so its sign tells which way round
    // the quad runs.
    const float turn = side(0, at[2]) > 0.f ? 1.f : -1.f; // the quad may be seen from either side
    for (const glm::vec2 view :
         {glm::vec2(-1.f, -1.f), glm::vec2(1.f, -1.f), glm::vec2(1.f, 1.f), glm::vec2(-1.f, 1.f)})
        for (int edge = 0; edge < 4; ++edge) {
            const glm::vec2 a = at[edge], b = at[(edge + 1) % 4];
            // The cross product is distance times edge length, so scaling the room by the length
            // compares plain distances: an edge 0.01 beyond the border passes, one exactly on it
            // fails.
            if (turn * side(edge, view) < kRoom * glm::length(b - a)) return false;
        }
    return true;
}

} // namespace engine
