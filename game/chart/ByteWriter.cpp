/*
 * Splits numbers into bytes, lowest first, and appends them; signed and float values go out as
 * their bit pattern, so ByteReader restores them exactly.
 */
#include "game/chart/ByteWriter.h"

#include <bit>

namespace Quorvex::ContentReader {

void ByteWriter::WriteLittleEndian(std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i) {
        bytes_.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::WriteI32(std::int32_t value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

void ByteWriter::WriteF32(float value) { WriteLittleEndian(std::bit_cast<std::uint32_t>(value), 4); }

} // namespace Quorvex::ContentReader
