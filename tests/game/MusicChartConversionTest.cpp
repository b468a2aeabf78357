/*
 * Covers the path from chart files to the timing tracks made from them. Charts are encoded with
 * the real writer into a scratch data folder, then converted by id, and the results are checked
 * through the returned tracks and the captured log. A chart that is found but cannot be decoded is
 * skipped, while a missing file or a refused id gives no result at all.
 */
#include "game/chart/ChartWriter.h"
#include "game/music/ChartTimingConverter.h"
#include "game/music/NoteListLog.h"

#include "MusicLogCapture.h"

#include <gtest/gtest.h>

#include "tests/support/ScratchDir.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Quorvex::ContentReader;

namespace {

NoteData Note(float time)
{
    NoteData note;
    note.timeAppear = time;
    return note;
}

std::vector<std::uint8_t> ChartBytes(float bpm, std::vector<NoteData> easy)
{
    ChartContent chart;
    chart.bpm = bpm;
    chart.tabs.push_back(ChartTab{NoteTab::Easy, std::move(easy)});
    return ChartWriter::Write(chart);
}

// Makes the folders WriteChart needs, since opening an ofstream does not create them.
std::filesystem::path DataFolder(const std::string& name)
{
    const std::filesystem::path dir = zs_test::ScratchDir("-" + name);
    std::filesystem::create_directories(dir / "Resources" / "MusicBin");
    return dir;
}

// The path comes from the converter's own ChartPath, so the file lies where the conversion will
// look for it.
void WriteChart(const std::filesystem::path& data, const std::string& id, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(ChartTimingConverter::ChartPath(data.string(), id), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

} // namespace

TEST(MusicChartConversion, GapsStartWithTheFirstTimeOrHalfASecondWhenItIsZero)
{
    const JsonTrack atThree = ChartTimingConverter::MakeJsonTrack("s", {Note(3.f), Note(3.25f), Note(4.f)});
    EXPECT_EQ(atThree.name, "s");
    EXPECT_EQ(atThree.countBit, 3);
    EXPECT_EQ(atThree.listTimeAppearFromLibraryQuorvex, (std::vector<float>{3.f, 3.25f, 4.f}));
    // The first gap is the first time itself, the others are differences: 3.25 - 3 = 0.25 and 4 -
    // 3.25 = 0.75.
    EXPECT_EQ(atThree.listDeltaTimeAppearFromLibraryQuorvex, (std::vector<float>{3.f, 0.25f, 0.75f}));

    const JsonTrack atZero = ChartTimingConverter::MakeJsonTrack("z", {Note(0.f), Note(0.3f)});
    EXPECT_EQ(atZero.listDeltaTimeAppearFromLibraryQuorvex[0], 0.5f);
    // Times very near zero count as zero too: 0.0000005 becomes half a second, while 0.00001 below
    // is kept as it is.
    const JsonTrack nearZero = ChartTimingConverter::MakeJsonTrack("n", {Note(0.0000005f)});
    EXPECT_EQ(nearZero.listDeltaTimeAppearFromLibraryQuorvex[0], 0.5f);
    const JsonTrack justAbove = ChartTimingConverter::MakeJsonTrack("a", {Note(0.00001f)});
    EXPECT_EQ(justAbove.listDeltaTimeAppearFromLibraryQuorvex[0], 0.00001f);
}

TEST(MusicChartConversion, ConvertsEveryReadableChartAndLogsTheOthers)
{
    const auto data = DataFolder("MusicChartConversion");
    WriteChart(data, "first", ChartBytes(120.f, {Note(3.f), Note(3.5f)}));
    auto broken = ChartBytes(100.f, {Note(1.f)});
    // Three bytes less cut into the last note, so the reader reports a truncated chart.
    broken.resize(broken.size() - 3);
    WriteChart(data, "broken", broken);
    WriteChart(data, "last", ChartBytes(97.5f, {Note(4.f)}));

    MusicLogCapture log;
    const auto tracks = ChartTimingConverter::CreateConfigJSONFile({"first", "broken", "last"}, data.string());
    ASSERT_TRUE(tracks);
    // The broken chart leaves no empty track behind, and the other two keep the order of the ids.
    ASSERT_EQ(tracks->listJsonTrack.size(), 2u);
    EXPECT_EQ(tracks->listJsonTrack[0].name, "first");
    EXPECT_EQ(tracks->listJsonTrack[1].name, "last");
    const std::vector<std::string> expected{"nameTrack - first", "Total notes: 2", "bpm: 120"};
    EXPECT_EQ(std::vector<std::string>(log.lines.begin(), log.lines.begin() + 3), expected);
    EXPECT_TRUE(log.Contains("note chart: truncated"));
    EXPECT_TRUE(log.Contains("bpm: 97.5"));
}

TEST(MusicChartConversion, AMissingChartOrAnUnsafeIdStopsTheConversion)
{
    const auto data = DataFolder("MusicChartConversionMissing");
    WriteChart(data, "here", ChartBytes(120.f, {Note(3.f)}));
    // Each id is converted after the good chart "here", so a failure shows that one bad id voids
    // the whole list. "../here" does not pass either, and the logged text tells a missing file
    // from a refused name.
    const std::pair<const char*, const char*> cases[] = {
        {"gone", "cannot read the chart"},
        {"../here", "is not a plain file name"},
        {".hidden", "is not a plain file name"},
        {"", "is not a plain file name"},
    };
    for (const auto& [id, logged] : cases) {
        SCOPED_TRACE(id);
        MusicLogCapture log;
        EXPECT_FALSE(ChartTimingConverter::CreateConfigJSONFile({"here", id}, data.string()));
        EXPECT_TRUE(log.Contains(logged));
    }
}

TEST(MusicChartConversion, NoteListingHasOneLinePerNote)
{
    NoteData a = Note(3.f);
    a.nodeID = 7;
    a.duration = 0.25f;
    a.stringIndex = 2;
    a.noteOrder = 1;
    a.numberNoteID = 64;
    NoteData b = a;
    b.timeAppear = 3.5f;
    b.type = NoteDataType::Slash;
    b.isSlash = true;
    // The first column is the previous note's time less this one's: 0 for the first note, then 3 -
    // 3.5 = -0.5. Setting isSlash turns the first of the two flags to True.
    EXPECT_EQ(NoteListLog::Describe({a, b}), "0 \t3 \t\t\t7 0.25 2 1 Single False False 64\n"
                                             "-0.5 \t3.5 \t\t\t7 0.25 2 1 Slash True False 64\n");
}
