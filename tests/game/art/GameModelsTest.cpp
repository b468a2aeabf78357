/*
 * Checks the models that the game registers in the shared model library: each food kind and scene
 * prop must exist, be a well-formed mesh and have a sensible size and place. ModelNames builds the
 * expected list from the game's enum, so a new kind without a model fails here without any edit to
 * the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/render/ModelLibrary.h"
#include "game/art/GameArt.h"
#include "game/core/AllTypeEntity.h"
#include "tests/support/MeshChecks.h"

using namespace engine;
using namespace mesh_checks;

namespace {
// Every kind that can fall (from the game's own list of kinds), plus the props of the scene.
std::vector<std::string> ModelNames()
{
    std::vector<std::string> names;
    // Starts at 1, leaving out the enum's value 0, which needs no model.
    for (int32_t i = 1; i < kAllTypeEntityCount; ++i) names.push_back(ToString(static_cast<AllTypeEntity>(i)));
    names.push_back("table");
    names.push_back("tree");
    return names;
}

class GameModels : public ::testing::Test {
protected:
    void SetUp() override { GameArt::Register(); }
};
} // namespace

TEST_F(GameModels, EveryKindAndPropHasASeveralColouredModel)
{
    ModelLibrary& lib = ModelLibrary::Default();
    // Together with the lookups below, equal counts mean that the library holds nothing beyond the
    // expected names.
    EXPECT_EQ(lib.Names().size(), ModelNames().size());
    for (const std::string& name : ModelNames()) {
        const Model* model = lib.Find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_EQ(model->name(), name);
        std::set<std::tuple<float, float, float>> colors;
        for (const ModelPart& part : model->parts()) {
            EXPECT_TRUE(IndicesInRange(part.mesh)) << name;
            EXPECT_TRUE(NormalsAreUnit(part.mesh)) << name;
            EXPECT_EQ(InwardTriangles(part.mesh), 0u) << name;
            // The set merges parts of equal colour, so its size is the number of distinct colours;
            // alpha is ignored.
            colors.insert({part.color.r, part.color.g, part.color.b});
        }
        EXPECT_GE(colors.size(), 2u) << name << " needs more than one colour to read at phone size";
    }
}

TEST_F(GameModels, FoodIsAboutOnePieceWideAndFlatterThanWideAndCentred)
{
    ModelLibrary& lib = ModelLibrary::Default();
    for (const std::string& name : ModelNames()) {
        // The props, the fork and the plate do not follow the proportions of food, and the fork
        // gets its own check below.
        if (name == "table" || name == "tree" || name == "fork" || name == "plate") continue;
        const MeshBounds b = lib.Find(name)->bounds();
        const glm::vec3 size = b.size();
        EXPECT_GT(size.x, 36.f) << name;
        EXPECT_LT(size.x, 80.f) << name;
        // A piece 50 units wide, for example, has to stay under 30 in y.
        EXPECT_LT(size.y, size.x * 0.6f) << name;
        EXPECT_LT(std::fabs(b.center().x), 8.f) << name;
        // Allows a bounding box to sit up to 8 units off the origin on x and y.
        EXPECT_LT(std::fabs(b.center().y), 8.f) << name;
    }
    const glm::vec3 fork = lib.Find("fork")->bounds().size();
    EXPECT_GT(fork.y, fork.x * 3.f) << "a fork is long and narrow";
}

TEST_F(GameModels, FindingTwiceGivesTheSameModelAndUnknownNamesGiveNull)
{
    ModelLibrary& lib = ModelLibrary::Default();
    // Compares addresses: a second lookup must return the same model object, not an equal copy.
    EXPECT_EQ(lib.Find("sndwBread"), lib.Find("sndwBread"));
    EXPECT_EQ(lib.Find("noSuchFood"), nullptr);
    EXPECT_FALSE(lib.Has("noSuchFood"));
}
