#include "game/music/TrackTimingFile.h"

#include "engine/log/Debug.h"
#include "engine/storage/File.h"
#include "engine/storage/Resources.h"

#include <algorithm>

namespace {

const char* const kLogPrefix = "jsonTracks: ";

std::string TrackLabel(const TimingJson& json, std::size_t index)
{
    const auto it = json.is_object() ? json.find("name") : json.end();
    if (it != json.end() && it->is_string()) {
        return "track \"" + it->get<std::string>() + "\"";
    }
    return "track #" + std::to_string(index) + " (no name)";
}

std::optional<JsonTrack> ReadTrack(const TimingJson& json, std::size_t index)
{
    if (!json.is_object()) {
        engine::Debug::LogError(kLogPrefix + TrackLabel(json, index) + " skipped: not an object");
        return std::nullopt;
    }
    try {
        return json.get<JsonTrack>();
    } catch (const nlohmann::json::exception& e) {
        engine::Debug::LogError(kLogPrefix + TrackLabel(json, index) + " skipped: " + e.what());
        return std::nullopt;
    }
}

const TimingJson* TrackArray(const TimingJson& root)
{
    if (!root.is_object()) {
        engine::Debug::LogError(std::string(kLogPrefix) + "root is not an object");
        return nullptr;
    }
    const auto it = root.find("listJsonTrack");
    if (it == root.end()) {
        static const TimingJson empty = TimingJson::array();
        return &empty;
    }
    if (!it->is_array()) {
        engine::Debug::LogError(std::string(kLogPrefix) + "\"listJsonTrack\" is not an array");
        return nullptr;
    }
    return &*it;
}

} // namespace

std::optional<InfoOneTrack> TrackTimingFile::MakeInfoOneTrack(const JsonTrack& track)
{
    const auto& times = track.listTimeAppearFromLibraryQuorvex;
    const auto& gaps = track.listDeltaTimeAppearFromLibraryQuorvex;
    if (times.size() != gaps.size()) {
        engine::Debug::LogError(kLogPrefix + std::string("track \"") + track.name +
                                "\" skipped: " + std::to_string(times.size()) + " note times but " +
                                std::to_string(gaps.size()) + " note gaps");
        return std::nullopt;
    }
    if (times.empty()) {
        engine::Debug::LogError(kLogPrefix + std::string("track \"") + track.name + "\" skipped: it has no notes");
        return std::nullopt;
    }
    InfoOneTrack info;
    info.nameTrack = track.name;
    info.countBit = track.countBit;
    info.listTimeAppearFromLibraryQuorvex = times;
    info.listDeltaTimeAppearFromLibraryQuorvex = gaps;
    const auto [lowest, highest] = std::minmax_element(gaps.begin(), gaps.end());
    info.minDelta = *lowest;
    info.maxDelta = *highest;
    return info;
}

bool TrackTimingFile::LoadConfigFromJSON(const std::string& text, ConfigTracks& config)
{
    config.listInfoOneTrack.clear();
    const TimingJson root = TimingJson::parse(text, nullptr, false);
    if (root.is_discarded()) {
        engine::Debug::LogError(std::string(kLogPrefix) + "the file is not valid JSON; no track loaded");
        return false;
    }
    const TimingJson* tracks = TrackArray(root);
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
