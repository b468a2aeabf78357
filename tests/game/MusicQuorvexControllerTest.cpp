/*
 * Drives the chart-reading component through real files: a test writes encoded chart bytes into a
 * scratch folder and points a new controller at them by track name. It then runs frames across the
 * delay before reading and checks the parsed notes and the log. The failing cases go the same way,
 * but end with an empty note list and a logged reason.
 */
#include "game/chart/ChartWriter.h"
#include "game/music/ChartTimingConverter.h"
#include "game/music/QuorvexController.h"

#include "engine/scene/GameObject.h"
#include "tests/support/EngineFixture.h"

#include "tests/support/ScratchDir.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace Quorvex::ContentReader;

namespace {

class QuorvexControllerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        data = zs_test::ScratchDir();
        std::filesystem::create_directories(data / "Resources" / "MusicBin");
    }

    void WriteChart(const std::string& id, std::vector<std::uint8_t> bytes)
    {
        std::ofstream out(ChartTimingConverter::ChartPath(data.string(), id), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    QuorvexController* Controller(const std::string& id)
    {
        auto* controller = engine::GameObject::Create("Quorvex")->AddComponent<QuorvexController>();
        // These fields are set after AddComponent returns, which is soon enough because the chart
        // is read only after about a second of frames.
        controller->nameTrack = id;
        controller->dataFolder = data.string();
        return controller;
    }

    std::filesystem::path data;
};

std::vector<std::uint8_t> Chart()
{
    ChartContent chart;
    chart.bpm = 120.f;
    NoteData a;
    a.timeAppear = 3.f;
    NoteData b = a;
    b.timeAppear = 3.125f;
    b.nodeID = 1;
    chart.tabs.push_back(ChartTab{NoteTab::Easy, {a, b}});
    return ChartWriter::Write(chart);
}

} // namespace

TEST_F(QuorvexControllerTest, ReadsAndLogsTheChartOneSecondAfterStart)
{
    WriteChart("tune", Chart());
    auto* controller = Controller("tune");
    // At 60 frames a second, 50 frames are about 0.83 s, still before the read, and the 20 after
    // them reach about 1.17 s.
    Frames(50);
    EXPECT_TRUE(controller->listNoteData.empty());
    Frames(20);
    ASSERT_EQ(controller->listNoteData.size(), 2u);
    EXPECT_EQ(controller->bpm_, 120.f);
    EXPECT_TRUE(Logged("Total notes: 2"));
    EXPECT_TRUE(Logged("bpm: 120"));
    // The first column is the previous note's time minus this one's: 3 - 3.125 gives -0.125, and
    // the first row shows 0.
    EXPECT_TRUE(Logged("0 \t3 \t\t\t0 0 0 0 Single False False 0\n-0.125 \t3.125 \t\t\t1 "));

    EXPECT_EQ(controller->FilterNoteData(controller->listNoteData), controller->listNoteData);
    EXPECT_FLOAT_EQ(controller->TranslateNoteData(controller->listNoteData, 120.f)[1].timeAppear, 3.25f);
}

TEST_F(QuorvexControllerTest, AMissingOrBrokenChartIsLoggedAndLeavesNoNotes)
{
    auto broken = Chart();
    // Only the first byte changes, so the reader must stop at the magic although the rest is a
    // valid chart.
    broken[0] = 'X';
    WriteChart("broken", broken);
    const std::pair<const char*, const char*> cases[] = {
        {"gone", "cannot read the chart"},
        {"broken", "note chart: wrong magic"},
        {"../tune", "is not a plain file name"},
    };
    for (const auto& [id, logged] : cases) {
        SCOPED_TRACE(id);
        auto* controller = Controller(id);
        Frames(70);
        EXPECT_TRUE(controller->listNoteData.empty());
        EXPECT_TRUE(Logged(logged));
    }
}
