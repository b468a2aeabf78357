/*
 * Checks that the model library builds its models on demand and that the mesh builders give solids
 * of the right size, with normals and triangles facing outwards. The meshes are judged by their
 * bounds, normals and indices and not vertex by vertex, so a builder may change how it divides a
 * shape as long as these hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/MeshBuilder.h"
#include "engine/render/ModelLibrary.h"
#include "tests/support/MeshChecks.h"
#include "tests/support/Tolerances.h"

using namespace engine;
using namespace mesh_checks;

TEST(ModelLibrary, ARecipeIsBuiltOnceOnFirstUseAndASecondOneReplacesIt)
{
    ModelLibrary lib;
    int built = 0;
    lib.Register("box", [&built] {
        ++built;
        Model m("box");
        m.Add(MeshBuilder::Box({1, 1, 1}), {1, 1, 1, 1});
        return m;
    });
    // Register only stores the recipe. The first Find runs it, and the second returns the same
    // model without building again.
    EXPECT_EQ(built, 0);
    const Model* first = lib.Find("box");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(lib.Find("box"), first);
    EXPECT_EQ(built, 1);
    // The new recipe counts although the old model was already built: Find now gives one without
    // parts. The pointer in first is not read again after this.
    lib.Register("box", [] { return Model("box"); });
    EXPECT_TRUE(lib.Find("box")->parts().empty());
    EXPECT_EQ(lib.Find("noSuchModel"), nullptr);
    EXPECT_FALSE(lib.Has("noSuchModel"));
}

TEST(MeshBuilder, SolidsHaveTheirSizeAndOutwardNormals)
{
    struct Case {
        const char* name;
        MeshData mesh;
        glm::vec3 size;
    };
    // Sizes are full extents. The torus has ring radius 5 and tube radius 1: 2 * (5 + 1) = 12
    // across and 2 * 1 = 2 high. The washer's outer radius 4 gives 8.
    const Case cases[] = {
        {"box", MeshBuilder::Box({4, 2, 6}), {4, 2, 6}},
        {"cylinder", MeshBuilder::Cylinder(3, 2, 32), {6, 2, 6}},
        {"sphere", MeshBuilder::Sphere(5, 12, 24), {10, 10, 10}},
        {"torus", MeshBuilder::Torus(5, 1, 32, 12), {12, 2, 12}},
        {"slab", MeshBuilder::RoundedSlab(10, 8, 2, 2), {10, 2, 8}},
        {"washer", MeshBuilder::Washer(2, 4, 1), {8, 1, 8}},
        {"caps", MeshBuilder::Caps(Outline2D::Circle(3, 16), 2), {6, 2, 6}},
    };
    // Round shapes are placed by sines and cosines of their segment angles in floats.
    constexpr float kBuiltSize = 0.05f;
    for (const Case& c : cases) {
        const MeshBounds b = c.mesh.bounds();
        for (int axis = 0; axis < 3; ++axis) EXPECT_NEAR(b.size()[axis], c.size[axis], kBuiltSize) << c.name;
        EXPECT_TRUE(NormalsAreUnit(c.mesh)) << c.name;
        EXPECT_TRUE(IndicesInRange(c.mesh)) << c.name;
        EXPECT_EQ(InwardTriangles(c.mesh), 0u) << c.name;
        // Convex solids centred on the origin: each normal leans away from the middle.
        if (std::string(c.name) == "torus" || std::string(c.name) == "washer") continue;
        // Shapes with a hole cannot pass this: on the washer's inner wall at x = 2 the normal
        // points to the axis, so the product is about -2.
        for (const Vertex& v : c.mesh.vertices) {
            EXPECT_GE(glm::dot(v.normal, v.position - b.center()), -zs_test::kFloatLarge) << c.name;
        }
    }
}

TEST(MeshBuilder, ExtrusionAcceptsEitherWindingAndRejectsDegenerateOutlines)
{
    Outline2D::Points square{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
    Outline2D::Points reversed(square.rbegin(), square.rend());
    for (const auto& outline : {square, reversed}) {
        const MeshData mesh = MeshBuilder::Extrude(outline, 2.f);
        // The square lies round the origin, so an outward normal never points against its
        // position. A side at x = 1 turned inwards by the wrong winding would give -1.
        for (const Vertex& v : mesh.vertices) EXPECT_GE(glm::dot(v.normal, v.position), -zs_test::kFloatAfterSteps);
    }
    // Two points enclose no area, so the result is an empty mesh.
    EXPECT_TRUE(MeshBuilder::Extrude({{0, 0}, {1, 1}}, 1.f).empty());
    EXPECT_TRUE(MeshBuilder::Caps({{0, 0}, {1, 1}}, 1.f).empty());
    // Caps are the slab without its sides: only faces looking straight up or down.
    const MeshData caps = MeshBuilder::Caps(reversed, 2.f);
    // Four triangles for each of the two caps of this four-cornered outline.
    EXPECT_EQ(caps.triangleCount(), 8u);
    for (const Vertex& v : caps.vertices) EXPECT_NEAR(std::fabs(v.normal.y), 1.f, zs_test::kFloatNearOne);
    EXPECT_TRUE(MeshBuilder::Lathe({{1, 1}}, 8).empty());
}

TEST(MeshBuilder, TinesPointDownFromTheirRoot)
{
    const MeshBounds b = MeshBuilder::Tines(4, 20.f, 2.f, 5.f, 1.f).bounds();
    EXPECT_NEAR(b.max.y, 0.f, zs_test::kFloatAfterSteps);
    EXPECT_NEAR(b.min.y, -20.f, zs_test::kFloatLarge);
    // Four tines stand 5 apart and are 2 wide: 3 * 5 + 2 = 17.
    EXPECT_NEAR(b.size().x, 17.f, zs_test::kFloatLarge);
}
