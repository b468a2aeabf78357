/*
 * Tests the path from a recipe to a song, its chart and its MIDI bytes. A recipe is validated from
 * JSON and composed into a Song, which then goes either to SongChart, where the note tabs are made
 * and checked, or to MidiFileWriter, whose output is read back with MidiSequence. The tests for
 * rejected input damage a fresh copy of a good value for each case and look for the expected words
 * in the reported reason.
 */
#include "SongToolsFixture.h"

#include "tests/support/Tolerances.h"
#include "tools/songgen/MidiFileWriter.h"
#include "tools/songgen/SongChart.h"
#include "tools/songgen/SongComposer.h"
#include "tools/songrender/MidiSequence.h"

using Quorvex::ContentReader::NoteTab;

namespace {

// Lengths of the runs of gaps of one kind (true: dense), in order.
std::vector<std::pair<bool, int>> GapRuns(const std::vector<float>& times)
{
    // Fewer than two times give no runs. Times 3.0, 3.2, 3.4 and 4.2 have gaps of 0.2, 0.2 and
    // 0.8, so the result is {true, 2}, {false, 1}: a length counts gaps, one less than the notes
    // they join.
    std::vector<std::pair<bool, int>> runs;
    for (std::size_t i = 1; i < times.size(); ++i) {
        // 0.45 lies midway between the gaps the chart test allows, up to 0.3 s and from 0.6 s, so
        // rounding can't turn one kind into the other.
        const bool dense = times[i] - times[i - 1] < 0.45f;
        if (runs.empty() || runs.back().first != dense) runs.push_back({dense, 0});
        ++runs.back().second;
    }
    return runs;
}

} // namespace

TEST(SongGen, EveryCommittedRecipeMakesAPlayableChart)
{
    const auto recipes = CommittedRecipes();
    ASSERT_EQ(recipes.size(), 18u);
    for (const auto& recipe : recipes) {
        SCOPED_TRACE(recipe.id);
        const Song song = SongComposer::Compose(recipe);
        const auto chart = SongChart::Make(song);
        const auto problems = SongChart::Check(song, chart);
        // The streamed message is evaluated only on failure, so front() isn't called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front();

        const auto& notes = chart.FindTab(NoteTab::Easy)->notes;
        EXPECT_GE(notes.front().timeAppear, 3.f);
        EXPECT_GE(song.LengthSeconds(), 90.0);
        EXPECT_LE(song.LengthSeconds(), 180.0);
        EXPECT_GE(notes.size(), 170u);
        EXPECT_LE(notes.size(), 600u);
        std::vector<float> times;
        for (std::size_t i = 0; i < notes.size(); ++i) {
            times.push_back(notes[i].timeAppear);
            // lead[i] and notes[i] are taken as the same note, whose tick must be a whole number
            // of quarter beats.
            EXPECT_EQ(song.lead[i].tick % (Song::ticksPerBeat / 4), 0) << "note off the beat grid";
            if (i > 0) {
                const float gap = times[i] - times[i - 1];
                // The limits of 0.15 and 0.3 s are widened by 0.0001 s for float rounding. A gap
                // of 0.45 s fits neither range and fails.
                EXPECT_TRUE((gap >= 0.1499f && gap <= 0.3001f) || gap >= 0.6f) << "gap " << gap << " at " << i;
            }
        }
        // Dense passages and sparse ones take turns, each several notes long.
        const auto runs = GapRuns(times);
        ASSERT_GE(runs.size(), 4u);
        int longDense = 0, longSparse = 0;
        // The conditional picks which counter to add to. A run counts from 3 gaps, that is four
        // notes; a shorter one adds 0.
        for (const auto& [dense, length] : runs) (dense ? longDense : longSparse) += length >= 3 ? 1 : 0;
        EXPECT_GE(longDense, 2);
        EXPECT_GE(longSparse, 2);
        // The thinned tab has fewer notes, still in time order.
        const auto& thin = chart.FindTab(NoteTab::SupperEasy)->notes;
        EXPECT_LT(thin.size(), notes.size());
        EXPECT_TRUE(std::is_sorted(thin.begin(), thin.end(),
                                   [](const auto& a, const auto& b) { return a.timeAppear < b.timeAppear; }));
    }
}

TEST(SongGen, TheSameRecipeGivesTheSameSongAndAnotherSeedAnother)
{
    SongRecipe recipe = CommittedRecipes().front();
    const auto first = MidiFileWriter::Write(SongComposer::Compose(recipe));
    EXPECT_EQ(MidiFileWriter::Write(SongComposer::Compose(recipe)), first);
    recipe.seed += 1;
    EXPECT_NE(MidiFileWriter::Write(SongComposer::Compose(recipe)), first);
}

TEST(SongGen, MidiFileHoldsEveryNoteAtItsTime)
{
    const Song song = SongComposer::Compose(CommittedRecipes().at(2));
    const auto bytes = MidiFileWriter::Write(song);
    std::string error;
    const auto sequence = MidiSequence::Parse(bytes, error);
    ASSERT_TRUE(sequence) << error;
    std::size_t noteOns = 0;
    double firstMelody = -1.0;
    for (const auto& m : sequence->messages) {
        // The high nibble 0x90 is a note-on and the low nibble its channel, so 0x93 is a note-on
        // for channel 3, counted from 0. In MIDI a note-on with velocity 0 ends a note, so it must
        // not be counted.
        if ((m.status & 0xF0) != 0x90 || m.data2 == 0) continue;
        ++noteOns;
        if ((m.status & 0x0F) == 0 && firstMelody < 0) firstMelody = m.seconds;
        EXPECT_GE(m.seconds, song.Seconds(song.lead.front().tick) - zs_test::kDoubleNearExact)
            << "a sound before the first note";
    }
    std::size_t expected = 0;
    for (const auto& part : song.parts) expected += part.notes.size();
    EXPECT_EQ(noteOns, expected);
    EXPECT_NEAR(firstMelody, song.Seconds(song.lead.front().tick), zs_test::kDoubleNearExact);
    EXPECT_NEAR(sequence->endSeconds, song.LengthSeconds(), zs_test::kDoubleNearExact);
}

TEST(SongGen, ChartCheckNamesWhatIsWrong)
{
    const Song good = SongComposer::Compose(CommittedRecipes().front());
    struct Case {
        const char* name;
        void (*damage)(Song&);
        const char* problem;
    };
    const Case cases[] = {
        {"awkward gap", [](Song& s) { s.lead[5].tick = s.lead[4].tick + 3 * Song::ticksPerBeat / 4; }, "gap "},
        {"early start", [](Song& s) { s.lead.front().tick = 0; }, "before 3 s"},
        {"too few notes", [](Song& s) { s.lead.resize(100); }, "100 notes"},
        {"too long", [](Song& s) { s.endTick *= 2; }, "length"},
    };
    EXPECT_TRUE(SongChart::Check(good, SongChart::Make(good)).empty());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Song song = good;
        c.damage(song);
        const auto problems = SongChart::Check(song, SongChart::Make(song));
        ASSERT_FALSE(problems.empty());
        // Only the first problem is compared, so Check has to report the damage itself ahead of
        // anything that follows from it.
        EXPECT_NE(problems.front().find(c.problem), std::string::npos) << problems.front();
    }
}

TEST(SongGen, RecipesAreCheckedBeforeComposing)
{
    const nlohmann::json good = nlohmann::json::parse(R"({"id":"s1","title":"T","artist":"A","seed":1,"tempo":120,
        "key":"C","mode":"major","lengthSeconds":120,"theme":"CAKE","instruments":{"melody":0,"chords":4,"bass":33}})");
    std::string error;
    ASSERT_TRUE(SongRecipe::FromJson(good, error)) << error;
    const std::pair<const char*, nlohmann::json> cases[] = {
        {"is not a plain file name", {{"id", "../s1"}}},
        {"tempo 89", {{"tempo", 89}}},
        {"tempo 151", {{"tempo", 151}}},
        {"lengthSeconds", {{"lengthSeconds", 181}}},
        {"unknown key", {{"key", "H"}}},
        {"mode", {{"mode", "dorian"}}},
        {"unknown theme", {{"theme", "SOUP"}}},
        {"programs", {{"instruments", {{"melody", 128}, {"chords", 0}, {"bass", 0}}}}},
        {"unknown drums", {{"drums", "polka"}}},
        {"type must be number", {{"seed", "one"}}},
    };
    for (const auto& [reason, patch] : cases) {
        SCOPED_TRACE(reason);
        nlohmann::json bad = good;
        // update() replaces whole top-level members, so the instruments patch lists all three
        // programs to leave 128 as the one thing wrong. The drums patch adds a key the accepted
        // recipe does without.
        bad.update(patch);
        EXPECT_FALSE(SongRecipe::FromJson(bad, error));
        EXPECT_NE(error.find(reason), std::string::npos) << error;
    }
    // update() can't remove a member, so a missing title needs its own case.
    nlohmann::json missing = good;
    missing.erase("title");
    EXPECT_FALSE(SongRecipe::FromJson(missing, error));
    EXPECT_NE(error.find("title"), std::string::npos) << error;

    const nlohmann::json twice = {{"songs", {good, good}}};
    EXPECT_FALSE(SongRecipe::ListFromJson(twice, error));
    EXPECT_NE(error.find("s1 appears twice"), std::string::npos) << error;
}
