/*
 * Looks up translated text by key in a JSON file chosen by the system language. GetText loads the
 * file on demand into shared state: the item list as read, and a hash table built from it for the
 * lookups. A missing file, a broken file or an unknown key all lead to the key itself being shown,
 * so callers need no error handling.
 */
#include "framework/KVXLocalizationSystem.h"

#include <nlohmann/json.hpp>

#include <set>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/SystemLanguage.h"
#include "engine/resources/Resources.h"

namespace {

// An empty `localLanguage` means that no load has succeeded yet, and it is what GetText checks;
// `table` is filled in the same load.
struct State {
    std::optional<KVXLocalizationSystem::KVXLocalLanguage> localLanguage;
    std::unordered_map<std::string, std::string> table;
    // Files already reported as broken in this run.
    std::set<std::string> reported;
};

State state;
// Must stay below `state`: objects in one source file are initialised from top to bottom. The
// reset also forgets which files were reported.
[[maybe_unused]] const bool registered = engine::Statics::Register(&state, [] { state = State{}; });

constexpr const char* kTag = "KVXLocalizationSystem: ";

// The items of a parsed file; items that are not objects with a text `key` and `translated` are
// skipped.
KVXLocalizationSystem::KVXLocalLanguage ReadLanguage(const nlohmann::json& document) {
    // A document of another shape gives an empty list, which still counts as loaded: the file is
    // not read again and each key shows as itself.
    KVXLocalizationSystem::KVXLocalLanguage language;
    if (!document.is_object()) return language;
    const auto items = document.find("items");
    if (items == document.end() || !items->is_array()) return language;
    for (const auto& item : *items) {
        if (!item.is_object()) continue;
        const auto key = item.find("key");
        const auto translated = item.find("translated");
        if (key == item.end() || translated == item.end() || !key->is_string() || !translated->is_string())
            continue;
        language.items.push_back({key->get<std::string>(), translated->get<std::string>()});
    }
    return language;
}

void Load() {
    const std::string path = "language/" + KVXLocalizationSystem::Language();
    // Returning here leaves the language unset, so the next GetText looks for the file again.
    if (!engine::Resources::Exists(path)) return;
    const std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) return;
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(*text);
    } catch (const nlohmann::json::parse_error& error) {
        // A broken file is parsed again at each GetText, so the set of paths keeps the warning to
        // one per file.
        if (state.reported.insert(path).second)
            engine::Log::Warning(std::string(kTag) + path + " is not valid JSON (at byte " +
                                 std::to_string(error.byte) + ")");
        return;
    }
    state.localLanguage = ReadLanguage(document);
    std::unordered_map<std::string, std::string> table;
    std::set<std::string> repeated;
    for (const auto& item : state.localLanguage->items) {
        // A later item overwrites an earlier one. A key listed three times ends with its third
        // translation and one warning, because `repeated` accepts it only once.
        const auto [it, added] = table.insert_or_assign(item.key, item.translated);
        if (!added && repeated.insert(item.key).second)
            engine::Log::Warning(std::string(kTag) + path + " repeats the key \"" + item.key +
                                 "\"; the last one is used");
    }
    state.table = std::move(table);
}

}  // namespace

// The result doubles as the file name under "language/", so a changed spelling here needs a
// renamed file. Chinese matches by prefix, so "zh" and "zh-TW" both give "Chinese"; the other
// codes must match exactly, and anything else falls back to "English".
std::string KVXLocalizationSystem::LanguageFor(const std::string& languageCode) {
    if (languageCode == "ja") return "Japanese";
    if (languageCode == "ko") return "Korean";
    if (languageCode.starts_with("zh")) return "Chinese";
    if (languageCode == "es") return "Spanish";
    if (languageCode == "pt") return "Portuguese";
    if (languageCode == "vi") return "Vietnam";
    return "English";
}

std::string KVXLocalizationSystem::Language() {
    return LanguageFor(engine::SystemLanguageCode());
}

std::string KVXLocalizationSystem::GetText(const std::string& key) {
    engine::Log::Info("_" + key);
    // After a successful load the system language is not consulted again, so a change of language
    // shows only once the state has been reset.
    if (!state.localLanguage) Load();
    const auto found = state.table.find(key);
    return found == state.table.end() ? key : found->second;
}

// Reading this does not start a load; it stays empty until a GetText has loaded a file.
const std::optional<KVXLocalizationSystem::KVXLocalLanguage>& KVXLocalizationSystem::localLanguage() {
    return state.localLanguage;
}

// Refers to the live table, whose contents are replaced by a load and emptied by a reset.
const std::unordered_map<std::string, std::string>& KVXLocalizationSystem::localLanguageHasktable() {
    return state.table;
}
