/*
 * Maps property names to the functions that read and write them, in one registry shared by the
 * whole process. Transform and activation names are recognised by their spelling and need no entry
 * there.
 */
#include "engine/anim/PropertyBinders.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, PropertyBinder, std::less<>>& Registry() {
    // Built on first call, so registering works even during static initialisation.
    static std::map<std::string, PropertyBinder, std::less<>> registry;
    return registry;
}

}  // namespace

void PropertyBinders::Register(std::string property, PropertyBinder binder) {
    Registry()[std::move(property)] = std::move(binder);
}

const PropertyBinder* PropertyBinders::Find(std::string_view property) {
    const auto& registry = Registry();
    const auto it = registry.find(property);
    return it == registry.end() ? nullptr : &it->second;
}

bool PropertyBinders::IsBuiltIn(std::string_view property) {
    if (property == "active") return true;
    for (std::string_view group : {"localPosition.", "localEulerAngles.", "localScale."}) {
        // Exactly one character may follow the prefix, so "localScale.xy" is rejected.
        if (property.size() == group.size() + 1 && property.starts_with(group)) {
            const char axis = property.back();
            return axis == 'x' || axis == 'y' || axis == 'z';
        }
    }
    return false;
}

}  // namespace engine
