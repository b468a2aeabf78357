/*
 * Keeps a shared registry of enabled canvases and works out how many screen pixels one canvas unit
 * covers. Enabling adds a canvas with a fresh serial number, disabling or destroying takes it out,
 * and all() sorts the active ones for drawing. size() and the point conversions rest on
 * scaleFactor().
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Screen.h"

namespace engine {
namespace {
struct Registry {
    std::vector<Canvas*> canvases;
    unsigned next = 0;
};
Registry& Canvases()
{
    static Registry registry;
    return registry;
}
} // namespace

float Canvas::scaleFactor() const
{
    const int width = Screen::width(), height = Screen::height();
    if (scaleKept_ && width == scaleWidth_ && height == scaleHeight_) return scale_;
    const float w = static_cast<float>(width) / std::max(1.f, reference_.x);
    const float h = static_cast<float>(height) / std::max(1.f, reference_.y);
    const float m = std::clamp(match_, 0.f, 1.f);
    // Mixing logarithms gives a weighted geometric mean: w = 2 and h = 0.5 at m = 0.5 give 1,
    // where a plain average would give 1.25.
    scale_ =
        matchMode_ == ScreenMatchMode::Expand ? std::min(w, h) : std::exp2(std::log2(w) * (1.f - m) + std::log2(h) * m);
    scaleWidth_ = width, scaleHeight_ = height, scaleKept_ = true;
    return scale_;
}

Vector2 Canvas::size() const
{
    const float s = scaleFactor();
    return {static_cast<float>(Screen::width()) / s, static_cast<float>(Screen::height()) / s};
}

void Canvas::OnEnable()
{
    auto& r = Canvases();
    if (std::find(r.canvases.begin(), r.canvases.end(), this) != r.canvases.end()) return;
    // Taken anew on each enable, so a re-enabled canvas draws after others of equal sorting order.
    order_ = r.next++;
    r.canvases.push_back(this);
}

void Canvas::OnDisable() { std::erase(Canvases().canvases, this); }
void Canvas::OnDestroy() { std::erase(Canvases().canvases, this); }

std::vector<Canvas*> Canvas::all()
{
    std::vector<Canvas*> out;
    for (Canvas* c : Canvases().canvases) {
        if (c->isActiveAndEnabled()) out.push_back(c);
    }
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->sortingOrder_ != b->sortingOrder_ ? a->sortingOrder_ < b->sortingOrder_ : a->order_ < b->order_;
    });
    return out;
}

} // namespace engine
