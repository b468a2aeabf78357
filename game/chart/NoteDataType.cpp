/*
 * Maps a note type to fixed text; a number outside the enum falls past the switch and gives
 * "Unknown".
 */
#include "game/chart/NoteDataType.h"

namespace Quorvex::ContentReader {

const char* ToString(NoteDataType type)
{
    switch (type) {
    case NoteDataType::Single:
        return "Single";
    case NoteDataType::Multi:
        return "Multi";
    case NoteDataType::Slash:
        return "Slash";
    case NoteDataType::Shake:
        return "Shake";
    }
    return "Unknown";
}

} // namespace Quorvex::ContentReader
