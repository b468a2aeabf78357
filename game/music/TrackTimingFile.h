#pragma once

#include "game/music/ConfigTracks.h"
#include "game/music/JsonTracks.h"

#include <optional>
#include <string>

// Reads and writes the "jsonTracks" timing file. A broken file or track is
// written to the log and skipped; whatever is good is still loaded.
class TrackTimingFile {
public:
    // Empties the table and fills it from the file text. False when the text
    // is not a timing file at all (the table then stays empty).
    static bool LoadConfigFromJSON(const std::string& text, ConfigTracks& config);
    // Same, from a file on disk; a missing or unreadable file gives false.
    static bool LoadConfigFromFile(const std::string& path, ConfigTracks& config);
    // Same, from the game's "jsonTracks" text (the build writes it with the songs).
    static bool LoadConfigFromResources(ConfigTracks& config);

    // Compact text with keys in field order.
    static std::string Write(const JsonTracks& tracks);
    // Written to a temporary name and renamed, so a reader never sees half a file.
    static bool WriteFile(const std::string& path, const JsonTracks& tracks);

    // A track beyond these is refused: no song lasts longer than the decoder takes, and
    // none holds more notes than a player could catch in that time.
    static constexpr std::size_t kMaxNotes = 20000;
    static constexpr float kMaxNoteSeconds = 20.f * 60.f;

    // Name of the timing text among the game's resources.
    static constexpr const char* resourceName = "jsonTracks";

    // The timing record of one track object, or nothing when its lists cannot
    // be used (the reason goes to the log with the track's name).
    static std::optional<InfoOneTrack> MakeInfoOneTrack(const JsonTrack& track);
};
