#pragma once
// Appends the little-endian integers and length prefixes that both binary save formats use.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace engine::formats {

class ByteWriter {
  public:
    void U8(std::uint8_t value) { bytes_.push_back(value); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void U64(std::uint64_t value);
    void I32(std::int32_t value) { U32(static_cast<std::uint32_t>(value)); }
    // 7 bits per byte, low group first, high bit set while more bytes follow.
    void VarLength31(std::uint32_t value);
    void Bytes(std::span<const std::uint8_t> bytes);
    void Text(std::string_view text);

    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t> Take() { return std::move(bytes_); }

  private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine::formats
