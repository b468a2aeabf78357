#include "SongToolsFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "game/music/TrackTimingFile.h"
#include "tools/songrender/MidiSequence.h"

#include <algorithm>

// What the build made from the recipes: every song decodes to its full length
// and has its timing record. Skipped when the build does not make songs.
TEST(BuiltSongs, EverySongDecodesAndHasItsTimingRecord) {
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
        EXPECT_NEAR(clip->length(), sequence->endSeconds, 0.001);

        const auto it = std::find_if(config.listInfoOneTrack.begin(), config.listInfoOneTrack.end(),
                                     [&](const InfoOneTrack& info) { return info.nameTrack == recipe.id; });
        ASSERT_NE(it, config.listInfoOneTrack.end());
        const auto& times = it->listTimeAppearFromLibraryQuorvex;
        EXPECT_EQ(static_cast<std::size_t>(it->countBit), times.size());
        EXPECT_GE(times.size(), 170u);
        EXPECT_LE(times.size(), 600u);
        EXPECT_GE(times.front(), 3.f);
        EXPECT_LT(times.back(), clip->length());
    }
}
