#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Quorvex::ContentReader {

// Little-endian reads from a byte buffer. Every read checks the length first;
// a read past the end returns false and leaves the value untouched.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) { }

    bool ReadU8(std::uint8_t& value);
    bool ReadU16(std::uint16_t& value);
    bool ReadU32(std::uint32_t& value);
    bool ReadI32(std::int32_t& value);
    bool ReadF32(float& value);

    std::size_t Position() const { return position_; }
    std::size_t Remaining() const { return bytes_.size() - position_; }

private:
    bool ReadLittleEndian(std::size_t size, std::uint32_t& value);

    std::span<const std::uint8_t> bytes_;
    std::size_t position_ = 0;
};

} // namespace Quorvex::ContentReader
