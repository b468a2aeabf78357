/*
 * Builds the layers of a burger from simple meshes. Each recipe fills a Model with parts, each
 * given a colour and, where needed, a pose, and Register ties the recipe to the same name that the
 * Model carries. Parts that lie on one another differ slightly in height, so that the upper one
 * stays visible.
 */
#include "game/art/models/BurgerModels.h"

#include <cmath>

#include "engine/render/ModelLibrary.h"
#include "game/art/models/ModelKit.h"

using namespace model_recipe;

namespace {
// Seeds spread over the upper part of a dome of the given radius and height.
std::vector<glm::vec3> SeedsOnDome(float radius, float height, float base)
{
    std::vector<glm::vec3> out;
    for (int ring = 0; ring < 3; ++ring) {
        const float lat = glm::radians(25.f + 22.f * static_cast<float>(ring));
        // The rings hold 9, 6 and 3 seeds at 25, 47 and 69 degrees up the dome, each turned 17
        // degrees further so that the seeds do not line up.
        const int count = 9 - ring * 3;
        for (const glm::vec3& p : K::Ring(count, radius * std::cos(lat), 0.f, 17.f * static_cast<float>(ring))) {
            out.push_back({p.x, base + height * std::sin(lat), p.z});
        }
    }
    return out;
}

Model TopBun()
{
    Model m("burgerBun");
    const glm::vec3 squash{1.f, 0.55f, 1.f};
    m.Add(MB::Dome(25.f, 0.f, 7, 28), K::Rgb(0xD98A35), K::At(0.f, -5.f, 0.f, 0.f, squash));
    m.Add(MB::Cylinder(25.f, 2.f, 28), K::Rgb(0xF2D49A), K::At(0.f, -5.5f, 0.f));
    MeshData seed = K::Bit(1.f).Transformed(K::At(0.f, 0.f, 0.f, 0.f, {1.8f, 0.8f, 1.f}));
    // The height is the dome's radius times its squash, 25 * 0.55 = 13.75, and 0.98 sinks the
    // seeds slightly into the crust. Radius, squash and base must change together with the dome
    // above.
    m.Add(K::Scatter(seed, SeedsOnDome(25.f, 13.75f * 0.98f, -5.f)), K::Rgb(0xFBF1D6));
    return m;
}

Model BottomBun()
{
    Model m("burgerBun2");
    m.Add(MB::Lathe({{0.f, -5.f}, {22.f, -5.f}, {25.f, -3.f}, {25.f, 4.f}, {0.f, 4.f}}, 28), K::Rgb(0xD48835));
    // One unit thick and centred on the bun's top at y 4, so the pale cut face stands half a unit
    // proud.
    m.Add(MB::Cylinder(23.5f, 1.f, 28), K::Rgb(0xF3D8A2), K::At(0.f, 4.f, 0.f));
    return m;
}

Model Patty(const char* name, std::uint32_t body, std::uint32_t crumbs, int crumbCount)
{
    Model m(name);
    m.Add(MB::Extrude(Outline2D::Wavy(25.f, 9, 1.2f, 54), 7.f), K::Rgb(body));
    std::vector<glm::vec3> bits;
    for (int i = 0; i < crumbCount; ++i) {
        // Crumbs lie 4 to 21 units from the centre, inside the wavy edge of about 25. Their
        // height, 3.5, is half the patty's thickness, which leaves them half sunk in its top.
        const float r = 4.f + 17.f * std::fabs(K::Wobble(i * 3));
        const float a = 6.283f * (static_cast<float>(i) / static_cast<float>(crumbCount)) + K::Wobble(i);
        bits.push_back({r * std::cos(a), 3.5f, r * std::sin(a)});
    }
    m.Add(K::Scatter(K::Bit(1.6f), bits), K::Rgb(crumbs));
    return m;
}

Model BeefCutlet()
{
    Model m = Patty("burgerBeefCutlet", 0x5B3320, 0x3E2214, 26);
    for (float z : {-9.f, 0.f, 9.f}) m.Add(MB::Box({38.f, 0.8f, 2.f}), K::Rgb(0x2B160C), K::At(0.f, 3.7f, z, 25.f));
    return m;
}

Model ChickenCutlet() { return Patty("burgerChickenCutlet", 0xD9962F, 0xF0C25A, 40); }

Model Cheese()
{
    Model m("burgerCheese2");
    // Turned by 45 degrees, the square has its corners on the axes, about 31 units out. The ring
    // of four drops at 29 therefore falls just inside them.
    m.Add(MB::RoundedSlab(44.f, 44.f, 2.4f, 1.5f), K::Rgb(0xF6B425), K::At(0.f, 0.f, 0.f, 45.f));
    // Melted corners hang down a little.
    for (const glm::vec3& p : K::Ring(4, 29.f, -2.2f, 0.f)) {
        m.Add(MB::Sphere(3.f, 4, 8), K::Rgb(0xEDA21B), K::At(p.x, p.y, p.z, 0.f, {1.f, 1.4f, 1.f}));
    }
    return m;
}

Model Pickle()
{
    Model m("burgerPickle");
    K::AroundCircle(3, 11.f, 30.f, [&](const glm::mat4& at) {
        m.Add(MB::Extrude(Outline2D::Wavy(11.5f, 12, 0.7f, 36), 3.f), K::Rgb(0x4F7A23), at);
        // At 3.4 thick against 3, the flesh rises 0.2 above the skin on both faces.
        m.Add(MB::Cylinder(9.f, 3.4f, 16), K::Rgb(0xA9C55A), at);
        m.Add(K::Scatter(K::Bit(0.8f), K::Ring(5, 4.f, 1.8f, 10.f)), K::Rgb(0xE2E9B0), at);
    });
    return m;
}
} // namespace

void BurgerModels::Register(engine::ModelLibrary& library)
{
    library.Register("burgerBun", TopBun);
    library.Register("burgerBun2", BottomBun);
    library.Register("burgerBeefCutlet", BeefCutlet);
    library.Register("burgerChickenCutlet", ChickenCutlet);
    library.Register("burgerCheese2", Cheese);
    library.Register("burgerPickle", Pickle);
}
