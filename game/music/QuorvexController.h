#pragma once

#include "game/chart/NoteData.h"

#include "engine/scene/MonoBehaviour.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Diagnostic: a second after it starts, reads the note chart of one song and
// writes its notes to the log.
class QuorvexController : public engine::MonoBehaviour {
public:
    std::string nameTrack;
    // Where the charts are kept (Resources/MusicBin/<id>.bin below it); the build's folder by default.
    std::string dataFolder;
    float bpm_ = 0.f;
    std::vector<Quorvex::ContentReader::NoteData> listNoteData;

    void Start() override;

    void ReadNotesData(std::span<const std::uint8_t> bytes);
    std::vector<Quorvex::ContentReader::NoteData>
    FilterNoteData(const std::vector<Quorvex::ContentReader::NoteData>& notes) const;
    std::vector<Quorvex::ContentReader::NoteData>
    TranslateNoteData(const std::vector<Quorvex::ContentReader::NoteData>& notes, float bpm) const;

private:
    engine::Routine IEnumReadChart();
};
