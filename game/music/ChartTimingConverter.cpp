/*
 * Turns note charts into lists of note times and gaps, one JsonTrack per song.
 * CreateConfigJSONFile checks each id, reads its file and passes the bytes to ReadNotesData, whose
 * handler appends the track. A bad id or an unreadable file ends the whole conversion without a
 * result, while an error reported by the note reader is logged and the loop goes on to the next
 * song.
 */
#include "game/music/ChartTimingConverter.h"

#include "engine/log/Debug.h"
#include "engine/storage/File.h"
#include "engine/storage/SafeFileName.h"
#include "game/chart/NoteGeneration.h"
#include "game/core/GP.h"
#include "game/music/LogText.h"
#include "game/music/TrackTiming.h"

#include <cmath>

using Quorvex::ContentReader::NoteData;
using Quorvex::ContentReader::NoteGeneration;
using Quorvex::ContentReader::NoteTab;

JsonTrack ChartTimingConverter::MakeJsonTrack(const std::string& id, const std::vector<NoteData>& notes)
{
    JsonTrack track;
    track.name = id;
    track.countBit = static_cast<std::int32_t>(notes.size());
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const float time = notes[i].timeAppear;
        track.listTimeAppearFromLibraryQuorvex.push_back(time);
        // The first gap runs from the start of the song: times 0.5, 1.25 and 2 give gaps 0.5, 0.75
        // and 0.75. A first note within GP::floatZero of zero gets TrackTiming::firstGapAtZero
        // instead of its own time.
        if (i == 0) {
            const bool atZero = std::fabs(time) < GP::floatZero;
            track.listDeltaTimeAppearFromLibraryQuorvex.push_back(atZero ? TrackTiming::firstGapAtZero : time);
        } else {
            track.listDeltaTimeAppearFromLibraryQuorvex.push_back(time - notes[i - 1].timeAppear);
        }
    }
    return track;
}

void ChartTimingConverter::ReadNotesData(std::span<const std::uint8_t> bytes, const std::string& id,
                                         JsonTracks& jsonTracks)
{
    // Captures id and jsonTracks by reference, so it may be called only while ReadNotesData is
    // running.
    const auto handler = [&](const std::vector<NoteData>& notes, float bpm) {
        engine::Debug::Log("nameTrack - " + id);
        engine::Debug::Log("Total notes: " + std::to_string(notes.size()));
        engine::Debug::Log("bpm: " + LogText::Float(bpm));
        jsonTracks.listJsonTrack.push_back(MakeJsonTrack(id, notes));
    };
    const auto onError = [](const std::string& error) { engine::Debug::LogError(error); };
    NoteGeneration::GetNotes(bytes, NoteTab::Easy, handler, onError);
}

std::optional<JsonTracks> ChartTimingConverter::CreateConfigJSONFile(const std::vector<std::string>& listNameTracks,
                                                                     const std::string& dataFolder)
{
    JsonTracks jsonTracks;
    for (const auto& id : listNameTracks) {
        // The id becomes part of the path in ChartPath, so it has to be a plain file name before
        // the two are joined.
        if (!engine::SafeFileName::IsValid(id)) {
            engine::Debug::LogError("jsonTracks: song id \"" + id + "\" is not a plain file name; conversion stopped");
            return std::nullopt;
        }
        const std::string path = ChartPath(dataFolder, id);
        const auto bytes = engine::File::ReadAllBytes(path);
        if (!bytes) {
            engine::Debug::LogError("jsonTracks: cannot read the chart " + path + "; conversion stopped");
            return std::nullopt;
        }
        ReadNotesData(*bytes, id, jsonTracks);
    }
    return jsonTracks;
}

std::string ChartTimingConverter::ChartPath(const std::string& dataFolder, const std::string& id)
{
    return dataFolder + "/Resources/MusicBin/" + id + ".bin";
}
