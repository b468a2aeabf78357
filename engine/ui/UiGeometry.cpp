#include "engine/ui/UiGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kPi = 3.14159265358979f;
constexpr int kRadialSteps = 48;

// Where a ray from the centre of the unit square at `angle` (radians, 0 = right, counter-clockwise) leaves it.
Vector2 EdgePoint(float angle)
{
    const Vector2 d{std::cos(angle), std::sin(angle)};
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f, 0.5f} + d * (0.5f / m);
}
} // namespace

UiVertex UiGeometry::At(const Corners& c, Vector2 u)
{
    const Vector2 bottom = c[0] + (c[3] - c[0]) * u.x;
    const Vector2 top = c[1] + (c[2] - c[1]) * u.x;
    return {bottom + (top - bottom) * u.y, {u.x, 1.f - u.y}};
}

void UiGeometry::Quad(const Corners& c, std::vector<UiVertex>& out)
{
    const UiVertex ll = At(c, {0, 0}), ul = At(c, {0, 1}), ur = At(c, {1, 1}), lr = At(c, {1, 0});
    out.insert(out.end(), {ll, ul, ur, ll, ur, lr});
}

void UiGeometry::Filled(const Corners& c, FillMethod method, float amount, FillOrigin origin, bool clockwise,
                        std::vector<UiVertex>& out)
{
    amount = std::clamp(amount, 0.f, 1.f);
    if (amount <= 0.f) return;
    if (method == FillMethod::Radial360) {
        Radial(c, amount, origin, clockwise, out);
        return;
    }
    // Linear fills grow from the left (or bottom) edge.
    const Corners part = method == FillMethod::Horizontal
                             ? Corners{c[0], c[1], c[1] + (c[2] - c[1]) * amount, c[0] + (c[3] - c[0]) * amount}
                             : Corners{c[0], c[0] + (c[1] - c[0]) * amount, c[3] + (c[2] - c[3]) * amount, c[3]};
    const std::size_t first = out.size();
    Quad(part, out);
    // Keep the picture where it was instead of squeezing it into the shown part.
    for (std::size_t i = first; i < out.size(); ++i) {
        Vector2& uv = out[i].uv;
        if (method == FillMethod::Horizontal)
            uv.x *= amount;
        else
            uv.y = 1.f - (1.f - uv.y) * amount;
    }
}

void UiGeometry::Radial(const Corners& c, float amount, FillOrigin origin, bool clockwise, std::vector<UiVertex>& out)
{
    const float start = -kPi * 0.5f + static_cast<float>(origin) * kPi * 0.5f;
    const float sweep = amount * 2.f * kPi * (clockwise ? -1.f : 1.f);
    // Steps of the sweep plus the square's corners it passes, so the edge stays straight.
    std::vector<float> angles;
    for (int i = 0; i <= kRadialSteps; ++i) angles.push_back(static_cast<float>(i) / kRadialSteps);
    for (int k = 0; k < 4; ++k) {
        const float corner = kPi * 0.25f + kPi * 0.5f * static_cast<float>(k) - 4.f * kPi;
        for (float a = corner; a < 4.f * kPi; a += 2.f * kPi) {
            const float t = (a - start) / sweep;
            if (t > 0.f && t < 1.f) angles.push_back(t);
        }
    }
    std::sort(angles.begin(), angles.end());
    const UiVertex center = At(c, {0.5f, 0.5f});
    for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
        const UiVertex a = At(c, EdgePoint(start + sweep * angles[i]));
        const UiVertex b = At(c, EdgePoint(start + sweep * angles[i + 1]));
        out.insert(out.end(), {center, a, b});
    }
}

} // namespace engine
