/*
 * Appends integers, length prefixes and raw bytes to the end of one growing buffer, in call order.
 * The layouts mirror what ByteReader decodes.
 */
#include "engine/formats/ByteWriter.h"

namespace engine::formats {

namespace {

template <class T>
void WriteLittleEndian(std::vector<std::uint8_t>& out, T value) {
    // The lowest byte goes first, so 0x1234 as 16 bits becomes 0x34 0x12.
    for (std::size_t i = 0; i < sizeof(T); ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

void ByteWriter::U16(std::uint16_t value) {
    WriteLittleEndian(bytes_, value);
}
void ByteWriter::U32(std::uint32_t value) {
    WriteLittleEndian(bytes_, value);
}
void ByteWriter::U64(std::uint64_t value) {
    WriteLittleEndian(bytes_, value);
}

void ByteWriter::VarLength31(std::uint32_t value) {
    // 300 becomes 0xAC (low seven bits 0x2C plus the continuation bit), then 0x02. Zero skips the
    // loop and still takes one byte.
    while (value >= 0x80) {
        bytes_.push_back(static_cast<std::uint8_t>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    bytes_.push_back(static_cast<std::uint8_t>(value));
}

void ByteWriter::Bytes(std::span<const std::uint8_t> bytes) {
    bytes_.insert(bytes_.end(), bytes.begin(), bytes.end());
}

void ByteWriter::Text(std::string_view text) {
    bytes_.insert(bytes_.end(), text.begin(), text.end());
}

}  // namespace engine::formats
