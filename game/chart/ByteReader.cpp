/*
 * Turns the bytes at a moving position into numbers; the fixed-width reads go through
 * ReadLittleEndian, which alone checks the length and moves the position.
 */
#include "game/chart/ByteReader.h"

#include <bit>

namespace Quorvex::ContentReader {

bool ByteReader::ReadLittleEndian(std::size_t size, std::uint32_t& value)
{
    // Tested before any byte is touched, so a failed read moves nothing and position_ never passes
    // the end, which keeps Remaining() from wrapping around.
    if (Remaining() < size) {
        return false;
    }
    std::uint32_t result = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The first byte is the lowest: 0x34 0x12 gives 0x34 | 0x12 << 8 = 0x1234.
        result |= static_cast<std::uint32_t>(bytes_[position_ + i]) << (8 * i);
    }
    position_ += size;
    value = result;
    return true;
}

bool ByteReader::ReadU8(std::uint8_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadLittleEndian(1, raw)) return false;
    value = static_cast<std::uint8_t>(raw);
    return true;
}

bool ByteReader::ReadU16(std::uint16_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadLittleEndian(2, raw)) return false;
    value = static_cast<std::uint16_t>(raw);
    return true;
}

bool ByteReader::ReadU32(std::uint32_t& value) { return ReadLittleEndian(4, value); }

bool ByteReader::ReadI32(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!ReadLittleEndian(4, raw)) return false;
    value = std::bit_cast<std::int32_t>(raw);
    return true;
}

bool ByteReader::ReadF32(float& value)
{
    std::uint32_t raw = 0;
    if (!ReadLittleEndian(4, raw)) return false;
    value = std::bit_cast<float>(raw);
    return true;
}

} // namespace Quorvex::ContentReader
