/*
 * Builds the sushi pieces and registers their recipes by name. Most start with AddRice, which lays
 * a bed whose top is at a given height, and put their topping on that height. Nigiri joins the bed
 * with AddTopping's striped slab; salmon and tuna use it as it is, while Shrimp and Octopus add
 * parts to the model it returns. Roe and Wasabi are built up on their own.
 */
#include "game/art/models/SushiModels.h"

#include <algorithm>

#include "engine/render/ModelLibrary.h"
#include "game/art/models/ModelKit.h"

using namespace model_recipe;

namespace {
constexpr std::uint32_t kRice = 0xF7F5EE;
constexpr std::uint32_t kNori = 0x1E2A1E;

// A bed of rice grains: a rounded block with grains sticking out of its top.
void AddRice(Model& m, float width, float depth, float height, float top)
{
    // Centring the block half its height below `top` keeps its upper face at `top`, whatever the
    // height.
    m.Add(MB::RoundedSlab(width, depth, height, depth * 0.45f), K::Rgb(kRice), K::At(0.f, top - height * 0.5f, 0.f));
    std::vector<glm::vec3> grains;
    for (int i = 0; i < 22; ++i) {
        // The offset of 50 gives z its own wobble; with the same index for both, the grains would
        // fall on one diagonal line. On a 44-wide bed x stays within 17.6 of the centre, so the
        // stretched grains do not pass the edge at 22.
        grains.push_back({K::Wobble(i) * width * 0.4f, top, K::Wobble(i + 50) * depth * 0.35f});
    }
    m.Add(K::Scatter(K::Bit(1.f).Transformed(K::At(0, 0, 0, 0, {2.f, 0.9f, 1.f})), grains), K::Rgb(0xFFFFFF));
}

// The slab of fish or seafood that lies on the rice, with stripes across it.
void AddTopping(Model& m, std::uint32_t body, std::uint32_t stripe, int stripes)
{
    m.Add(MB::RoundedSlab(52.f, 28.f, 5.f, 11.f), K::Rgb(body), K::At(0.f, 3.5f, 0.f));
    for (int i = 0; i < stripes; ++i) {
        // Spreads the stripes from -18 to 18: five land at -18, -9, 0, 9 and 18. The max keeps a
        // single stripe from dividing by zero and puts it at -18.
        const float x = -18.f + 36.f * static_cast<float>(i) / static_cast<float>(std::max(1, stripes - 1));
        m.Add(MB::Box({2.f, 0.6f, 22.f}), K::Rgb(stripe), K::At(x, 6.1f, 0.f, 30.f));
    }
}

// The bed's top at 1 is where AddTopping's slab begins (3.5 less half of 5). The 52 by 28 slab
// overhangs the 44 by 22 rice all round. Zero stripes leave it plain.
Model Nigiri(const char* name, std::uint32_t body, std::uint32_t stripe, int stripes)
{
    Model m(name);
    AddRice(m, 44.f, 22.f, 8.f, 1.f);
    AddTopping(m, body, stripe, stripes);
    return m;
}

Model Rice()
{
    Model m("sushiRice");
    AddRice(m, 46.f, 26.f, 11.f, 5.5f);
    return m;
}

Model Shrimp()
{
    // The tail starts at x = 26, the end of the 52-long slab.
    Model m = Nigiri("sushiShrimp", 0xF6A07A, 0xFBE7DC, 5);
    m.Add(MB::Extrude({{0, -6}, {9, -9}, {7, 0}, {9, 9}, {0, 6}}, 3.f), K::Rgb(0xE0472C), K::At(26.f, 4.f, 0.f));
    return m;
}

Model Octopus()
{
    Model m = Nigiri("sushiOctopus", 0xF3E6E2, 0xB23A48, 0);
    m.Add(MB::Box({50.f, 4.f, 6.f}), K::Rgb(0xB23A48), K::At(0.f, 4.f, 11.f));
    m.Add(K::Scatter(MB::Cylinder(1.8f, 1.f, 8), {{-14, 6.3f, 0}, {-4, 6.3f, 3}, {7, 6.3f, -2}, {17, 6.3f, 2}}),
          K::Rgb(0xE8C6C8));
    return m;
}

Model Scallop()
{
    Model m("sushiScallop");
    AddRice(m, 44.f, 22.f, 8.f, 1.f);
    // The dome stands on the rice top at 1 and is stretched to an oval of about 21 by 12.6, 5.6
    // high.
    m.Add(MB::Dome(14.f, 0.f, 6, 20), K::Rgb(0xF7EBD7), K::At(0.f, 1.f, 0.f, 0.f, {1.5f, 0.4f, 0.9f}));
    m.Add(MB::Box({5.f, 3.f, 22.f}), K::Rgb(kNori), K::At(0.f, 2.f, 0.f));
    return m;
}

Model Avocado()
{
    Model m("sushiAvocado");
    AddRice(m, 44.f, 22.f, 8.f, 1.f);
    for (int i = 0; i < 5; ++i) {
        // Slices 9 wide set 8 apart overlap by 1; raising each by 0.3 fans them and keeps their
        // faces from coinciding.
        const glm::mat4 at = K::At(-16.f + 8.f * static_cast<float>(i), 2.5f + 0.3f * static_cast<float>(i), 0.f, 15.f);
        m.Add(MB::RoundedSlab(9.f, 26.f, 3.f, 4.f), K::Rgb(0x3E6B1F), at);
        m.Add(MB::RoundedSlab(7.6f, 24.f, 3.4f, 3.5f), K::Rgb(0xC8DC6A), at);
    }
    return m;
}

// A boat of rice wrapped in seaweed with orange roe heaped on top.
Model Roe()
{
    Model m("sushiAcne");
    m.Add(MB::Washer(18.f, 20.f, 14.f, 28), K::Rgb(kNori));
    // The rice reaches from -7 to 3 inside a wall that ends at 7, which leaves a hollow for the
    // roe.
    m.Add(MB::Cylinder(18.f, 10.f, 28), K::Rgb(kRice), K::At(0.f, -2.f, 0.f));
    std::vector<glm::vec3> eggs;
    // Rings of 12, 8 and 4 eggs at radii 14, 9 and 4 climb from 4 to 7; with the one on top that
    // makes 25. The lowest, of radius 2.3, sink into the rice.
    for (int ring = 0; ring < 3; ++ring) {
        for (const glm::vec3& p : K::Ring(12 - ring * 4, 14.f - 5.f * static_cast<float>(ring),
                                          4.f + 1.5f * static_cast<float>(ring), 10.f * static_cast<float>(ring))) {
            eggs.push_back(p);
        }
    }
    eggs.push_back({0.f, 7.5f, 0.f});
    m.Add(K::Scatter(K::Bit(2.3f), eggs), K::Rgb(0xF0621E));
    return m;
}

Model Wasabi()
{
    Model m("sushiWassabi");
    m.Add(MB::Extrude(Outline2D::Ellipse(24.f, 12.f), 1.2f), K::Rgb(0x3D8B2F), K::At(0.f, -4.f, 0.f, 20.f));
    // The paste's foot at -3.5 dips into the leaf, whose top is -3.4; the dome and the cone then
    // sit on the parts below them.
    m.Add(MB::Extrude(Outline2D::Wavy(9.f, 7, 1.2f), 4.f), K::Rgb(0x9DBE3C), K::At(0.f, -1.5f, 0.f));
    m.Add(MB::Dome(7.f, 0.f, 4, 14), K::Rgb(0xA8C84A), K::At(0.f, 0.5f, 0.f, 0.f, {1.f, 0.8f, 1.f}));
    m.Add(MB::Cone(3.f, 4.f, 10), K::Rgb(0xB6D35A), K::At(0.f, 5.5f, 0.f));
    return m;
}
} // namespace

void SushiModels::Register(engine::ModelLibrary& library)
{
    library.Register("sushiRice", Rice);
    // Nigiri takes arguments and the other recipes registered here take none, so a lambda binds
    // the colours and the stripe count.
    library.Register("sushiSalmon", [] { return Nigiri("sushiSalmon", 0xF47B3E, 0xFCE2CF, 5); });
    library.Register("sushiTuna", [] { return Nigiri("sushiTuna", 0xB51F35, 0xD4525F, 3); });
    library.Register("sushiShrimp", Shrimp);
    library.Register("sushiOctopus", Octopus);
    library.Register("sushiScallop", Scallop);
    library.Register("sushiAvocado", Avocado);
    library.Register("sushiAcne", Roe);
    library.Register("sushiWassabi", Wasabi);
}
