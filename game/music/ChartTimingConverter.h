#pragma once

#include "game/chart/NoteData.h"
#include "game/music/JsonTracks.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// Turns the songs' note charts into the timing file (run while content is
// prepared). A chart the reader refuses is logged and left out; a chart file
// that is missing stops the conversion.
class ChartTimingConverter {
public:
    // The tracks of every listed song whose chart reads, in list order;
    // nothing when a chart file cannot be read.
    static std::optional<JsonTracks> CreateConfigJSONFile(const std::vector<std::string>& listNameTracks,
                                                          const std::string& dataFolder);

    // Reads one chart's Easy notes and appends its track to the file being assembled.
    static void ReadNotesData(std::span<const std::uint8_t> bytes, const std::string& id, JsonTracks& jsonTracks);

    // The timing track of one chart: note times and the gaps between them.
    static JsonTrack MakeJsonTrack(const std::string& id, const std::vector<Quorvex::ContentReader::NoteData>& notes);

    // dataFolder + "/Resources/MusicBin/" + id + ".bin".
    static std::string ChartPath(const std::string& dataFolder, const std::string& id);
};
