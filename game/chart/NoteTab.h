#pragma once

#include <cstdint>

namespace Quorvex::ContentReader {

// Difficulty of one note set of a chart.
enum class NoteTab : std::int32_t { SupperEasy = 0, Easy = 1, Medium = 2, Hard = 3, Expert = 4 };

const char* ToString(NoteTab tab);

} // namespace Quorvex::ContentReader
