/*
 * Builds the fruit slices, wedges and whipped toppings. Round fruits share AddRoundSlice, which
 * sets the flesh's surface at y 2.8, and then lay cores, seeds or segments just above it. Wedge
 * and Swirl each serve two names with different colours, so their names are passed in. Register
 * ties every recipe to the name its Model carries.
 */
#include "game/art/models/FruitModels.h"

#include <cmath>

#include "engine/render/ModelLibrary.h"
#include "game/art/models/ModelKit.h"

using namespace model_recipe;

namespace {
// A round slice: rind, flesh slightly proud of it, and an optional pale core.
void AddRoundSlice(Model& m, float radius, float rind, std::uint32_t rindColor, std::uint32_t flesh)
{
    m.Add(MB::Cylinder(radius, 5.f, 28), K::Rgb(rindColor));
    m.Add(MB::Caps(Outline2D::Circle(radius - rind, 28), 5.6f), K::Rgb(flesh));
}

// The stretch is applied to the seed itself, before scattering, so that Scatter's turn points the
// long seeds in different directions.
MeshData Seed() { return K::Bit(1.f).Transformed(K::At(0, 0, 0, 0, {1.6f, 0.7f, 0.9f})); }

Model Kiwi()
{
    Model m("fruitKiwi");
    AddRoundSlice(m, 22.f, 1.6f, 0x7A5A2E, 0x7DB52F);
    // Its top at y 3 rises above the flesh at 2.8. The seed ring of radius 9 runs outside this
    // core of radius 6.
    m.Add(MB::Cylinder(6.f, 6.f, 16), K::Rgb(0xEFF2C8));
    m.Add(K::Scatter(Seed(), K::Ring(14, 9.f, 2.9f)), K::Rgb(0x1A1A12));
    return m;
}

Model DragonFruit()
{
    Model m("fruitDragon");
    AddRoundSlice(m, 23.f, 2.5f, 0xE0306F, 0xF8F4F0);
    std::vector<glm::vec3> seeds;
    // The offset 99 gives z other values than x, otherwise the seeds would lie on a diagonal. Even
    // a corner of this square, about 19.8 from the centre, stays inside the flesh of radius 20.5.
    for (int i = 0; i < 36; ++i) seeds.push_back({K::Wobble(i) * 14.f, 2.9f, K::Wobble(i + 99) * 14.f});
    m.Add(K::Scatter(K::Bit(0.8f), seeds), K::Rgb(0x141414));
    return m;
}

Model Kiwano()
{
    Model m("fruitKiwano");
    AddRoundSlice(m, 21.f, 2.f, 0xF29A1E, 0x9CC83A);
    // Horns round the rind, each pointing outwards.
    const MeshData horn = MB::Cone(2.f, 4.f, 6).Transformed(MB::Turn(1.571f, {0.f, 0.f, -1.f}));
    MeshData horns;
    for (const glm::vec3& p : K::Ring(14, 21.f, 0.f)) {
        // The yaw is the point's own angle, negated because Ring turns from x towards z and a
        // positive yaw turns the other way.
        horns.Append(horn, K::At(p.x, p.y, p.z, -glm::degrees(std::atan2(p.z, p.x))));
    }
    m.Add(horns, K::Rgb(0xF7C04A));
    m.Add(K::Scatter(Seed(), K::Ring(10, 11.f, 2.9f, 10.f)), K::Rgb(0xF4F0C8));
    return m;
}

Model Orange()
{
    Model m("fruitOrange");
    AddRoundSlice(m, 22.f, 1.8f, 0xF08A12, 0xFBEBC8);
    // Only the angles of these points are used, not their distance: ten segments, 36 degrees
    // apart. Each is 30 degrees wide, so 6 degrees of pale flesh show between neighbours.
    for (const glm::vec3& p : K::Ring(10, 10.f, 0.f, 18.f)) {
        const float yaw = -glm::degrees(std::atan2(p.z, p.x));
        m.Add(MB::Extrude(Outline2D::Sector(19.f, -15.f, 15.f, 8), 6.f), K::Rgb(0xF7A028),
              K::At(0.f, 0.f, 0.f, yaw, {0.95f, 1.f, 0.95f}));
    }
    return m;
}

Model Pineapple()
{
    Model m("fruitPineapple");
    m.Add(MB::Washer(6.f, 23.f, 6.f, 28), K::Rgb(0xF6D13B));
    m.Add(MB::Washer(21.f, 23.5f, 6.4f, 28), K::Rgb(0xC98B26));
    for (const glm::vec3& p : K::Ring(12, 14.f, 3.2f)) {
        // Each mark lies along its radius, from 10 to 18 units out, and stands above the ring's
        // face at y 3.
        m.Add(MB::Box({8.f, 0.5f, 0.8f}), K::Rgb(0xFBE68A), K::At(p.x, p.y, p.z, -glm::degrees(std::atan2(p.z, p.x))));
    }
    return m;
}

// A wedge cut from a round fruit: flesh, a pale band and the rind along the arc.
Model Wedge(const char* name, std::uint32_t flesh, std::uint32_t band, std::uint32_t rind, bool seeds)
{
    Model m(name);
    // The sector has its tip at the origin and opens towards positive z, so moving it back by 12
    // brings it nearer the middle.
    const glm::mat4 at = K::At(0.f, 0.f, -12.f);
    // From rind to flesh the radii shrink, 36, 34, 31, while the thickness grows, 6, 6.4, 6.8.
    // Each part thus lies on top of the one before and leaves a strip of it along the arc.
    m.Add(MB::Extrude(Outline2D::Sector(36.f, 35.f, 145.f, 14), 6.f), K::Rgb(rind), at);
    m.Add(MB::Extrude(Outline2D::Sector(34.f, 35.f, 145.f, 14), 6.4f), K::Rgb(band), at);
    m.Add(MB::Extrude(Outline2D::Sector(31.f, 35.f, 145.f, 14), 6.8f), K::Rgb(flesh), at);
    if (seeds) {
        std::vector<glm::vec3> pips;
        for (const glm::vec3& p : K::Ring(9, 21.f, 3.4f)) {
            // Ring goes all the way round, so the test keeps just the pips well inside the wedge:
            // here those at 80 and 120 degrees, but not 40, where z is 13.5. Subtracting 12
            // repeats the wedge's own shift.
            if (p.z > 14.f) pips.push_back({p.x, p.y, p.z - 12.f});
        }
        for (const glm::vec3& p : K::Ring(12, 13.f, 3.4f, 5.f)) {
            if (p.z > 9.f) pips.push_back({p.x, p.y, p.z - 12.f});
        }
        m.Add(K::Scatter(Seed(), pips), K::Rgb(0x161010));
    }
    return m;
}

// A curl of whipped topping: rings that shrink as they climb, finished with a peak.
Model Swirl(const char* name, std::uint32_t color, std::uint32_t accent)
{
    Model m(name);
    for (int i = 0; i < 4; ++i) {
        // Radii fall 15, 11.6, 8.2, 4.8 while each ring climbs 3.6, less than the tubes are thick,
        // so the rings merge into one curl.
        const float r = 15.f - 3.4f * static_cast<float>(i);
        m.Add(MB::Torus(r, 5.f - 0.6f * static_cast<float>(i), 24, 9), K::Rgb(i % 2 == 0 ? color : accent),
              K::At(0.f, -6.f + 3.6f * static_cast<float>(i), 0.f, 40.f * static_cast<float>(i)));
    }
    m.Add(MB::Cone(4.f, 4.f, 12), K::Rgb(color), K::At(0.f, 6.f, 0.f));
    return m;
}
} // namespace

void FruitModels::Register(engine::ModelLibrary& library)
{
    library.Register("fruitKiwi", Kiwi);
    library.Register("fruitDragon", DragonFruit);
    library.Register("fruitKiwano", Kiwano);
    library.Register("fruitOrange", Orange);
    library.Register("fruitPineapple", Pineapple);
    library.Register("fruitWatermelon", [] { return Wedge("fruitWatermelon", 0xEB3B47, 0xF3F0D8, 0x2F7D32, true); });
    library.Register("fruitMelon", [] { return Wedge("fruitMelon", 0xF7B267, 0xE9E4A8, 0x8DAE4A, false); });
    library.Register("fruitZavitok1", [] { return Swirl("fruitZavitok1", 0xFFF8EC, 0xF4E6CF); });
    library.Register("fruitZavitok2", [] { return Swirl("fruitZavitok2", 0xF6A6C1, 0xFBD3E0); });
}
