/*
 * Builds the scenery models in code and hands their recipes to a ModelLibrary. Each recipe creates
 * a named Model, adds coloured mesh parts to it and returns it by value. Register pairs every
 * recipe with the same name its Model carries. The recipes share no state, so their order is free.
 */
#include "game/art/models/PropModels.h"

#include "engine/render/ModelLibrary.h"
#include "game/art/models/ModelKit.h"

using namespace model_recipe;

namespace {
Model Plate()
{
    Model m("plate");
    // Foot ring, a flat well and a rim rising to the edge; 7 units thick like a plate in the stack.
    m.Add(MB::Lathe({{0.f, -3.5f},
                     {20.f, -3.5f},
                     {22.f, -2.f},
                     {26.f, -1.5f},
                     {36.f, 1.5f},
                     {38.f, 3.5f},
                     {36.5f, 3.5f},
                     {26.f, 0.5f},
                     {0.f, 0.5f}},
                    36),
          K::Rgb(0xF6F6F2));
    // The rim climbs from 0.5 at radius 26 to 3.5 at 36.5, so it is about 2.8 high at radius 34. A
    // flattened ring centred at 2.7 is half sunk there and reads as a painted line.
    m.Add(MB::Torus(34.f, 0.7f, 36, 4), K::Rgb(0x4F7FC4), K::At(0.f, 2.7f, 0.f, 0.f, {1.f, 0.5f, 1.f}));
    return m;
}

// Steel fork hanging tines-down: handle above, neck, head, four prongs.
Model Fork()
{
    Model m("fork");
    const glm::vec4 steel = K::Rgb(0xC7CDD6);
    // A quarter turn about x stands the slabs' depth up along y: the 36-long handle then runs from
    // 6 to 42 and overlaps the neck, which ends at 9.
    const glm::mat4 upright = MB::Turn(1.5708f, {1.f, 0.f, 0.f});
    m.Add(MB::RoundedSlab(8.f, 36.f, 3.f, 3.8f).Transformed(upright), steel, K::At(0.f, 24.f, 0.f));
    m.Add(MB::Box({4.f, 14.f, 2.4f}), steel, K::At(0.f, 2.f, 0.f));
    m.Add(MB::RoundedSlab(18.f, 8.f, 2.4f, 3.f).Transformed(upright), steel, K::At(0.f, -7.f, 0.f));
    m.Add(MB::Tines(4, 22.f, 2.6f, 5.f, 2.f), K::Rgb(0xDDE2E8), K::At(0.f, -10.f, 0.f));
    m.Add(MB::Box({1.2f, 30.f, 3.2f}), K::Rgb(0x9AA1AB), K::At(0.f, 26.f, 0.f));
    return m;
}

Model Table()
{
    Model m("table");
    m.Add(MB::Box({440.f, 12.f, 110.f}), K::Rgb(0xA0642E));
    m.Add(MB::Box({444.f, 3.f, 114.f}), K::Rgb(0x7C4A20), K::At(0.f, -6.5f, 0.f));
    for (float x : {-200.f, 200.f}) {
        for (float z : {-42.f, 42.f}) m.Add(MB::Box({12.f, 120.f, 12.f}), K::Rgb(0x6E4019), K::At(x, -66.f, z));
    }
    // A checked runner along the table.
    for (int i = 0; i < 14; ++i) {
        // Tiles 30 wide, centred from -195 to 195, cover -210 to 210 and stay inside the 440-wide
        // top.
        const float x = -195.f + 30.f * static_cast<float>(i);
        m.Add(MB::Box({30.f, 1.f, 60.f}), K::Rgb(i % 2 == 0 ? 0xD8343A : 0xF8F2EA), K::At(x, 6.5f, 0.f));
    }
    return m;
}

Model Tree()
{
    Model m("tree");
    m.Add(MB::Cylinder(7.f, 70.f, 12), K::Rgb(0x6B4423), K::At(0.f, -45.f, 0.f));
    const glm::vec3 crowns[] = {{0, 10, 0}, {-22, -4, 6}, {22, -2, -4}, {4, 32, -2}};
    const std::uint32_t greens[] = {0x3F8F3A, 0x2F7A30, 0x4FA444, 0x5CB24E};
    // The radii go 26, 23, 20, 17. Both arrays need an entry for each pass.
    for (int i = 0; i < 4; ++i) {
        m.Add(MB::Sphere(26.f - 3.f * static_cast<float>(i), 8, 12), K::Rgb(greens[i]),
              K::At(crowns[i].x, crowns[i].y, crowns[i].z));
    }
    return m;
}
} // namespace

void PropModels::Register(engine::ModelLibrary& library)
{
    library.Register("plate", Plate);
    library.Register("fork", Fork);
    library.Register("table", Table);
    library.Register("tree", Tree);
}
