/*
 * Loads one song's chart and logs its Easy notes. Start launches a routine that waits, checks the
 * song id, reads the file and passes its bytes to ReadNotesData, which keeps the notes and tempo
 * in the public fields. The filter and translate methods are not part of that path; they return
 * new lists and leave the fields alone.
 */
#include "game/music/QuorvexController.h"

#include "game/chart/NoteGeneration.h"
#include "game/music/ChartTimingConverter.h"
#include "game/music/NoteListLog.h"

#include "engine/log/Debug.h"
#include "engine/storage/Application.h"
#include "engine/storage/File.h"
#include "engine/storage/SafeFileName.h"

using namespace Quorvex::ContentReader;

void QuorvexController::Start() { StartCoroutine(IEnumReadChart()); }

engine::Routine QuorvexController::IEnumReadChart()
{
    co_await engine::WaitForSeconds{1.f};
    // The id becomes part of a file path, so it has to pass this check before ChartPath joins it.
    if (!engine::SafeFileName::IsValid(nameTrack)) {
        engine::Debug::LogError("QuorvexController: song id \"" + nameTrack + "\" is not a plain file name");
        co_return;
    }
    const std::string folder = dataFolder.empty() ? engine::Application::generatedContentPath() : dataFolder;
    const std::string path = ChartTimingConverter::ChartPath(folder, nameTrack);
    const auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) {
        engine::Debug::LogError("QuorvexController: cannot read the chart " + path);
        co_return;
    }
    // The span only views bytes, which this routine owns and frees when it ends.
    ReadNotesData(*bytes);
}

void QuorvexController::ReadNotesData(std::span<const std::uint8_t> bytes)
{
    // The error callback only logs, leaving bpm_ and listNoteData as they were.
    NoteGeneration::GetNotes(
        bytes, NoteTab::Easy,
        [this](const std::vector<NoteData>& notes, float bpm) {
            bpm_ = bpm;
            listNoteData = notes;
            NoteListLog::LogChart(notes, bpm);
        },
        [](const std::string& error) { engine::Debug::LogError(error); });
}

std::vector<NoteData> QuorvexController::FilterNoteData(const std::vector<NoteData>& notes) const
{
    return NoteGeneration::Filter(notes, NoteLine::All);
}

std::vector<NoteData> QuorvexController::TranslateNoteData(const std::vector<NoteData>& notes, float bpm) const
{
    return NoteGeneration::Translate(bpm, notes, GridSnap::OneByEight);
}
