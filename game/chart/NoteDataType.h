#pragma once

#include <cstdint>

namespace Quorvex::ContentReader {

enum class NoteDataType : std::int32_t { Single = 0, Multi = 1, Slash = 2, Shake = 3 };

// The member's name, as the diagnostic log prints it.
const char* ToString(NoteDataType type);

} // namespace Quorvex::ContentReader
