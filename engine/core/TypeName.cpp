/*
 * Demangles the runtime type name, cuts template arguments and joins namespaces with dots:
 * a::B<int> becomes "a.B", and the short form is "B".
 */
#include "engine/core/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace engine {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle allocates its result with malloc, so it has to be released with free, not
    // delete.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    // Falls back to the raw mangled name when demangling fails.
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Template arguments are not part of the system's type names.
    if (const auto angle = name.find('<'); angle != std::string::npos) name.erase(angle);
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size(); ++i) {
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            // Skips the second colon of the pair.
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

std::string ShortTypeName(const std::type_info& type) {
    const std::string full = FullTypeName(type);
    const auto dot = full.rfind('.');
    // Without a dot the type is in no namespace and the full name is already short.
    return dot == std::string::npos ? full : full.substr(dot + 1);
}

}  // namespace engine
