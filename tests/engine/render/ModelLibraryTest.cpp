#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <tuple>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelLibrary.h"

using namespace engine;

namespace {
// Every kind that can fall, plus the props of the scene.
const std::vector<std::string> kModelNames = {"plate",
                                              "fork",
                                              "sndwBread",
                                              "sndwCheese",
                                              "sndwCucumber",
                                              "sndwOmelette",
                                              "sndwOnion",
                                              "sndwSalad",
                                              "sndwSausage",
                                              "sndwTomato",
                                              "burgerBeefCutlet",
                                              "burgerBun",
                                              "burgerBun2",
                                              "burgerCheese2",
                                              "burgerChickenCutlet",
                                              "burgerPickle",
                                              "cakeCake",
                                              "cakeCakeStuffed",
                                              "cakeDessertBanana",
                                              "cakeDessertBerry",
                                              "cakeDessertHeart",
                                              "cakeDessertKiwi",
                                              "cakeDessertMix",
                                              "cakeDessertOrange",
                                              "cakeDessertStrawberry",
                                              "fruitDragon",
                                              "fruitKiwano",
                                              "fruitKiwi",
                                              "fruitMelon",
                                              "fruitOrange",
                                              "fruitPineapple",
                                              "fruitWatermelon",
                                              "fruitZavitok1",
                                              "fruitZavitok2",
                                              "sushiAcne",
                                              "sushiAvocado",
                                              "sushiOctopus",
                                              "sushiRice",
                                              "sushiSalmon",
                                              "sushiScallop",
                                              "sushiShrimp",
                                              "sushiTuna",
                                              "sushiWassabi",
                                              "table",
                                              "tree"};

bool NormalsAreUnit(const MeshData& mesh)
{
    for (const Vertex& v : mesh.vertices) {
        if (std::fabs(glm::length(v.normal) - 1.f) > 1e-3f) return false;
    }
    return true;
}

// Counter-clockwise seen from outside: each triangle's own normal agrees with its corners' normals.
// The renderer drops faces turned away from the camera, so a triangle wound the other way would vanish.
std::size_t InwardTriangles(const MeshData& mesh)
{
    std::size_t wrong = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vertex& b = mesh.vertices[mesh.indices[i + 1]];
        const Vertex& c = mesh.vertices[mesh.indices[i + 2]];
        const glm::vec3 face = glm::cross(b.position - a.position, c.position - a.position);
        if (glm::dot(face, a.normal + b.normal + c.normal) <= 0.f) ++wrong;
    }
    return wrong;
}

bool IndicesInRange(const MeshData& mesh)
{
    for (auto i : mesh.indices) {
        if (i >= mesh.vertices.size()) return false;
    }
    return mesh.indices.size() % 3 == 0;
}
} // namespace

TEST(ModelLibrary, EveryKindAndPropHasASeveralColouredModel)
{
    ModelLibrary& lib = ModelLibrary::Default();
    EXPECT_EQ(lib.Names().size(), kModelNames.size());
    for (const std::string& name : kModelNames) {
        const Model* model = lib.Find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(model->name(), name);
        std::set<std::tuple<float, float, float>> colors;
        for (const ModelPart& part : model->parts()) {
            EXPECT_TRUE(IndicesInRange(part.mesh)) << name;
            EXPECT_TRUE(NormalsAreUnit(part.mesh)) << name;
            EXPECT_EQ(InwardTriangles(part.mesh), 0u) << name;
            colors.insert({part.color.r, part.color.g, part.color.b});
        }
        EXPECT_GE(colors.size(), 2u) << name << " needs more than one colour to read at phone size";
    }
}

TEST(ModelLibrary, FoodIsAboutOnePieceWideAndFlatterThanWideAndCentred)
{
    ModelLibrary& lib = ModelLibrary::Default();
    for (const std::string& name : kModelNames) {
        if (name == "table" || name == "tree" || name == "fork" || name == "plate") continue;
        const MeshBounds b = lib.Find(name)->bounds();
        const glm::vec3 size = b.size();
        EXPECT_GT(size.x, 36.f) << name;
        EXPECT_LT(size.x, 80.f) << name;
        EXPECT_LT(size.y, size.x * 0.6f) << name;
        EXPECT_LT(std::fabs(b.center().x), 8.f) << name;
        EXPECT_LT(std::fabs(b.center().y), 8.f) << name;
    }
    const glm::vec3 fork = lib.Find("fork")->bounds().size();
    EXPECT_GT(fork.y, fork.x * 3.f) << "a fork is long and narrow";
}

TEST(ModelLibrary, FindingTwiceGivesTheSameModelAndUnknownNamesGiveNull)
{
    ModelLibrary& lib = ModelLibrary::Default();
    EXPECT_EQ(lib.Find("sndwBread"), lib.Find("sndwBread"));
    EXPECT_EQ(lib.Find("noSuchFood"), nullptr);
    EXPECT_FALSE(lib.Has("noSuchFood"));
}

TEST(MeshBuilder, SolidsHaveTheirSizeAndOutwardNormals)
{
    struct Case {
        const char* name;
        MeshData mesh;
        glm::vec3 size;
    };
    const Case cases[] = {
        {"box", MeshBuilder::Box({4, 2, 6}), {4, 2, 6}},
        {"cylinder", MeshBuilder::Cylinder(3, 2, 32), {6, 2, 6}},
        {"sphere", MeshBuilder::Sphere(5, 12, 24), {10, 10, 10}},
        {"torus", MeshBuilder::Torus(5, 1, 32, 12), {12, 2, 12}},
        {"slab", MeshBuilder::RoundedSlab(10, 8, 2, 2), {10, 2, 8}},
        {"washer", MeshBuilder::Washer(2, 4, 1), {8, 1, 8}},
        {"caps", MeshBuilder::Caps(Outline2D::Circle(3, 16), 2), {6, 2, 6}},
    };
    for (const Case& c : cases) {
        const MeshBounds b = c.mesh.bounds();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b.size()[axis], c.size[axis], 0.05f) << c.name;
        EXPECT_TRUE(NormalsAreUnit(c.mesh)) << c.name;
        EXPECT_TRUE(IndicesInRange(c.mesh)) << c.name;
        EXPECT_EQ(InwardTriangles(c.mesh), 0u) << c.name;
        // Convex solids centred on the origin: each normal leans away from the middle.
        if (std::string(c.name) == "torus" || std::string(c.name) == "washer") continue;
        for (const Vertex& v : c.mesh.vertices) {
            EXPECT_GE(glm::dot(v.normal, v.position - b.center()), -1e-3f) << c.name;
        }
    }
}

TEST(MeshBuilder, ExtrusionAcceptsEitherWindingAndRejectsDegenerateOutlines)
{
    Outline2D::Points square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Outline2D::Points reversed(square.rbegin(), square.rend());
    for (const auto& outline : {square, reversed}) {
        const MeshData mesh = MeshBuilder::Extrude(outline, 2.f);
        for (const Vertex& v : mesh.vertices) EXPECT_GE(glm::dot(v.normal, v.position), -1e-4f);
    }
    EXPECT_TRUE(MeshBuilder::Extrude({{0, 0}, {1, 1}}, 1.f).empty());
    EXPECT_TRUE(MeshBuilder::Caps({{0, 0}, {1, 1}}, 1.f).empty());
    // Caps are the slab without its sides: only faces looking straight up or down.
    const MeshData caps = MeshBuilder::Caps(reversed, 2.f);
    EXPECT_EQ(caps.triangleCount(), 8u);
    for (const Vertex& v : caps.vertices) EXPECT_NEAR(std::fabs(v.normal.y), 1.f, 1e-6f);
    EXPECT_TRUE(MeshBuilder::Lathe({{1, 1}}, 8).empty());
}

TEST(MeshBuilder, TinesPointDownFromTheirRoot)
{
    const MeshBounds b = MeshBuilder::Tines(4, 20.f, 2.f, 5.f, 1.f).bounds();
    EXPECT_NEAR(b.max.y, 0.f, 1e-4f);
    EXPECT_NEAR(b.min.y, -20.f, 1e-3f);
    EXPECT_NEAR(b.size().x, 17.f, 1e-3f);
}
