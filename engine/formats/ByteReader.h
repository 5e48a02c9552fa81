#pragma once
// A bounds-checked cursor over a byte span. Every read says whether enough bytes remained, so a
// parser checks each length against what is left before it trusts or allocates anything.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace engine::formats {

class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return offset_; }
    std::size_t remaining() const { return bytes_.size() - offset_; }
    bool AtEnd() const { return offset_ == bytes_.size(); }

    std::optional<std::uint8_t> Peek() const;
    std::optional<std::uint8_t> U8();
    std::optional<std::uint16_t> U16();
    std::optional<std::uint32_t> U32();
    std::optional<std::uint64_t> U64();
    std::optional<std::int32_t> I32();
    // The next `count` bytes, or nothing when fewer remain.
    std::optional<std::span<const std::uint8_t>> Take(std::size_t count);
    // A 7-bits-per-byte length, low group first, at most five bytes and at most 2^31 - 1: the
    // MultiByteInt31 of binary XML and the length prefix of binary object strings.
    std::optional<std::uint32_t> VarLength31();

  private:
    std::span<const std::uint8_t> bytes_;
    std::size_t offset_ = 0;
};

inline std::string_view AsText(std::span<const std::uint8_t> bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

}  // namespace engine::formats
