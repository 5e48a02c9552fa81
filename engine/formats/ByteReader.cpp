/*
 * Decodes little-endian integers and length prefixes by moving one offset forward over a byte
 * span. Fixed-width reads above one byte go through Take, which checks the remaining count before
 * moving, so a failed read leaves the offset alone. VarLength31 pulls single bytes through U8
 * instead, and the bytes it read before failing stay consumed.
 */
#include "engine/formats/ByteReader.h"

namespace engine::formats {

namespace {

template <class T>
std::optional<T> ReadLittleEndian(ByteReader& reader) {
    const auto bytes = reader.Take(sizeof(T));
    if (!bytes) return std::nullopt;
    T value = 0;
    // Shifting by position makes the result independent of the host's byte order: 0x34 0x12 read
    // as 16 bits gives 0x34 | 0x12 << 8 = 0x1234.
    for (std::size_t i = 0; i < sizeof(T); ++i)
        value |= static_cast<T>(static_cast<T>((*bytes)[i]) << (8 * i));
    return value;
}

}  // namespace

std::optional<std::uint8_t> ByteReader::Peek() const {
    if (AtEnd()) return std::nullopt;
    return bytes_[offset_];
}

std::optional<std::uint8_t> ByteReader::U8() {
    if (AtEnd()) return std::nullopt;
    return bytes_[offset_++];
}

std::optional<std::uint16_t> ByteReader::U16() {
    return ReadLittleEndian<std::uint16_t>(*this);
}
std::optional<std::uint32_t> ByteReader::U32() {
    return ReadLittleEndian<std::uint32_t>(*this);
}
std::optional<std::uint64_t> ByteReader::U64() {
    return ReadLittleEndian<std::uint64_t>(*this);
}

std::optional<std::int32_t> ByteReader::I32() {
    const auto value = U32();
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<std::span<const std::uint8_t>> ByteReader::Take(std::size_t count) {
    // Comparing with remaining() avoids offset_ + count, which could wrap for a huge count.
    if (count > remaining()) return std::nullopt;
    const auto part = bytes_.subspan(offset_, count);
    offset_ += count;
    return part;
}

std::optional<std::uint32_t> ByteReader::VarLength31() {
    std::uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        const auto byte = U8();
        if (!byte) return std::nullopt;
        // The fifth byte may only carry the top bits of a 31-bit value.
        if (i == 4 && *byte > 0x07) return std::nullopt;
        // 0xAC 0x02 gives 0x2C + (2 << 7) = 300.
        value |= static_cast<std::uint32_t>(*byte & 0x7F) << (7 * i);
        if ((*byte & 0x80) == 0) return value;
    }
    return std::nullopt;
}

}  // namespace engine::formats
