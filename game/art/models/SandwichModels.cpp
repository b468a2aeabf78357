/*
 * Builds the sandwich layers as flat models centred on the origin and registers their recipes by
 * name. Most recipes stack thin shapes of slightly different thickness, so that the inner colour
 * stands just clear of the outer one instead of sharing its plane. Cucumber and Sausage go through
 * ThreeRounds, which takes its colours and bits from a Rounds value.
 */
#include "game/art/models/SandwichModels.h"

#include "engine/render/ModelLibrary.h"
#include "game/art/models/ModelKit.h"

using namespace model_recipe;

namespace {
Model Bread()
{
    Model m("sndwBread");
    const auto slice = Outline2D::BreadSlice(48.f, 46.f);
    // The crust is 8 thick and the crumb's two faces are 8.6 apart, so the crumb stands 0.3 proud
    // on both sides; at equal thickness the faces would coincide and flicker.
    m.Add(MB::Extrude(slice, 8.f), K::Rgb(0xB8732F));
    // The soft crumb shows on both faces inside the crust.
    m.Add(MB::Caps(Outline2D::Scaled(slice, 0.86f), 8.6f), K::Rgb(0xF5DFA8), K::At(0.f, 0.f, -0.6f));
    return m;
}

Model Cheese()
{
    Model m("sndwCheese");
    m.Add(MB::RoundedSlab(46.f, 46.f, 3.f, 2.f), K::Rgb(0xF8C630), K::At(0.f, 0.f, 0.f, 12.f));
    // The slab is turned 12 degrees but the holes are not. The farthest, at (13, -12), reaches
    // about 21 from the centre, within the slab's half width of 23, so it fits at whatever turn.
    const auto holes =
        std::vector<glm::vec3>{{-10, 1.4f, -8}, {9, 1.4f, 6}, {-4, 1.4f, 12}, {13, 1.4f, -12}, {2, 1.4f, -2}};
    m.Add(K::Scatter(MB::Caps(Outline2D::Circle(3.2f, 10), 0.6f), holes), K::Rgb(0xDDA21A));
    return m;
}

// Three round slices with a skin, the flesh and a ring of bits (seeds, fat).
struct Rounds {
    // Degrees by which the trio is turned round its circle.
    float phase;
    std::uint32_t skin, flesh, bits;
    MeshData bit;
    // Distance of the bits from the centre of their own slice, not of the trio.
    float bitRing;
    int bitCount;
};

Model ThreeRounds(const char* name, const Rounds& r)
{
    Model m(name);
    // The parts are built round the origin and `at` moves them together. Flesh of radius 10.7 in a
    // 12 slice leaves 1.3 of skin showing; its top is at 2.2, so bits at 2.3 lie on it.
    K::AroundCircle(3, 11.f, r.phase, [&](const glm::mat4& at) {
        m.Add(MB::Cylinder(12.f, 4.f, 18), K::Rgb(r.skin), at);
        m.Add(MB::Caps(Outline2D::Circle(10.7f, 18), 4.4f), K::Rgb(r.flesh), at);
        m.Add(K::Scatter(r.bit, K::Ring(r.bitCount, r.bitRing, 2.3f, 15.f)), K::Rgb(r.bits), at);
    });
    return m;
}

// The values fill Rounds by position. Phase 90 here and -90 for the sausage put one trio's slices
// where the other has its gaps.
Model Cucumber() { return ThreeRounds("sndwCucumber", {90.f, 0x3C7A28, 0xCDE69E, 0xF1F6D8, K::Bit(0.9f), 4.5f, 6}); }

Model Omelette()
{
    Model m("sndwOmelette");
    m.Add(MB::Extrude(Outline2D::Wavy(24.f, 5, 2.f, 40), 4.f), K::Rgb(0xFFF3D0));
    m.Add(MB::Caps(Outline2D::Wavy(15.f, 4, 1.5f, 32), 4.6f), K::Rgb(0xF9D24A), K::At(2.f, 0.f, -1.f));
    // The yolk starts at 2, the top of the 4-thick white, and is squashed to 0.6 of its height.
    m.Add(MB::Dome(6.5f, 0.f, 4, 14), K::Rgb(0xF5A300), K::At(3.f, 2.f, 0.f, 0.f, {1.f, 0.6f, 1.f}));
    return m;
}

Model Onion()
{
    Model m("sndwOnion");
    // Rings round alike: segments in step with the radius.
    const float radii[] = {22.f, 16.f, 10.f};
    const int segments[] = {24, 18, 12};
    for (int i = 0; i < 3; ++i) {
        m.Add(MB::Torus(radii[i], 2.2f, segments[i], 5), K::Rgb(i % 2 == 0 ? 0xA8527F : 0xE9D3E3),
              K::At(0.f, 0.f, 0.f, 0.f, {1.f, 0.8f, 1.f}));
    }
    return m;
}

Model Salad()
{
    Model m("sndwSalad");
    m.Add(MB::Extrude(Outline2D::Wavy(25.f, 11, 2.5f, 66), 2.6f), K::Rgb(0x5DB534));
    m.Add(MB::Caps(Outline2D::Wavy(17.f, 9, 1.8f, 54), 3.f), K::Rgb(0x8FD257), K::At(-2.f, 0.f, 1.f));
    // The ribs cross at the centre, so three boxes look like six veins. Their tops reach 2.0,
    // above the inner leaf at 1.5.
    for (float yaw : {0.f, 50.f, 130.f}) {
        m.Add(MB::Box({30.f, 0.8f, 1.2f}), K::Rgb(0xD4EFA8), K::At(0.f, 1.6f, 0.f, yaw));
    }
    return m;
}

Model Sausage()
{
    return ThreeRounds("sndwSausage",
                       {-90.f, 0x8C2E36, 0xD0606A, 0xF4C2C2, MB::Caps(Outline2D::Circle(1.2f, 6), 0.4f), 5.5f, 5});
}

Model Tomato()
{
    Model m("sndwTomato");
    m.Add(MB::Cylinder(22.f, 5.f, 28), K::Rgb(0xD92B1C));
    // Jelly chambers with their seeds, between red walls.
    for (const glm::vec3& p : K::Ring(4, 10.5f, 0.f, 45.f)) {
        // A positive turn about y swings x towards -z, hence the minus: a chamber at 45 degrees
        // gets yaw -45, and its long axis points outwards while the 0.72 narrows it sideways.
        const float yaw = -glm::degrees(std::atan2(p.z, p.x));
        const glm::mat4 at = K::At(p.x, 0.f, p.z, yaw, {1.f, 1.f, 0.72f});
        m.Add(MB::Caps(Outline2D::Circle(7.f, 14), 5.5f), K::Rgb(0xF26B4E), at);
        m.Add(K::Scatter(K::Bit(0.9f), K::Ring(3, 3.5f, 2.9f, 0.f)), K::Rgb(0xF6D35A), at);
    }
    // The chambers begin 10.5 - 7 = 3.5 from the centre, so a core of radius 3.2 fits between
    // them.
    m.Add(MB::Cylinder(3.2f, 5.4f, 10), K::Rgb(0xE8463A));
    return m;
}
} // namespace

void SandwichModels::Register(engine::ModelLibrary& library)
{
    library.Register("sndwBread", Bread);
    library.Register("sndwCheese", Cheese);
    library.Register("sndwCucumber", Cucumber);
    library.Register("sndwOmelette", Omelette);
    library.Register("sndwOnion", Onion);
    library.Register("sndwSalad", Salad);
    library.Register("sndwSausage", Sausage);
    library.Register("sndwTomato", Tomato);
}
