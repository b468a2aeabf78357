#pragma once

#include "game/chart/NoteDataType.h"

#include <cstdint>

namespace Quorvex::ContentReader {

// One note of a chart. The game uses timeAppear; the rest is for the log.
struct NoteData {
    float timeAppear = 0.f;
    std::int32_t nodeID = 0;
    float duration = 0.f;
    std::int32_t stringIndex = 0;
    std::int32_t noteOrder = 0;
    NoteDataType type = NoteDataType::Single;
    bool isSlash = false;
    bool isShake = false;
    std::int32_t numberNoteID = 0;

    bool operator==(const NoteData&) const = default;
};

} // namespace Quorvex::ContentReader
