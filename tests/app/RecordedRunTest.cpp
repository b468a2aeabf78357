#include "game/replay/RunRecording.h"
#include "tests/app/GameProcess.h"
#include "tests/support/ScratchDir.h"
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace {
using zs_test::ReadText;
using zs_test::RunGame;

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string LastReport(const std::string& output)
{
    std::string last;
    for (const std::string& line : Lines(output))
        if (!line.empty() && line.front() == '{') last = line;
    return last;
}

struct Recorded {
    std::string dir, file, report;
};

// A bot's run recorded headless in its own folder `dir`, with `data` as its data folder.
Recorded Record(const std::string& args, const std::string& dir, const std::string& data)
{
    Recorded r{dir, dir + "/run.rec", ""};
    const std::string out = dir + "/record.txt";
    EXPECT_EQ(
        RunGame("--headless --autoplay --report json --data-dir " + data + " " + args + " --record " + r.file, out), 0)
        << ReadText(out);
    r.report = LastReport(ReadText(out));
    return r;
}

int Replay(const std::string& file, const std::string& out)
{
    return RunGame("--replay " + file + " --report json", out);
}

// A copy of the recording whose frames lose every finger move, written again so it reads as whole;
// `firstMove` is the frame (counted from 1) that lost the first one.
std::string WithoutMoves(const std::string& text, size_t& firstMove)
{
    const std::string version = nlohmann::json::parse(Lines(text).front())["game"];
    std::string error;
    auto recording = RunRecording::Parse(text, version, error);
    EXPECT_TRUE(recording) << error;
    if (!recording) return text;
    firstMove = 0;
    for (size_t i = 0; i < recording->frames.size(); ++i) {
        const size_t removed = std::erase_if(recording->frames[i].input, [](const engine::Input::Raw& raw) {
            return raw.kind == engine::Input::Kind::TouchMove;
        });
        if (removed && !firstMove) firstMove = i + 1;
    }
    return recording->ToText(version);
}
} // namespace

// The bot's runs at other songs, seeds, frame rates and skills, each recorded and played again.
// They share a data folder, so the later ones start with the money and scores of those before.
TEST(RecordedRunTest, AHeadlessRunReplaysToTheSameReport)
{
    const std::string data = zs_test::ScratchDir("-data");
    int n = 0;
    for (const char* args :
         {"--song song01_sunny_toast --fps 60 --seed 1", "--song song02_pickle_parade --fps 144 --seed 7 --skill 0.5",
          "--song song04_melon_drift --fps 30 --seed 3 --skill 0"}) {
        const Recorded run = Record(args, zs_test::ScratchDir("-" + std::to_string(++n)), data);
        ASSERT_NE(run.report.find("\"finished\":true"), std::string::npos) << args << ": " << run.report;
        const std::string out = run.dir + "/replay.txt";
        EXPECT_EQ(Replay(run.file, out), 0) << args << ReadText(out);
        EXPECT_EQ(LastReport(ReadText(out)), run.report) << args;
    }
}

// One recording, then what a replay does with it changed: the touches come from the file, not
// from the bot; another build's file and a damaged one are refused before anything plays.
TEST(RecordedRunTest, TheReplayPlaysItsFileAndRefusesOneOfAnotherVersionOrDamaged)
{
    const std::string dir = zs_test::ScratchDir();
    const Recorded run = Record("--song song03_wasabi_wave --fps 30 --seed 2", dir, dir + "/data");
    const std::string recording = ReadText(run.file);
    const size_t move = recording.find("\nM0,");
    ASSERT_NE(move, std::string::npos) << "the bot's moves are in the file";

    const std::string still = run.dir + "/still.rec", out = run.dir + "/replay.txt";
    size_t firstMove = 0;
    ASSERT_TRUE(engine::File::WriteAllText(still, WithoutMoves(recording, firstMove)));
    EXPECT_EQ(Replay(still, out), 1) << ReadText(out);
    const auto played = nlohmann::json::parse(LastReport(ReadText(out)));
    EXPECT_LT(played["caught"].get<int>(), nlohmann::json::parse(run.report)["caught"].get<int>());
    EXPECT_NE(ReadText(out).find("the run went another way"), std::string::npos) << ReadText(out);
    // The replay names the very frame whose touch went missing.
    EXPECT_NE(ReadText(out).find("the replay left the recorded run at frame " + std::to_string(firstMove) + " of"),
              std::string::npos)
        << ReadText(out);

    const std::string version = nlohmann::json::parse(Lines(recording).front())["game"];
    const struct {
        std::string text;
        const char* says;
    } refused[] = {
        {std::string(recording).replace(recording.find(version), version.size(), "0.0.9+elsewhere"),
         "recorded by version 0.0.9+elsewhere of the game, this is version "},
        {recording.substr(0, recording.size() * 2 / 3), "the recording is cut short"},
        {std::string(recording).replace(move + 4, 1, recording[move + 4] == '1' ? "2" : "1"),
         "the recording is damaged"},
    };
    for (const auto& r : refused) {
        const std::string file = run.dir + "/refused.rec";
        ASSERT_TRUE(engine::File::WriteAllText(file, r.text));
        EXPECT_EQ(Replay(file, out), 2) << ReadText(out);
        EXPECT_NE(ReadText(out).find(std::string("cannot replay ") + file + ": " + r.says), std::string::npos)
            << ReadText(out);
        EXPECT_EQ(LastReport(ReadText(out)), "") << "nothing played";
    }
}
