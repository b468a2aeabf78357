#include "SongToolsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "game/core/GP.h"
#include "game/music/TrackTiming.h"
#include "game/music/TrackTimingFile.h"
#include "game/scene/MainSceneBuilder.h"
#include "tools/songrender/MidiSequence.h"
#include <cmath>

#include <algorithm>

namespace {
// The fall distance of the main scene on a 9:16 screen: from 20 units above the view's
// top edge down to the catch level, 20 units above the plate's resting height.
float MainSceneFallDistance()
{
    const float halfView = std::tan(MainSceneBuilder::kCameraFieldOfView * 0.5f * 3.14159265f / 180.f) *
                           std::fabs(MainSceneBuilder::kCameraZ);
    const float spawnY = halfView + MainSceneBuilder::kCameraY + 20.f;
    return spawnY - GP::defaultPosV3Plate.y - 20.f;
}

// The main strategy's long layout needs every piece to be spawned at or after the song's start.
void ExpectSpawnTimesNotNegative(InfoOneTrack record)
{
    std::vector<float> speeds, falls;
    TrackTiming::CreateListTimeDeltaForBit(record, MainSceneFallDistance(), speeds, falls);
    EXPECT_GE(record.countBit, 161);
    EXPECT_LE(record.countBit, 1161);
    ASSERT_FALSE(record.listTimeAppearForSpawnEntity.empty());
    EXPECT_GE(*std::min_element(record.listTimeAppearForSpawnEntity.begin(), record.listTimeAppearForSpawnEntity.end()),
              0.f);
}
} // namespace

// What the build made from the recipes: every song decodes to its full length
// and has its timing record. Skipped when the build does not make songs.
TEST(BuiltSongs, EverySongDecodesAndHasItsTimingRecord)
{
    const std::filesystem::path generated = engine::Application::generatedContentPath();
    if (!std::filesystem::exists(generated / "jsonTracks.txt")) {
        GTEST_SKIP() << "no songs in " << generated << " (built with ZS_BUILD_SONGS=OFF?)";
    }
    ConfigTracks config;
    ASSERT_TRUE(TrackTimingFile::LoadConfigFromFile((generated / "jsonTracks.txt").string(), config));
    const auto builtIn = ContentJson("catalogue.json").at("builtInTrackIds").get<std::vector<std::string>>();
    const auto recipes = CommittedRecipes();
    ASSERT_EQ(config.listInfoOneTrack.size(), recipes.size());
    for (const auto& recipe : recipes) {
        SCOPED_TRACE(recipe.id);
        const bool inBuild = std::find(builtIn.begin(), builtIn.end(), recipe.id) != builtIn.end();
        const auto mp3 = generated / (inBuild ? "TrackInBuild" : "zestrolla") / (recipe.id + ".mp3");
        std::string error;
        const auto clip = engine::AudioClip::LoadFromFile(mp3.string(), &error);
        ASSERT_TRUE(clip) << error;

        const auto midi = engine::File::ReadAllBytes((generated / "songs" / (recipe.id + ".mid")).string());
        ASSERT_TRUE(midi);
        const auto sequence = MidiSequence::Parse(*midi, error);
        ASSERT_TRUE(sequence) << error;
        // The rendered song and its chart's end are each rounded to whole samples: a millisecond.
        constexpr double kRenderedLength = 0.001;
        EXPECT_NEAR(clip->length(), sequence->endSeconds, kRenderedLength);

        const auto it = std::find_if(config.listInfoOneTrack.begin(), config.listInfoOneTrack.end(),
                                     [&](const InfoOneTrack& info) { return info.nameTrack == recipe.id; });
        ASSERT_NE(it, config.listInfoOneTrack.end());
        const auto& times = it->listTimeAppearFromLibraryQuorvex;
        EXPECT_EQ(static_cast<std::size_t>(it->countBit), times.size());
        EXPECT_GE(times.size(), 170u);
        EXPECT_LE(times.size(), 600u);
        EXPECT_GE(times.front(), 3.f);
        EXPECT_LT(times.back(), clip->length());
        ExpectSpawnTimesNotNegative(*it);
    }
}
