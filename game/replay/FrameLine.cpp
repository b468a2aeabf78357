/*
 * Turns frames into lines of space-separated tokens, each a letter followed by comma-separated
 * values, and back. Write and Read both predict a frame from last_ and step_, and a token appears
 * only where the prediction fails or something happened. The two sides must therefore start from
 * the same clock and size and handle the frames in the same order, one object per direction. Every
 * value has to survive the trip exactly, or later predictions would drift apart.
 */
#include "game/replay/FrameLine.h"
#include <charconv>
#include <cmath>
#include <limits>
#include <vector>

using engine::Input;
using Clock = engine::AudioDevice::ClockReading;

namespace {
struct EventLetter {
    Input::Kind kind;
    char letter;
    int fields; // 3: finger, x, y; 2: x, y; 1: button or key; 0: nothing
};
// ReadToken tries these letters before its own, so none may be one of d, r, c, C, s, p, q, L or h.
// Case matters: M is a finger moving, m the mouse.
constexpr EventLetter kEvents[] = {
    {Input::Kind::TouchDown, 'D', 3},   {Input::Kind::TouchMove, 'M', 3}, {Input::Kind::TouchUp, 'U', 3},
    {Input::Kind::TouchCancel, 'X', 3}, {Input::Kind::MouseMove, 'm', 2}, {Input::Kind::MouseDown, 'b', 1},
    {Input::Kind::MouseUp, 'B', 1},     {Input::Kind::KeyDown, 'k', 1},   {Input::Kind::KeyUp, 'K', 1},
    {Input::Kind::ReleaseAll, 'R', 0},
};

const EventLetter* ByKind(Input::Kind kind)
{
    for (const EventLetter& e : kEvents)
        if (e.kind == kind) return &e;
    return nullptr;
}

const EventLetter* ByLetter(char letter)
{
    for (const EventLetter& e : kEvents)
        if (e.letter == letter) return &e;
    return nullptr;
}

// Without a precision argument to_chars gives the shortest text that reads back to the same value,
// which the exact comparisons here depend on. Forty characters hold any int, float or double in
// that form.
template <typename T> void Put(std::string& out, T value)
{
    char text[40];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

// The number must fill the whole text, so an empty field or trailing characters fail.
template <typename T> bool Get(std::string_view text, T& value)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

// Empty text gives one empty field and "1,,2" gives three, so the callers' count checks see every
// comma. The views point into the caller's line.
std::vector<std::string_view> Fields(std::string_view text)
{
    std::vector<std::string_view> fields;
    for (size_t at = 0;;) {
        const size_t comma = text.find(',', at);
        fields.push_back(text.substr(at, comma == std::string_view::npos ? std::string_view::npos : comma - at));
        if (comma == std::string_view::npos) return fields;
        at = comma + 1;
    }
}

// Compares exactly, with no tolerance: a prediction is usable only if the reader arrives at the
// very same clock.
bool SameClock(const Clock& a, const Clock& b) { return a.heard == b.heard && a.head == b.head; }
Clock Moved(const Clock& from, const Clock& by) { return {from.heard + by.heard, from.head + by.head}; }

void Start(std::string& out, char letter)
{
    if (!out.empty()) out += ' ';
    out += letter;
}

// A finger down with id 0 at 12.5, 300 becomes "D0,12.5,300" and a mouse move to the same place
// "m12.5,300". A kind missing from the table is left out of the line.
void WriteEvent(std::string& out, const Input::Raw& raw)
{
    const EventLetter* e = ByKind(raw.kind);
    if (!e) return;
    Start(out, e->letter);
    if (e->fields == 3 || e->fields == 1) Put(out, raw.id);
    if (e->fields == 3) out += ',';
    if (e->fields >= 2) {
        Put(out, raw.position.x);
        out += ',';
        Put(out, raw.position.y);
    }
}

bool ReadEvent(const EventLetter& e, std::string_view text, Input::Raw& raw)
{
    raw.kind = e.kind;
    if (e.fields == 0) return text.empty();
    const auto f = Fields(text);
    if (static_cast<int>(f.size()) != e.fields) return false;
    if (e.fields == 1) return Get(f[0], raw.id);
    // Three-field events carry the finger id first, which moves x from field 0 to field 1.
    const size_t xAt = e.fields == 3 ? 1 : 0;
    if (e.fields == 3 && !Get(f[0], raw.id)) return false;
    return Get(f[xAt], raw.position.x) && Get(f[xAt + 1], raw.position.y);
}
} // namespace

FrameLine::FrameLine(const Clock& clock, int width, int height)
{
    last_.clock = clock;
    last_.width = width;
    last_.height = height;
}

std::string FrameLine::Write(const RecordedFrame& frame)
{
    std::string out;
    if (frame.dt != last_.dt) {
        Start(out, 'd');
        Put(out, frame.dt);
    }
    // Read repeats this same sum, so a match is exact. After realtime 1 and a dt of 0.5, a
    // realtime of 1.5 writes nothing and 1.75 writes "r1.75".
    if (frame.realtime != last_.realtime + static_cast<double>(frame.dt)) {
        Start(out, 'r');
        Put(out, frame.realtime);
    }
    WriteClock(out, frame.clock);
    if (frame.width != last_.width || frame.height != last_.height) {
        Start(out, 's');
        Put(out, frame.width);
        out += ',';
        Put(out, frame.height);
    }
    // One token per change, in order, so a pause and a resume within one frame give "p1 p0".
    for (bool paused : frame.pauses) {
        Start(out, 'p');
        out += paused ? '1' : '0';
    }
    for (int load : frame.loads) {
        Start(out, 'L');
        Put(out, load);
    }
    for (const Input::Raw& raw : frame.input) WriteEvent(out, raw);
    if (frame.quit) Start(out, 'q');
    WriteCheck(out, frame.check);
    // Replaced only now, because the comparisons above need the previous frame.
    last_ = frame;
    return out;
}

// The clocks usually move as they did in the frame before: then nothing is written.
void FrameLine::WriteClock(std::string& out, const Clock& clock)
{
    // From heard 100 and head 120 with a step of 10,10, the reading 110,130 writes nothing, while
    // 112,130 writes "c12,10" and makes that the new step.
    if (SameClock(Moved(last_.clock, step_), clock)) return;
    const Clock step{clock.heard - last_.clock.heard, clock.head - last_.clock.head};
    // Subtraction can round, and adding the step back may then miss the reading. In that case the
    // reading itself is written under C.
    const bool exact = SameClock(Moved(last_.clock, step), clock);
    Start(out, exact ? 'c' : 'C');
    const Clock& shown = exact ? step : clock;
    Put(out, shown.heard);
    out += ',';
    Put(out, shown.head);
    // After C the old step stays, as it does in ReadToken; changing it on one side only would
    // break the following predictions.
    if (exact) step_ = step;
}

// Written only when it changed: most frames draw nothing and keep the plate where it was.
void FrameLine::WriteCheck(std::string& out, const RunCheck& check) const
{
    if (check == last_.check) return;
    Start(out, 'h');
    Put(out, check.draws);
    out += ',';
    Put(out, check.touchX);
    out += ',';
    Put(out, check.plateX);
    out += ',';
    Put(out, check.plateY);
    out += ',';
    Put(out, check.stacked);
    out += ',';
    Put(out, check.pieces);
}

bool FrameLine::Read(std::string_view line, RecordedFrame& frame, std::string& error)
{
    // Input, pauses, loads and quit belong to one frame and start empty; time step, size and check
    // carry over from the frame before.
    frame = RecordedFrame{};
    frame.dt = last_.dt;
    // NaN stands for "no r token seen".
    frame.realtime = std::numeric_limits<double>::quiet_NaN();
    frame.width = last_.width;
    frame.height = last_.height;
    frame.check = last_.check;
    bool clockGiven = false;
    for (size_t at = 0; at < line.size();) {
        const size_t space = line.find(' ', at);
        const std::string_view token = line.substr(at, space == std::string_view::npos ? line.size() - at : space - at);
        if (!ReadToken(token, frame, clockGiven)) {
            error = "unreadable entry '" + std::string(token) + "'";
            return false;
        }
        at = space == std::string_view::npos ? line.size() : space + 1;
    }
    // Waits until all tokens are read, since the sum needs this frame's final dt.
    if (std::isnan(frame.realtime)) frame.realtime = last_.realtime + static_cast<double>(frame.dt);
    if (!clockGiven) frame.clock = Moved(last_.clock, step_);
    last_ = frame;
    return true;
}

bool FrameLine::ReadToken(std::string_view token, RecordedFrame& frame, bool& clockGiven)
{
    // Two spaces in a row give an empty token and make the line unreadable.
    if (token.empty()) return false;
    const std::string_view rest = token.substr(1);
    if (const EventLetter* e = ByLetter(token[0])) {
        Input::Raw raw;
        if (!ReadEvent(*e, rest, raw)) return false;
        frame.input.push_back(raw);
        return true;
    }
    const auto f = Fields(rest);
    switch (token[0]) {
    case 'd':
        return f.size() == 1 && Get(f[0], frame.dt);
    case 'r':
        return f.size() == 1 && Get(f[0], frame.realtime);
    case 'c':
    case 'C': {
        Clock given;
        if (f.size() != 2 || !Get(f[0], given.heard) || !Get(f[1], given.head)) return false;
        clockGiven = true;
        // Both the new step and the clock are taken relative to the previous frame, mirroring
        // WriteClock.
        if (token[0] == 'c') step_ = given;
        frame.clock = token[0] == 'c' ? Moved(last_.clock, given) : given;
        return true;
    }
    case 's':
        return f.size() == 2 && Get(f[0], frame.width) && Get(f[1], frame.height);
    case 'p':
        if (rest != "0" && rest != "1") return false;
        frame.pauses.push_back(rest == "1");
        return true;
    case 'q':
        frame.quit = rest.empty();
        return frame.quit;
    case 'L':
        frame.loads.emplace_back();
        return f.size() == 1 && Get(f[0], frame.loads.back());
    case 'h':
        // The order must match WriteCheck.
        return f.size() == 6 && Get(f[0], frame.check.draws) && Get(f[1], frame.check.touchX) &&
               Get(f[2], frame.check.plateX) && Get(f[3], frame.check.plateY) && Get(f[4], frame.check.stacked) &&
               Get(f[5], frame.check.pieces);
    default:
        return false;
    }
}
