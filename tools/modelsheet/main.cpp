// Renders every procedural model into one contact sheet, to judge the looks at phone size.
// Usage: modelsheet OUT.png [cell pixels]   (SDL_VIDEODRIVER=offscreen works without a display)
// MODELSHEET_PARTS=1 also lists each model's parts with their triangles and place.
#include <cstdio>
#include <cstdlib>
#include <string>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/GlRenderer.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/PngFile.h"
#include "engine/render/Window.h"
#include "game/art/GameArt.h"

using namespace engine;

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: modelsheet OUT.png [cell pixels]\n");
        return 2;
    }
    const int cell = argc > 2 ? std::atoi(argv[2]) : 160;
    GameArt::Register();
    ModelLibrary& lib = ModelLibrary::Default();
    const auto names = lib.Names();
    const int cols = 7;
    // Rounds up, so a partly filled last row still gets its space: 15 names give (15 + 6) / 7 = 3
    // rows.
    const int rows = static_cast<int>((names.size() + cols - 1) / cols);
    std::string error;
    auto window = Window::Open({"modelsheet", cols * cell, rows * cell, false, false}, &error);
    GlRenderer renderer;
    // The window comes first because the renderer needs its GL context, and the short circuit
    // skips Init when there is no window. Both report through the same error string.
    if (!window || !renderer.Init(&error)) {
        std::fprintf(stderr, "modelsheet: %s\n", error.c_str());
        return 1;
    }
    const glm::ivec2 size{cols * cell, rows * cell};
    renderer.BeginFrame(size);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const Model* model = lib.Find(names[i]);
        std::size_t triangles = 0;
        for (const ModelPart& part : model->parts()) triangles += part.mesh.triangleCount();
        std::printf("  %-16s %6zu triangles\n", names[i].c_str(), triangles);
        // Tests only that the variable exists, so even MODELSHEET_PARTS=0 turns the list on.
        if (std::getenv("MODELSHEET_PARTS") != nullptr) {
            for (const ModelPart& part : model->parts()) {
                const MeshBounds pb = part.mesh.bounds();
                std::printf("      %5zu  y %.1f..%.1f  size %.1f x %.1f\n", part.mesh.triangleCount(), pb.min.y,
                            pb.max.y, pb.size().x, pb.size().z);
            }
        }
        const MeshBounds b = model->bounds();
        const float extent = std::max({b.size().x, b.size().y, b.size().z});
        // Each model in its own square viewport, seen from the front and a little above like in play.
        const int col = static_cast<int>(i) % cols, row = static_cast<int>(i) / cols;
        CameraView view;
        // Row 0 gets the highest y: with 3 rows it starts at 2/3 of the height and row 2 starts at
        // 0. The sizes are fractions of the whole window, so each viewport comes out cell by cell
        // pixels.
        view.viewport = {static_cast<float>(col) / cols, static_cast<float>(rows - 1 - row) / rows, 1.f / cols,
                         1.f / rows};
        // The eye backs off and rises in step with the longest side, so large and small models
        // take up a similar share of their cells. An extent of 100 puts the eye at (0, 55, -160),
        // looking at the origin.
        view.eye = {0.f, extent * 0.55f, -extent * 1.6f};
        view.view = glm::lookAtLH(view.eye, glm::vec3(0.f), {0.f, 1.f, 0.f});
        // The aspect is 1 because the cell is square; another cell shape would need its own ratio
        // here or the models would look stretched.
        view.projection = glm::perspective(glm::radians(44.f), 1.f, 1.f, 5000.f);
        view.background = {0.93f, 0.9f, 0.86f, 1.f};
        renderer.BeginCamera(view);
        // Shifts the centre of the bounds to the origin, where the eye looks, whatever point the
        // model was built around.
        renderer.DrawModel(*model, glm::translate(glm::mat4(1.f), -b.center()));
        renderer.EndCamera();
    }
    renderer.EndFrame(nullptr);
    if (!PngFile::Save(renderer.ReadFrame(), argv[1], &error)) {
        std::fprintf(stderr, "modelsheet: %s\n", error.c_str());
        return 1;
    }
    std::printf("modelsheet: %zu models in %s\n", names.size(), argv[1]);
    return 0;
}
