#pragma once
// Type names as the system's code spells them: the short name ("ScoreBird") and the full name with
// namespaces joined by '.' ("KVXUIManagerV2.KVXView").
#include <string>
#include <typeinfo>

namespace engine {

std::string FullTypeName(const std::type_info& type);
std::string ShortTypeName(const std::type_info& type);

template <class T>
std::string FullTypeName() {
    return FullTypeName(typeid(T));
}
template <class T>
std::string ShortTypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace engine
