#pragma once
// The plain value tree a binary object stream reads into and is written from: an object is its
// members in layout order, each a null, a primitive, a string, a primitive array or a nested
// object of the same class.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "engine/formats/NrbfRecords.h"

namespace engine::formats {

using NrbfPrimitive = std::variant<bool, std::uint8_t, std::int8_t, std::int16_t, std::uint16_t, std::int32_t,
                                   std::uint32_t, std::int64_t, std::uint64_t, float, double>;

// The stored primitive type of a C++ value type.
template <class>
inline constexpr bool kNotAnNrbfPrimitive = false;

template <class T>
constexpr NrbfPrimitiveType NrbfPrimitiveTypeOf() {
    if constexpr (std::is_same_v<T, bool>) {
        return NrbfPrimitiveType::Boolean;
    } else if constexpr (std::is_same_v<T, std::uint8_t>) {
        return NrbfPrimitiveType::Byte;
    } else if constexpr (std::is_same_v<T, std::int8_t>) {
        return NrbfPrimitiveType::SByte;
    } else if constexpr (std::is_same_v<T, std::int16_t>) {
        return NrbfPrimitiveType::Int16;
    } else if constexpr (std::is_same_v<T, std::uint16_t>) {
        return NrbfPrimitiveType::UInt16;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return NrbfPrimitiveType::Int32;
    } else if constexpr (std::is_same_v<T, std::uint32_t>) {
        return NrbfPrimitiveType::UInt32;
    } else if constexpr (std::is_same_v<T, std::int64_t>) {
        return NrbfPrimitiveType::Int64;
    } else if constexpr (std::is_same_v<T, std::uint64_t>) {
        return NrbfPrimitiveType::UInt64;
    } else if constexpr (std::is_same_v<T, float>) {
        return NrbfPrimitiveType::Single;
    } else if constexpr (std::is_same_v<T, double>) {
        return NrbfPrimitiveType::Double;
    } else {
        static_assert(kNotAnNrbfPrimitive<T>, "not a stored primitive type");
    }
}

// The primitive type a value holds.
NrbfPrimitiveType NrbfPrimitiveTypeOf(const NrbfPrimitive& value);

struct NrbfNull {
    bool operator==(const NrbfNull&) const = default;
};

struct NrbfPrimitiveArray {
    NrbfPrimitiveType type = NrbfPrimitiveType::None;
    std::vector<NrbfPrimitive> items;

    template <class T>
    static NrbfPrimitiveArray Of(const std::vector<T>& values) {
        NrbfPrimitiveArray array{NrbfPrimitiveTypeOf<T>(), {}};
        array.items.reserve(values.size());
        for (const T value : values) array.items.emplace_back(value);
        return array;
    }

    bool operator==(const NrbfPrimitiveArray&) const = default;
};

struct NrbfObject;
using NrbfObjectPtr = std::shared_ptr<const NrbfObject>;

using NrbfValue = std::variant<NrbfNull, NrbfPrimitive, std::string, NrbfPrimitiveArray, NrbfObjectPtr>;

struct NrbfMember {
    std::string name;
    NrbfValue value;
};

struct NrbfObject {
    std::vector<NrbfMember> members;

    // The member's value, or null when the object has no member of that name.
    const NrbfValue* Find(std::string_view name) const;

    // The member as a `T`; nothing when it is missing, null or of another type.
    template <class T>
    std::optional<T> Primitive(std::string_view name) const {
        const auto* primitive = Find(name) ? std::get_if<NrbfPrimitive>(Find(name)) : nullptr;
        if (!primitive || !std::holds_alternative<T>(*primitive)) return std::nullopt;
        return std::get<T>(*primitive);
    }

    // The member as an array of `T`; nothing when it is missing, null or of another type.
    template <class T>
    std::optional<std::vector<T>> PrimitiveArray(std::string_view name) const {
        const auto* array = Find(name) ? std::get_if<NrbfPrimitiveArray>(Find(name)) : nullptr;
        if (!array || array->type != NrbfPrimitiveTypeOf<T>()) return std::nullopt;
        std::vector<T> values;
        values.reserve(array->items.size());
        for (const auto& item : array->items) values.push_back(std::get<T>(item));
        return values;
    }
};

}  // namespace engine::formats
