/*
 * Holds one process-wide map from path to template, which registration overwrites and loading
 * copies from.
 */
#include "framework/TemplateResources.h"

#include <map>

#include "engine/core/Statics.h"

namespace {

// The transparent std::less<> lets Load search by string_view without building a string.
std::map<std::string, engine::Template, std::less<>>& Table() {
    static std::map<std::string, engine::Template, std::less<>> table;
    [[maybe_unused]] static const bool registered = engine::Statics::Register(&table, [] { table.clear(); });
    return table;
}

}  // namespace

void TemplateResources::Register(std::string path, engine::Template original) {
    Table()[std::move(path)] = std::move(original);
}

engine::Template TemplateResources::Load(std::string_view path) {
    const auto& table = Table();
    const auto found = table.find(path);
    return found == table.end() ? engine::Template{} : found->second;
}

// Also false when the template registered at the path is itself invalid.
bool TemplateResources::Exists(std::string_view path) {
    return Load(path).valid();
}

void TemplateResources::Clear() {
    Table().clear();
}
