/*
 * Builds the listing as one tab-separated text, then logs it after the note count and tempo.
 * Describe only returns the text, so it can be used without writing to the log.
 */
#include "game/music/NoteListLog.h"

#include "game/music/LogText.h"

#include "engine/log/Debug.h"

using Quorvex::ContentReader::NoteData;

std::string NoteListLog::Describe(const std::vector<NoteData>& notes)
{
    std::string text;
    float previous = 0.f;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const NoteData& note = notes[i];
        // Previous minus current, so ascending times give negative gaps: 1.5 followed by 2 prints
        // -0.5. The first note has no predecessor and prints 0.
        const float gap = i == 0 ? 0.f : previous - note.timeAppear;
        text += LogText::Float(gap) + " \t" + LogText::Float(note.timeAppear) + " \t\t\t" +
                std::to_string(note.nodeID) + " " + LogText::Float(note.duration) + " " +
                std::to_string(note.stringIndex) + " " + std::to_string(note.noteOrder) + " " + ToString(note.type) +
                " " + LogText::Bool(note.isSlash) + " " + LogText::Bool(note.isShake) + " " +
                std::to_string(note.numberNoteID) + "\n";
        previous = note.timeAppear;
    }
    return text;
}

void NoteListLog::LogChart(const std::vector<NoteData>& notes, float bpm)
{
    engine::Debug::Log("Total notes: " + std::to_string(notes.size()));
    engine::Debug::Log("bpm: " + LogText::Float(bpm));
    engine::Debug::Log(Describe(notes));
}
