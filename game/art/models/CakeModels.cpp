/*
 * Builds the cake layers and the dessert tops. Most desserts start from CreamBase, whose cream
 * ends at y 2.5, and then add rings of fruit through the shared Add helpers, which rely on that
 * height. The heart is built on its own from stacked outlines. Register ties each recipe to the
 * name its Model carries.
 */
#include "game/art/models/CakeModels.h"

#include <cmath>

#include "engine/render/ModelLibrary.h"
#include "game/art/models/ModelKit.h"

using namespace model_recipe;

namespace {
constexpr std::uint32_t kSponge = 0xF0C987;
constexpr std::uint32_t kCream = 0xFFF7EE;

Model Sponge()
{
    Model m("cakeCake");
    m.Add(MB::Cylinder(25.f, 12.f, 28), K::Rgb(kSponge));
    // The lighter faces lie 0.3 beyond the sponge's ends at 6 and -6, so they do not share a depth
    // with them.
    m.Add(MB::Caps(Outline2D::Circle(24.f, 28), 12.6f), K::Rgb(0xF7DCA6));
    m.Add(MB::Cylinder(25.4f, 1.6f, 28), K::Rgb(0xC98A45), K::At(0.f, -5.4f, 0.f));
    return m;
}

Model Stuffed()
{
    Model m("cakeCakeStuffed");
    const std::uint32_t layers[] = {kSponge, 0xE2475C, kSponge, kCream, kSponge};
    const float heights[] = {4.f, 1.6f, 4.f, 1.6f, 4.f};
    // The five heights add up to 15.2, so starting at -7.6 centres the stack on zero. A changed
    // height needs a new start.
    float y = -7.6f;
    for (int i = 0; i < 5; ++i) {
        // Here y is the layer's underside, while a cylinder is centred on its pose, hence the
        // added half height: the first layer sits at -7.6 + 2 = -5.6.
        m.Add(MB::Cylinder(25.f, heights[i], 28), K::Rgb(layers[i]), K::At(0.f, y + heights[i] * 0.5f, 0.f));
        y += heights[i];
    }
    return m;
}

// A round of cream on a thin sponge: every dessert topping sits on it.
Model CreamBase(const char* name, std::uint32_t cream)
{
    Model m(name);
    // The sponge spans -4.5 to -1.5, and the cream starts exactly where it ends.
    m.Add(MB::Cylinder(24.f, 3.f, 28), K::Rgb(kSponge), K::At(0.f, -3.f, 0.f));
    m.Add(MB::Lathe({{0.f, -1.5f}, {24.f, -1.5f}, {24.f, 1.f}, {20.f, 2.5f}, {0.f, 2.5f}}, 28), K::Rgb(cream));
    m.Add(K::Scatter(K::Bit(2.4f), K::Ring(16, 22.f, 2.f)), K::Rgb(cream));
    return m;
}

void AddFruitSlices(Model& m, float radius, std::uint32_t skin, std::uint32_t flesh, int count, float ring)
{
    // Slices are 2 thick and centred at y 4, so they clear the cream by half a unit. Count, radius
    // and ring belong together: six slices of radius 6 on a ring of 12 just touch.
    for (const glm::vec3& p : K::Ring(count, ring, 4.f, 20.f)) {
        const glm::mat4 at = K::At(p.x, p.y, p.z);
        m.Add(MB::Cylinder(radius, 2.f, 14), K::Rgb(skin), at);
        m.Add(MB::Caps(Outline2D::Circle(radius * 0.85f, 14), 2.4f), K::Rgb(flesh), at);
    }
}

void AddBerries(Model& m, std::uint32_t color, int count, float ring, float size)
{
    // The height sinks each berry into the cream by 0.4 of its size: size 3.2 puts the centre at
    // 4.42 and the underside at 1.22, below the surface at 2.5.
    m.Add(K::Scatter(K::Bit(size), K::Ring(count, ring, 2.5f + size * 0.6f, 33.f)), K::Rgb(color));
}

void AddStrawberries(Model& m, int count, float ring)
{
    for (const glm::vec3& p : K::Ring(count, ring, 2.f, 60.f)) {
        m.Add(MB::Dome(5.f, -60.f, 5, 10), K::Rgb(0xE3263A), K::At(p.x, p.y + 2.5f, p.z, 0.f, {1.f, 1.3f, 1.f}));
        // The leaves sit at 10.5, just under the berry's tip, which is at 4.5 + 5 * 1.3 = 11.
        m.Add(MB::Extrude(Outline2D::Wavy(3.2f, 5, 1.2f, 10), 1.f), K::Rgb(0x3F9A2E), K::At(p.x, p.y + 8.5f, p.z));
    }
}

Model Banana()
{
    Model m = CreamBase("cakeDessertBanana", kCream);
    AddFruitSlices(m, 6.f, 0xE9D48A, 0xFAF0C0, 6, 12.f);
    // Fills the hole in the ring: the slices around it reach inwards to 12 - 6 = 6, which is this
    // slice's radius.
    m.Add(MB::Cylinder(6.f, 2.4f, 14), K::Rgb(0xFAF0C0), K::At(0.f, 4.f, 0.f));
    return m;
}

Model Berry()
{
    Model m = CreamBase("cakeDessertBerry", 0xF7E3F0);
    AddBerries(m, 0x2F3A7A, 7, 13.f, 3.2f);
    AddBerries(m, 0xC2184B, 3, 5.f, 3.4f);
    return m;
}

Model Heart()
{
    Model m("cakeDessertHeart");
    // The three hearts span -5 to 1, 0 to 4 and 3.9 to 4.9; each overlaps the one below, so no gap
    // shows.
    m.Add(MB::Extrude(Outline2D::Heart(46.f), 6.f), K::Rgb(kSponge), K::At(0.f, -2.f, 0.f));
    m.Add(MB::Extrude(Outline2D::Heart(42.f), 4.f), K::Rgb(0xF06292), K::At(0.f, 2.f, 0.f));
    m.Add(MB::Extrude(Outline2D::Heart(18.f), 1.f), K::Rgb(0xFFFFFF), K::At(0.f, 4.4f, 0.f));
    return m;
}

Model Kiwi()
{
    Model m = CreamBase("cakeDessertKiwi", kCream);
    AddFruitSlices(m, 7.f, 0x7A5A2E, 0x7DB52F, 5, 12.f);
    return m;
}

Model Orange()
{
    Model m = CreamBase("cakeDessertOrange", 0xFFF0D6);
    AddFruitSlices(m, 7.f, 0xF08A12, 0xF7A028, 5, 12.f);
    return m;
}

Model Strawberry()
{
    Model m = CreamBase("cakeDessertStrawberry", 0xFDE3EA);
    AddStrawberries(m, 4, 11.f);
    return m;
}

Model Mix()
{
    Model m = CreamBase("cakeDessertMix", kCream);
    AddFruitSlices(m, 6.f, 0x7A5A2E, 0x7DB52F, 2, 13.f);
    // With two pieces each, the helpers' own phases put slices at 20 and 200 degrees and
    // strawberries at 60 and 240, so the two kinds alternate round the ring.
    AddStrawberries(m, 2, 13.f);
    AddBerries(m, 0x2F3A7A, 3, 5.f, 3.f);
    return m;
}
} // namespace

void CakeModels::Register(engine::ModelLibrary& library)
{
    library.Register("cakeCake", Sponge);
    library.Register("cakeCakeStuffed", Stuffed);
    library.Register("cakeDessertBanana", Banana);
    library.Register("cakeDessertBerry", Berry);
    library.Register("cakeDessertHeart", Heart);
    library.Register("cakeDessertKiwi", Kiwi);
    library.Register("cakeDessertMix", Mix);
    library.Register("cakeDessertOrange", Orange);
    library.Register("cakeDessertStrawberry", Strawberry);
}
