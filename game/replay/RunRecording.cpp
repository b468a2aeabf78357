/*
 * Turns a recorded run into checked text and back. ToText writes the header, sends the frames
 * through one FrameLine, folds equal lines into repeat counts and closes with an end line that
 * carries the frame count and a hash. Parse goes the other way in a fixed order: header, version,
 * end line, hash, and then the frames through ReadFrames. The first failure ends it with a reason
 * in error and no recording.
 */
#include "game/replay/RunRecording.h"
#include "game/replay/FrameLine.h"
#include <charconv>
#include <cstdint>
#include <cstdio>

namespace {
// FNV-1a over the text above the end line: a changed or lost byte shows.
std::string CheckOf(const std::string& text)
{
    std::uint64_t hash = 14695981039346656037ull;
    for (unsigned char c : text) hash = (hash ^ c) * 1099511628211ull;
    // Sixteen hex digits and the terminating zero.
    char out[17];
    std::snprintf(out, sizeof out, "%016llx", static_cast<unsigned long long>(hash));
    return out;
}

// Splits at newlines without keeping them. A newline at the very end adds no empty line, so the
// last entry of a finished recording is its end line; text without a final newline still gives its
// last piece.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::optional<nlohmann::ordered_json> JsonObject(const std::string& line)
{
    // With exceptions switched off, bad JSON comes back as a discarded value, which is turned into
    // nothing here, as is valid JSON that is not an object.
    auto j = nlohmann::ordered_json::parse(line, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return std::nullopt;
    return j;
}

// True for a star followed by digits alone, with a count above zero: "*2" gives 2, while "*",
// "*0", "*2x" and a number too large for size_t return false.
bool ReadRepeat(const std::string& line, size_t& count)
{
    if (line.size() < 2 || line[0] != '*') return false;
    const auto [end, ec] = std::from_chars(line.data() + 1, line.data() + line.size(), count);
    return ec == std::errc() && end == line.data() + line.size() && count > 0;
}

// The header's version fields, checked before anything else so another build's file says so.
bool CheckVersion(const nlohmann::ordered_json& header, const std::string& gameVersion, std::string& error)
{
    if (!header.contains("format") || !header["format"].is_number_integer()) {
        error = "not a recording of this game";
        return false;
    }
    if (header["format"] != RunRecording::kFormat) {
        error = "the file is recording format " + header["format"].dump() + ", this game reads format " +
                std::to_string(RunRecording::kFormat);
        return false;
    }
    // Looking up a missing key in a const object is undefined in this JSON library, hence the
    // contains test; a missing or non-text version is reported as "(none)".
    const auto& game = header.contains("game") ? header["game"] : nlohmann::ordered_json();
    const std::string recordedBy = game.is_string() ? game.get<std::string>() : std::string("(none)");
    if (recordedBy != gameVersion) {
        error = "recorded by version " + recordedBy + " of the game, this is version " + gameVersion +
                ": a run replays exactly only on the build that recorded it";
        return false;
    }
    return true;
}
} // namespace

// Throws a JSON exception when the header lacks the field or holds another type, as do the two
// screen getters; ReadFrames catches it, ToText lets it pass.
engine::AudioDevice::ClockReading RunRecording::startClock() const
{
    const auto& c = header.at("clock");
    return {c.at(0).get<double>(), c.at(1).get<std::int64_t>()};
}

int RunRecording::startWidth() const { return header.at("screen").at(0).get<int>(); }
int RunRecording::startHeight() const { return header.at("screen").at(1).get<int>(); }

std::string RunRecording::ToText(const std::string& gameVersion) const
{
    nlohmann::ordered_json head;
    head["format"] = kFormat;
    head["game"] = gameVersion;
    // The two version fields were written first with current values, so copies left over from a
    // parsed header must not overwrite them.
    for (const auto& [key, value] : header.items())
        if (key != "format" && key != "game") head[key] = value;
    std::string text = head.dump() + "\n";
    // A throwaway recording that lends its getters to the new header, so the writer starts from
    // the same clock and screen that the reader will take from the file.
    RunRecording shape;
    shape.header = head;
    FrameLine writer(shape.startClock(), shape.startWidth(), shape.startHeight());
    std::string previous;
    size_t repeats = 0;
    auto flushRepeats = [&] {
        if (repeats > 0) text += "*" + std::to_string(repeats) + "\n";
        repeats = 0;
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        // The writer is called for repeated frames too, and the reader likewise runs once per
        // repeat, so both go through the same number of frames.
        std::string line = writer.Write(frames[i]);
        // Three equal lines A, A, A followed by B come out as A, "*2", B: the first is written in
        // full and the two after it are counted until B flushes them.
        if (i > 0 && line == previous) {
            ++repeats;
            continue;
        }
        flushRepeats();
        text += line + "\n";
        previous = std::move(line);
    }
    // A run of repeats that lasts to the final frame has no different line after it to flush it.
    flushRepeats();
    nlohmann::ordered_json end;
    end["end"] = frames.size();
    // Taken before the end line is added, so it covers the header and the frame lines with their
    // newlines.
    end["check"] = CheckOf(text);
    end["report"] = report;
    return text + end.dump() + "\n";
}

std::optional<RunRecording> RunRecording::Parse(const std::string& text, const std::string& gameVersion,
                                                std::string& error)
{
    error.clear();
    const std::vector<std::string> lines = Lines(text);
    RunRecording r;
    auto head = lines.empty() ? std::nullopt : JsonObject(lines.front());
    if (!head) {
        error = "not a recording of this game (its first line is not a header)";
        return std::nullopt;
    }
    r.header = *head;
    if (!CheckVersion(r.header, gameVersion, error)) return std::nullopt;
    // With a single line, the header would also be the last line, so it is not tried as an end
    // line.
    auto end = lines.size() > 1 ? JsonObject(lines.back()) : std::nullopt;
    if (!end || !end->contains("end") || !end->contains("check")) {
        error = "the recording is cut short (it has no end line)";
        return std::nullopt;
    }
    // Searching from the back finds the end line itself even if the same text occurs earlier; what
    // lies before it is exactly what ToText hashed.
    const size_t endAt = text.rfind(lines.back());
    if ((*end)["check"] != CheckOf(text.substr(0, endAt))) {
        error = "the recording is damaged (its check does not match its contents)";
        return std::nullopt;
    }
    const auto& count = (*end)["end"];
    if (!count.is_number_unsigned() || !r.ReadFrames(lines, count.get<size_t>(), error)) {
        // ReadFrames fills in its own reason, so an empty one means that the count was missing its
        // proper form, such as a negative number or a fraction.
        if (error.empty()) error = "the recording is damaged (its end line has no frame count)";
        return std::nullopt;
    }
    // Catches frame lines that add up to fewer frames than the end line promises.
    if (count.get<size_t>() != r.frames.size()) {
        error = "the recording is damaged (its end line counts another number of frames)";
        return std::nullopt;
    }
    r.report = end->value("report", nlohmann::ordered_json());
    return r;
}

bool RunRecording::ReadFrames(const std::vector<std::string>& lines, size_t count, std::string& error)
{
    try {
        FrameLine reader(startClock(), startWidth(), startHeight());
        const std::string* previous = nullptr;
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            size_t repeats = 1;
            const std::string* line = &lines[i];
            if (ReadRepeat(lines[i], repeats)) {
                if (!previous) {
                    error = "the recording is damaged at line " + std::to_string(i + 1) + ": nothing to repeat";
                    return false;
                }
                // Points at the full line last read, so the previous pointer stays on it and a
                // second repeat after this one would still find the frame text. The pointers refer
                // into lines, which must stay unchanged during the loop.
                line = previous;
            }
            if (frames.size() + repeats > count) {
                error = "the recording is damaged at line " + std::to_string(i + 1) + ": more frames than it counts";
                return false;
            }
            for (size_t n = 0; n < repeats; ++n) {
                RecordedFrame frame;
                if (!reader.Read(*line, frame, error)) {
                    error = "the recording is damaged at line " + std::to_string(i + 1) + ": " + error;
                    return false;
                }
                frames.push_back(std::move(frame));
            }
            previous = line;
        }
    } catch (const nlohmann::json::exception&) {
        // Reached when a getter fails on a missing, short or wrongly typed header field.
        error = "the recording's header lacks the screen or the clocks";
        return false;
    }
    return true;
}
