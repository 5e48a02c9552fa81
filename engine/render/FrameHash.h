#pragma once
// FrameHash: a running 64-bit hash of what a frame would show (renderer state, painter calls), so
// that a frame equal to the last one can be left undrawn. Values are mixed in by their bits.
#include <bit>
#include <cstdint>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class FrameHash {
  public:
    std::uint64_t value() const { return h_; }

    FrameHash& Add(std::uint64_t v) {
        h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
        return *this;
    }
    FrameHash& Add(int v) { return Add(static_cast<std::uint64_t>(static_cast<std::uint32_t>(v))); }
    FrameHash& Add(bool v) { return Add(static_cast<std::uint64_t>(v ? 1 : 2)); }
    FrameHash& Add(float v) { return Add(static_cast<std::uint64_t>(std::bit_cast<std::uint32_t>(v))); }
    FrameHash& Add(const void* p) { return Add(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(p))); }
    FrameHash& Add(std::string_view text) {
        // FNV-1a over the bytes, then mixed in with the length.
        std::uint64_t f = 0xcbf29ce484222325ull;
        for (const char c : text) f = (f ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
        return Add(f).Add(static_cast<std::uint64_t>(text.size()));
    }
    FrameHash& Add(Vector2 v) { return Add(v.x).Add(v.y); }
    FrameHash& Add(const Vector3& v) { return Add(v.x).Add(v.y).Add(v.z); }
    FrameHash& Add(const Color& c) { return Add(c.r).Add(c.g).Add(c.b).Add(c.a); }
    FrameHash& Add(const Rect& r) { return Add(r.x).Add(r.y).Add(r.width).Add(r.height); }
    FrameHash& Add(const Matrix4x4& m) {
        for (const float f : m.m) Add(f);
        return *this;
    }

  private:
    std::uint64_t h_ = 0;
};

}  // namespace engine
