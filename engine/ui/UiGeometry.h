#pragma once
#include <array>
#include <vector>

#include "engine/scene/Vector2.h"

namespace engine {

struct UiVertex {
    Vector2 position; // canvas units
    Vector2 uv; // picture coordinates, (0, 0) top-left
};

enum class FillMethod { Horizontal, Vertical, Radial360 };
// Where a radial fill starts: the middle of this side.
enum class FillOrigin { Bottom = 0, Right = 1, Top = 2, Left = 3 };

// Triangles for interface pictures. `corners` are lower-left, upper-left, upper-right, lower-right.
class UiGeometry {
public:
    using Corners = std::array<Vector2, 4>;

    static void Quad(const Corners& corners, std::vector<UiVertex>& out);
    // The part of the quad a fill of `amount` (0..1) shows.
    static void Filled(const Corners& corners, FillMethod method, float amount, FillOrigin origin, bool clockwise,
                       std::vector<UiVertex>& out);
    // Canvas position and picture coordinates of a point given in the quad's own 0..1 square (y up).
    static UiVertex At(const Corners& corners, Vector2 unit);

private:
    static void Radial(const Corners& corners, float amount, FillOrigin origin, bool clockwise,
                       std::vector<UiVertex>& out);
};

} // namespace engine
