/*
 * Parses timing text into playable song records and writes song data back out as JSON. The file
 * and resource loaders fetch text and pass it to LoadConfigFromJSON, which finds the track array,
 * reads one JsonTrack at a time with ReadTrack and lets MakeInfoOneTrack check it and derive its
 * gap range. A fault inside one track drops that track alone, while a fault in the outer structure
 * ends the load with an empty table.
 */
#include "game/music/TrackTimingFile.h"

#include "engine/log/Debug.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"
#include "game/core/JsonNumber.h"
#include "game/music/LogText.h"

#include <algorithm>
#include <stdexcept>

namespace {

const char* const kLogPrefix = "jsonTracks: ";

// Read with double numbers, so a value too large for a float is refused in its own
// track, by name, instead of failing the whole file.
using ReadJson = nlohmann::ordered_json;

// Names a track for the log even when it is malformed: the zero-based index stands in when there
// is no string name.
std::string TrackLabel(const ReadJson& json, std::size_t index)
{
    const auto it = json.is_object() ? json.find("name") : json.end();
    if (it != json.end() && it->is_string()) {
        return "track \"" + engine::Debug::Cut(it->get<std::string>()) + "\"";
    }
    return "track #" + std::to_string(index) + " (no name)";
}

// A missing key leaves the list empty, which the note checks in MakeInfoOneTrack reject later; a
// value that is not a list throws, for ReadTrack to catch.
void ReadTimes(const ReadJson& json, const char* key, std::vector<float>& out)
{
    const auto it = json.find(key);
    if (it == json.end()) return;
    if (!it->is_array()) throw std::runtime_error(std::string("\"") + key + "\" is not a list");
    out.reserve(it->size());
    for (std::size_t i = 0; i < it->size(); ++i)
        out.push_back(JsonNumber::Read<float>((*it)[i], std::string(key) + "[" + std::to_string(i) + "]"));
}

std::optional<JsonTrack> ReadTrack(const ReadJson& json, std::size_t index)
{
    if (!json.is_object()) {
        engine::Debug::LogError(kLogPrefix + TrackLabel(json, index) + " skipped: not an object");
        return std::nullopt;
    }
    // An exception while reading a member ends here, so a name of the wrong type costs this track
    // and the loop in LoadConfigFromJSON goes on. A missing name is allowed and leaves the
    // default.
    try {
        JsonTrack track;
        if (const auto name = json.find("name"); name != json.end()) track.name = name->get<std::string>();
        JsonNumber::ReadMember(json, "countBit", track.countBit);
        ReadTimes(json, "listTimeAppearFromLibraryQuorvex", track.listTimeAppearFromLibraryQuorvex);
        ReadTimes(json, "listDeltaTimeAppearFromLibraryQuorvex", track.listDeltaTimeAppearFromLibraryQuorvex);
        return track;
    } catch (const std::exception& e) {
        engine::Debug::LogError(kLogPrefix + TrackLabel(json, index) + " skipped: " + e.what());
        return std::nullopt;
    }
}

// The pointer can refer into root, so root has to outlive it. Null means a malformed file, whereas
// a missing list counts as a valid file with no tracks.
const ReadJson* TrackArray(const ReadJson& root)
{
    if (!root.is_object()) {
        engine::Debug::LogError(std::string(kLogPrefix) + "root is not an object");
        return nullptr;
    }
    const auto it = root.find("listJsonTrack");
    if (it == root.end()) {
        // Static because its address is returned and used after this function ends.
        static const ReadJson empty = ReadJson::array();
        return &empty;
    }
    if (!it->is_array()) {
        engine::Debug::LogError(std::string(kLogPrefix) + "\"listJsonTrack\" is not an array");
        return nullptr;
    }
    return &*it;
}

} // namespace

namespace {

// Why a track's note lists cannot be played, or empty when they can.
std::string ProblemWithNotes(const std::vector<float>& times, const std::vector<float>& gaps)
{
    // Times and gaps are read by the same index, so the lists must match; with the next check this
    // also ensures that gaps is not empty.
    if (times.size() != gaps.size())
        return std::to_string(times.size()) + " note times but " + std::to_string(gaps.size()) + " note gaps";
    if (times.empty()) return "it has no notes";
    if (times.size() > TrackTimingFile::kMaxNotes)
        return std::to_string(times.size()) + " notes, more than the " + std::to_string(TrackTimingFile::kMaxNotes) +
               " a song can hold";
    for (std::size_t i = 0; i < times.size(); ++i) {
        const std::string at = "note " + std::to_string(i) + " at " + LogText::Float(times[i]) + " s";
        // Written as a negated comparison so that NaN, for which >= is false, is refused too.
        if (!(times[i] >= 0.f)) return at + " is before the song starts";
        if (times[i] > TrackTimingFile::kMaxNoteSeconds)
            return at + " is past the longest song (" + LogText::Float(TrackTimingFile::kMaxNoteSeconds) + " s)";
        // Equal times pass: 1, 1, 2 is accepted, while 1, 2, 1.5 is refused at note 2.
        if (i > 0 && times[i] < times[i - 1]) return at + " comes before the note ahead of it (times out of order)";
    }
    return "";
}

} // namespace

std::optional<InfoOneTrack> TrackTimingFile::MakeInfoOneTrack(const JsonTrack& track)
{
    const auto& times = track.listTimeAppearFromLibraryQuorvex;
    const auto& gaps = track.listDeltaTimeAppearFromLibraryQuorvex;
    const std::string problem = ProblemWithNotes(times, gaps);
    if (!problem.empty()) {
        engine::Debug::LogError(kLogPrefix + std::string("track \"") + engine::Debug::Cut(track.name) +
                                "\" skipped: " + problem);
        return std::nullopt;
    }
    InfoOneTrack info;
    info.nameTrack = track.name;
    info.countBit = track.countBit;
    info.listTimeAppearFromLibraryQuorvex = times;
    info.listDeltaTimeAppearFromLibraryQuorvex = gaps;
    // Dereferencing is valid because ProblemWithNotes refused empty lists. Gaps of 0.5, 0.25 and 1
    // give a minimum of 0.25 and a maximum of 1, the range TrackTiming scales speeds by.
    const auto [lowest, highest] = std::minmax_element(gaps.begin(), gaps.end());
    info.minDelta = *lowest;
    info.maxDelta = *highest;
    return info;
}

// True means the structure was readable, not that a track was kept: a file whose tracks were all
// skipped still gives true.
bool TrackTimingFile::LoadConfigFromJSON(const std::string& text, ConfigTracks& config)
{
    config.listInfoOneTrack.clear();
    // The false argument turns parse exceptions off; a syntax error comes back as a discarded
    // value instead.
    const ReadJson root = ReadJson::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Debug::LogError(std::string(kLogPrefix) + "the file is not valid JSON; no track loaded");
        return false;
    }
    const ReadJson* tracks = TrackArray(root);
    if (tracks == nullptr) {
        return false;
    }
    std::string report;
    for (std::size_t i = 0; i < tracks->size(); ++i) {
        const auto track = ReadTrack((*tracks)[i], i);
        auto info = track ? MakeInfoOneTrack(*track) : std::nullopt;
        if (!info) {
            continue;
        }
        report += info->nameTrack + " " + std::to_string(info->countBit) + "\n";
        config.listInfoOneTrack.push_back(std::move(*info));
    }
    if (!report.empty()) {
        engine::Debug::LogError(report);
    }
    return true;
}

bool TrackTimingFile::LoadConfigFromFile(const std::string& path, ConfigTracks& config)
{
    // Cleared before reading, so a failed read does not leave the previous songs in the table.
    config.listInfoOneTrack.clear();
    const auto text = engine::File::ReadAllText(path);
    if (!text) {
        engine::Debug::LogError(kLogPrefix + std::string("cannot read ") + path);
        return false;
    }
    return LoadConfigFromJSON(*text, config);
}

bool TrackTimingFile::LoadConfigFromResources(ConfigTracks& config)
{
    config.listInfoOneTrack.clear();
    const auto text = engine::Resources::LoadText(resourceName);
    if (!text) {
        engine::Debug::LogError(kLogPrefix + std::string("no \"") + resourceName +
                                "\" text among the game's content; no track loaded");
        return false;
    }
    return LoadConfigFromJSON(*text, config);
}

std::string TrackTimingFile::Write(const JsonTracks& tracks) { return TimingJson(tracks).dump(); }

bool TrackTimingFile::WriteFile(const std::string& path, const JsonTracks& tracks)
{
    std::string error;
    if (!engine::File::WriteAllText(path, Write(tracks), &error)) {
        engine::Debug::LogError(kLogPrefix + std::string("cannot write ") + path + ": " + error);
        return false;
    }
    return true;
}
