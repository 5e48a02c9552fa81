/*
 * Reads a primitive's stored type from the variant alternative it holds, and finds members by a
 * linear search in which the first match wins.
 */
#include "engine/formats/NrbfValue.h"

namespace engine::formats {

NrbfPrimitiveType NrbfPrimitiveTypeOf(const NrbfPrimitive& value) {
    return std::visit([](const auto& v) { return NrbfPrimitiveTypeOf<std::decay_t<decltype(v)>>(); }, value);
}

const NrbfValue* NrbfObject::Find(std::string_view name) const {
    for (const auto& member : members) {
        if (member.name == name) return &member.value;
    }
    return nullptr;
}

}  // namespace engine::formats
