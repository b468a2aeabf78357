/*
 * Walks the canvases and their graphics in draw order, collects each graphic's quads, clips them
 * to its mask and hands them to the renderer in frame pixels. Later draws land on top, so the
 * order of the loops matters.
 */
#include "engine/ui/UiDrawer.h"

#include "engine/render/GlRenderer.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Mask.h"
#include "engine/ui/PreparedText.h"
#include "engine/ui/UiClip.h"

namespace engine {

void UiDrawer::DrawCanvases()
{
    gl_.BeginOverlay();
    // The overlay counts pixels down from the top of the frame; the canvas counts up from the bottom.
    const float frameHeight = static_cast<float>(gl_.pixelSize().y);
    // Frame pixels per screen pixel: a frame 1440 high on a screen of 720 gives 2. At scale 1.5 a
    // canvas y of 100 then lands at 1440 - 300 = 1140.
    const float toFrame = static_cast<float>(gl_.pixelSize().y) / static_cast<float>(Screen::height());
    std::vector<Vertex2D> triangles;
    for (const Canvas* canvas : Canvas::all()) {
        const float scale = canvas->scaleFactor();
        for (const Graphic* g : Graphic::InDrawOrder(*canvas)) {
            draws_.clear();
            g->Build(draws_, scale);
            const std::optional<Rect> clip = Mask::ClipRectOf(g->gameObject());
            for (UiDraw& d : draws_) {
                // Clipped before scaling, while the vertices are still in canvas units.
                if (clip) d.vertices = UiClip::ClipTriangles(d.vertices, *clip);
                triangles.clear();
                for (const UiVertex& v : d.vertices) {
                    const float x = v.position.x * scale * toFrame;
                    const float y = frameHeight - v.position.y * scale * toFrame;
                    triangles.push_back({{x, y, 0.f}, {v.uv.x, v.uv.y}});
                }
                gl_.DrawOverlay(triangles, {d.color.r, d.color.g, d.color.b, d.color.a}, d.picture, d.pictureVersion);
            }
        }
    }
    // Comes after every Build, since those may still take prepared pictures.
    PreparedText::EndFrame();
}

} // namespace engine
