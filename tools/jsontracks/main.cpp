// jsontracks: the note-chart side of content preparation.
//   jsontracks show CHART.bin                      log the chart's Easy notes, one line per note
//   jsontracks convert DATA_DIR OUT.txt ID...      read DATA_DIR/Resources/MusicBin/<id>.bin for
//                                                  each id and write the timing file OUT.txt
#include "engine/log/Debug.h"
#include "engine/storage/File.h"
#include "game/chart/NoteGeneration.h"
#include "game/music/ChartTimingConverter.h"
#include "game/music/NoteListLog.h"
#include "game/music/TrackTimingFile.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

using Quorvex::ContentReader::NoteData;
using Quorvex::ContentReader::NoteGeneration;
using Quorvex::ContentReader::NoteTab;

int Usage()
{
    std::cerr << "usage: jsontracks show CHART.bin\n"
                 "       jsontracks convert DATA_DIR OUT.txt ID...\n";
    return 2;
}

int Show(const std::string& path)
{
    const auto bytes = engine::File::ReadAllBytes(path);
    if (!bytes) {
        engine::Debug::LogError("jsontracks: cannot read " + path);
        return 1;
    }
    bool read = false;
    NoteGeneration::GetNotes(
        *bytes, NoteTab::Easy,
        [&](const std::vector<NoteData>& notes, float bpm) {
            NoteListLog::LogChart(notes, bpm);
            read = true;
        },
        [](const std::string& error) { engine::Debug::LogError(error); });
    return read ? 0 : 1;
}

int Convert(const std::string& dataFolder, const std::string& out, const std::vector<std::string>& ids)
{
    const auto tracks = ChartTimingConverter::CreateConfigJSONFile(ids, dataFolder);
    if (!tracks || !TrackTimingFile::WriteFile(out, *tracks)) return 1;
    // A chart the reader refused is left out of the file, and the build should say so.
    return tracks->listJsonTrack.size() == ids.size() ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "show") return Show(args[1]);
    if (args.size() >= 4 && args[0] == "convert") {
        return Convert(args[1], args[2], std::vector<std::string>(args.begin() + 3, args.end()));
    }
    return Usage();
}
