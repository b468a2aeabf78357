/*
 * Runs a recipe through composing, charting and checking, and touches the disk only once the check
 * finds no problems. Both outputs then go through WriteIfChanged, which compares the new bytes
 * with those on disk.
 */
#include "tools/songgen/SongFiles.h"

#include "engine/storage/File.h"
#include "game/chart/ChartWriter.h"
#include "tools/songgen/MidiFileWriter.h"
#include "tools/songgen/SongChart.h"
#include "tools/songgen/SongComposer.h"

#include <filesystem>

namespace {

// An unchanged file is only touched: the build sees it as made, and whatever
// was made from it is still valid.
bool WriteIfChanged(const std::string& path, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    std::error_code ignored;
    if (const auto old = engine::File::ReadAllBytes(path); old && *old == bytes) {
        std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now(), ignored);
        return true;
    }
    // An error creating the folder is dropped here, because the write that follows cannot succeed
    // without the folder.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    return engine::File::WriteAllBytes(path, bytes, &error);
}

} // namespace

bool SongFiles::Write(const SongRecipe& recipe, const std::string& midiPath, const std::string& chartPath,
                      std::string& error)
{
    const Song song = SongComposer::Compose(recipe);
    const auto chart = SongChart::Make(song);
    const auto problems = SongChart::Check(song, chart);
    if (!problems.empty()) {
        error = recipe.id + ": " + problems.front() + " (" + std::to_string(problems.size()) + " problems)";
        return false;
    }
    // The && stops at the first failure, so the chart is not attempted after a failed MIDI write.
    return WriteIfChanged(midiPath, MidiFileWriter::Write(song), error) &&
           WriteIfChanged(chartPath, Quorvex::ContentReader::ChartWriter::Write(chart), error);
}
