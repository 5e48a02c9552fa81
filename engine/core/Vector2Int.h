/*
 * Holds whole-number cell coordinates with exact equality and matching hashes, so they can key
 * unordered containers. Float positions enter through the named floor, ceil or round functions and
 * leave through an implicit conversion, so code has to say how it drops fractions. The 3D hash
 * builds on the 2D one. A new field would have to join both operator== and the hash of its type.
 */
#pragma once
// Integer grid vectors in 2D and 3D; they widen to Vector2 and Vector3 implicitly.
#include <cstddef>
#include <functional>

#include "engine/core/Scalar.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}
    // Float holds whole numbers exactly only up to 2^24, so larger coordinates may shift: 16777217
    // becomes 16777216.
    constexpr operator Vector2() const { return {float(x), float(y)}; }

    static const Vector2Int zero;
    static const Vector2Int one;
    static const Vector2Int up;
    static const Vector2Int down;
    static const Vector2Int left;
    static const Vector2Int right;

    // Floor goes toward negative infinity, which keeps cells equally wide across zero: (-0.5, 1.7)
    // gives (-1, 1), where a plain cast would give (0, 1).
    static Vector2Int FloorToInt(const Vector2& v) {
        return {math::FloorToInt(v.x), math::FloorToInt(v.y)};
    }
    // The upper counterpart of FloorToInt: (0.2, 1.0) gives (1, 1), since whole values stay put.
    static Vector2Int CeilToInt(const Vector2& v) { return {math::CeilToInt(v.x), math::CeilToInt(v.y)}; }
    // How a value exactly halfway between two integers goes is up to math::RoundToInt, so do not
    // rely on a direction here.
    static Vector2Int RoundToInt(const Vector2& v) {
        return {math::RoundToInt(v.x), math::RoundToInt(v.y)};
    }

    // Signed overflow is undefined in C++, so coordinates must stay well inside the int range.
    friend constexpr Vector2Int operator+(const Vector2Int& a, const Vector2Int& b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(const Vector2Int& a, const Vector2Int& b) {
        return {a.x - b.x, a.y - b.y};
    }
    // The lowest int has no positive counterpart, so it must not be negated.
    friend constexpr Vector2Int operator-(const Vector2Int& a) { return {-a.x, -a.y}; }
    // Multiplies component by component and is not a dot product: (2, 3) * (4, 5) gives (8, 15).
    friend constexpr Vector2Int operator*(const Vector2Int& a, const Vector2Int& b) {
        return {a.x * b.x, a.y * b.y};
    }
    friend constexpr Vector2Int operator*(const Vector2Int& a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, const Vector2Int& a) { return {a.x * d, a.y * d}; }
    // Exact, unlike the float vectors, so equal cells also hash equally, as an unordered map
    // requires.
    friend constexpr bool operator==(const Vector2Int& a, const Vector2Int& b) {
        return a.x == b.x && a.y == b.y;
    }
    friend constexpr bool operator!=(const Vector2Int& a, const Vector2Int& b) { return !(a == b); }
    Vector2Int& operator+=(const Vector2Int& b) { return *this = *this + b; }
    Vector2Int& operator-=(const Vector2Int& b) { return *this = *this - b; }
};

inline const Vector2Int Vector2Int::zero{0, 0};
inline const Vector2Int Vector2Int::one{1, 1};
inline const Vector2Int Vector2Int::up{0, 1};
inline const Vector2Int Vector2Int::down{0, -1};
inline const Vector2Int Vector2Int::left{-1, 0};
inline const Vector2Int Vector2Int::right{1, 0};

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    // Leaving out z puts the cell in the z = 0 plane, so {4, 7} means (4, 7, 0).
    constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}
    constexpr operator Vector3() const { return {float(x), float(y), float(z)}; }

    static const Vector3Int zero;
    static const Vector3Int one;
    static const Vector3Int up;
    static const Vector3Int down;
    static const Vector3Int left;
    static const Vector3Int right;
    static const Vector3Int forward;
    static const Vector3Int back;

    // Rounds down on all three axes, so (-0.1, 2.9, -3.0) gives (-1, 2, -3).
    static Vector3Int FloorToInt(const Vector3& v) {
        return {math::FloorToInt(v.x), math::FloorToInt(v.y), math::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(const Vector3& v) {
        return {math::CeilToInt(v.x), math::CeilToInt(v.y), math::CeilToInt(v.z)};
    }
    static Vector3Int RoundToInt(const Vector3& v) {
        return {math::RoundToInt(v.x), math::RoundToInt(v.y), math::RoundToInt(v.z)};
    }

    friend constexpr Vector3Int operator+(const Vector3Int& a, const Vector3Int& b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a, const Vector3Int& b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(const Vector3Int& a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3Int operator*(const Vector3Int& a, const Vector3Int& b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    friend constexpr Vector3Int operator*(const Vector3Int& a, int d) { return {a.x * d, a.y * d, a.z * d}; }
    friend constexpr Vector3Int operator*(int d, const Vector3Int& a) { return {a.x * d, a.y * d, a.z * d}; }
    // All three fields take part, so cells that differ only in z are distinct keys.
    friend constexpr bool operator==(const Vector3Int& a, const Vector3Int& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    }
    friend constexpr bool operator!=(const Vector3Int& a, const Vector3Int& b) { return !(a == b); }
    Vector3Int& operator+=(const Vector3Int& b) { return *this = *this + b; }
    Vector3Int& operator-=(const Vector3Int& b) { return *this = *this - b; }
};

inline const Vector3Int Vector3Int::zero{0, 0, 0};
inline const Vector3Int Vector3Int::one{1, 1, 1};
inline const Vector3Int Vector3Int::up{0, 1, 0};
inline const Vector3Int Vector3Int::down{0, -1, 0};
inline const Vector3Int Vector3Int::left{-1, 0, 0};
inline const Vector3Int Vector3Int::right{1, 0, 0};
inline const Vector3Int Vector3Int::forward{0, 0, 1};
inline const Vector3Int Vector3Int::back{0, 0, -1};

}  // namespace engine

// Grid cells are used as map keys.
template <>
struct std::hash<engine::Vector2Int> {
    // Puts x in the upper 32 bits and y in the lower. The unsigned cast stops a negative y from
    // spreading its sign over x's half: (1, -1) packs to 0x1FFFFFFFF. Distinct cells thus give
    // distinct packed numbers before the final hash.
    std::size_t operator()(const engine::Vector2Int& v) const noexcept {
        return std::hash<long long>{}((static_cast<long long>(v.x) << 32) ^ static_cast<unsigned>(v.y));
    }
};

template <>
struct std::hash<engine::Vector3Int> {
    std::size_t operator()(const engine::Vector3Int& v) const noexcept {
        // Reuses the 2D hash for x and y, so a change to that packing also changes this one.
        const std::size_t h = std::hash<engine::Vector2Int>{}({v.x, v.y});
        // The shifted copies of h mix x and y into the z part, so the two halves do not simply
        // cancel as in a plain xor. Different cells may still collide, and the container then
        // tells them apart with operator==.
        return h ^ (std::hash<int>{}(v.z) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
    }
};
