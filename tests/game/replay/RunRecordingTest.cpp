/*
 * Checks that a recorded run survives being written to text and parsed again without losing a bit,
 * and that unusable texts are refused with a fitting reason. One sample run with steady, uneven
 * and extreme frames feeds both tests. The first compares each frame after the round trip; the
 * second alters the sample's text in small ways and looks for the expected reason in the error.
 */
#include "game/replay/RunRecording.h"
#include <cstring>
#include <gtest/gtest.h>

namespace {
using engine::Input;
constexpr const char* kVersion = "0.1.0+test";

// Fills in the timing and a fixed 540 by 960 screen; input, pauses, loads, check and quit keep
// their defaults until the caller sets them.
RecordedFrame Frame(float dt, double realtime, double heard, std::int64_t head)
{
    RecordedFrame f;
    f.dt = dt;
    f.realtime = realtime;
    f.clock = {heard, head};
    f.width = 540;
    f.height = 960;
    return f;
}

// Frames of every kind a window run gives: steady ones (written as repeats), uneven frame times,
// a clock that moves by fractions and jumps, a resize, pauses, each kind of input, a quit.
RunRecording Sample()
{
    RunRecording r;
    r.header["options"] = {{"song", "song01_sunny_toast"}};
    r.header["screen"] = {540, 960};
    r.header["clock"] = {0.0, 0};
    const float step = 1.f / 60.f;
    double real = 0.0, heard = 0.0;
    std::int64_t head = 0;
    // Forty frames with the same frame time and the same clock steps of 735, which is what lets
    // the writer fold them into a repeat.
    for (int i = 0; i < 40; ++i) r.frames.push_back(Frame(step, real += step, heard += 735, head += 735));
    for (float dt : {0.0173f, 0.0311f, 0.4f, 0.f}) {
        real += 0.1 + dt; // real time not in step with the frames, as in a window
        heard += 1234.567891234;
        head += 1024;
        r.frames.push_back(Frame(dt, real, heard, head));
        r.frames.back().check = {3, -12.5f, dt, -300.25f}; // a number drawn, the plate moving
    }
    // 0.1 + 0.2 is not exactly the double nearest 0.3, and 1e-300 is tiny, so a writer that rounds
    // its digits would fail here. The head even moves backwards.
    r.frames.push_back(Frame(step, 1e-300, 0.1 + 0.2, -5)); // a clock that went nowhere near its step
    RecordedFrame& f = r.frames.back();
    f.width = 1080;
    f.height = 1920;
    f.pauses = {true, false};
    f.loads = {0, 12};
    // One event of each kind, with coordinates from 1e-7 up to the largest float. The refusal test
    // searches the text for the first touch at 93.4621, so the two have to change together.
    f.input = {{Input::Kind::TouchDown, 0, {93.4621f, 240.f}},
               {Input::Kind::TouchMove, 3, {-0.1f, 1e-7f}},
               {Input::Kind::TouchUp, 0, {270.f, 240.f}},
               {Input::Kind::TouchCancel, 7, {1.f, 2.f}},
               {Input::Kind::MouseMove, 0, {3.4028235e38f, 0.f}},
               {Input::Kind::MouseDown, 2, {}},
               {Input::Kind::MouseUp, 1, {}},
               {Input::Kind::KeyDown, 27, {}},
               {Input::Kind::KeyUp, 27, {}},
               {Input::Kind::ReleaseAll, 0, {}}};
    f.quit = true;
    r.report = {{"score", 24976}, {"arrival_error_ms_mean", 0.0024147659825167374}};
    return r;
}

bool Same(const RecordedFrame& a, const RecordedFrame& b)
{
    // Compares bytes instead of values: == would accept 0.0 for -0.0 and reject a NaN that was
    // read back perfectly.
    auto bits = [](auto x, auto y) { return std::memcmp(&x, &y, sizeof x) == 0; };
    bool same = bits(a.dt, b.dt) && bits(a.realtime, b.realtime) && bits(a.clock.heard, b.clock.heard) &&
                a.clock.head == b.clock.head && a.width == b.width && a.height == b.height && a.pauses == b.pauses &&
                a.loads == b.loads && a.quit == b.quit && a.check == b.check && a.input.size() == b.input.size();
    // The loop runs only if everything before matched, the input sizes included, so indexing b
    // with a's count stays in range.
    for (size_t i = 0; same && i < a.input.size(); ++i)
        same = a.input[i].kind == b.input[i].kind && a.input[i].id == b.input[i].id &&
               bits(a.input[i].position.x, b.input[i].position.x) && bits(a.input[i].position.y, b.input[i].position.y);
    return same;
}

// Replaces the first match only and returns the text unchanged if there is none. A case whose
// pattern no longer occurs therefore parses successfully and fails its test, so it does not pass
// unnoticed.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}
} // namespace

TEST(RunRecordingTest, EveryFrameReadsBackToTheLastBit)
{
    const RunRecording sample = Sample();
    const std::string text = sample.ToText(kVersion);
    std::string error;
    const auto back = RunRecording::Parse(text, kVersion, error);
    ASSERT_TRUE(back) << error;
    ASSERT_EQ(back->frames.size(), sample.frames.size());
    for (size_t i = 0; i < sample.frames.size(); ++i) EXPECT_TRUE(Same(back->frames[i], sample.frames[i])) << i;
    EXPECT_EQ(back->report.dump(), sample.report.dump());
    EXPECT_EQ(back->header["options"], sample.header["options"]);
    // The steady start is one line and a repeat, not forty lines.
    EXPECT_LT(std::count(text.begin(), text.end(), '\n'), 12) << text;
}

TEST(RunRecordingTest, AnotherVersionOrAFileCutShortOrDamagedIsRefusedWithItsReason)
{
    const std::string good = Sample().ToText(kVersion);
    // The text ends in a newline, so the search starts one character before it and finds the break
    // ahead of the last line. For "a\nb\n" it finds position 1, and lastLine is 2, the start of b.
    const size_t lastLine = good.rfind('\n', good.size() - 2) + 1;
    const std::string headerEnd = good.substr(0, good.find('\n'));
    // The altered version and format are expected to be reported as such and not as damage, so
    // those checks have to come first. The changed touch is still a well-formed number, which
    // means that only a check over the content can notice it.
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"another build", Replaced(good, kVersion, "0.1.0+other"),
         "recorded by version 0.1.0+other of the game, this is version 0.1.0+test"},
        {"another format", Replaced(good, "\"format\":2", "\"format\":1"),
         "recording format 1, this game reads format 2"},
        {"not a recording", "hello\n", "not a recording"},
        {"a header only", headerEnd + "\n", "cut short"},
        {"the end line lost", good.substr(0, lastLine), "cut short"},
        {"cut mid-line", good.substr(0, good.size() / 2), "cut short"},
        {"a changed touch", Replaced(good, "D0,93.4621,240", "D0,93.4622,240"), "damaged"},
        {"a lost frame", Replaced(good, "\n*", "\n"), "damaged"},
        {"an empty file", "", "not a recording"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(RunRecording::Parse(c.text, kVersion, error)) << c.what;
        // The reason need only occur somewhere in the error, so a message may say more around it.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}
