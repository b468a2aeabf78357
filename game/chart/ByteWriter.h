/*
 * Collects bytes in a growing vector; the wider writes share WriteLittleEndian, so the byte order
 * is settled in one place.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace Quorvex::ContentReader {

// Little-endian appends to a byte buffer (the counterpart of ByteReader).
class ByteWriter {
public:
    void WriteU8(std::uint8_t value) { bytes_.push_back(value); }
    void WriteU16(std::uint16_t value) { WriteLittleEndian(value, 2); }
    void WriteU32(std::uint32_t value) { WriteLittleEndian(value, 4); }
    void WriteI32(std::int32_t value);
    void WriteF32(float value);

    // The reference is good only while the writer lives; copy the bytes to keep them longer.
    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }

private:
    void WriteLittleEndian(std::uint32_t value, int size);

    std::vector<std::uint8_t> bytes_;
};

} // namespace Quorvex::ContentReader
