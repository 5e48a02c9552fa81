#pragma once
// The namespaces the platform's data-contract serializer uses in binary XML save files.
#include <string>
#include <string_view>

namespace engine::formats {

// The contract namespace of a type in the global namespace; other types append their namespace.
inline constexpr std::string_view kDataContractNamespace = "http://schemas.datacontract.org/2004/07/";
// Holds the nil attribute that marks a null member or entry.
inline constexpr std::string_view kInstanceNamespace = "http://www.w3.org/2001/XMLSchema-instance";
inline constexpr std::string_view kInstancePrefix = "i";

// The contract namespace of types declared in `typeNamespace` ("" for the global namespace).
inline std::string DataContractNamespace(std::string_view typeNamespace) {
    return std::string(kDataContractNamespace) + std::string(typeNamespace);
}

}  // namespace engine::formats
