#pragma once
// The one class a binary object stream is expected to hold: its name, its library's full display
// name, and its members with their types. Readers accept exactly this layout and nothing else.
#include <string>
#include <vector>

#include "engine/formats/NrbfRecords.h"

namespace engine::formats {

struct NrbfMemberType {
    NrbfBinaryType binaryType = NrbfBinaryType::Primitive;
    // The element or value type of Primitive and PrimitiveArray members.
    NrbfPrimitiveType primitive = NrbfPrimitiveType::None;

    static NrbfMemberType Primitive(NrbfPrimitiveType type) { return {NrbfBinaryType::Primitive, type}; }
    static NrbfMemberType PrimitiveArray(NrbfPrimitiveType type) {
        return {NrbfBinaryType::PrimitiveArray, type};
    }
    static NrbfMemberType String() { return {NrbfBinaryType::String, NrbfPrimitiveType::None}; }
    // An object of the layout's own class, written by reference.
    static NrbfMemberType OwnClass() { return {NrbfBinaryType::Class, NrbfPrimitiveType::None}; }

    bool operator==(const NrbfMemberType&) const = default;
};

struct NrbfMemberLayout {
    std::string name;
    NrbfMemberType type;
};

struct NrbfClassLayout {
    std::string className;
    // For example "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null".
    std::string libraryName;
    std::vector<NrbfMemberLayout> members;
};

}  // namespace engine::formats
