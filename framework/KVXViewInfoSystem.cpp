/*
 * Turns a JSON list of view records into a lookup from class name to template path. Load reads a
 * resource once and shares the resulting table with later callers; Parse drops bad records one by
 * one instead of rejecting the list. The name index is built on the first GetStringAddress call,
 * so ViewInfos should be complete before then.
 */
#include "framework/KVXViewInfoSystem.h"

#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/resources/Resources.h"

namespace KVXUIManagerV2 {
namespace {

// The transparent comparator std::less<> lets Load search by string_view without building a
// string.
std::map<std::string, std::shared_ptr<KVXViewInfoSystem>, std::less<>>& Loaded() {
    static std::map<std::string, std::shared_ptr<KVXViewInfoSystem>, std::less<>> loaded;
    [[maybe_unused]] static const bool registered =
        engine::Statics::Register(&loaded, [] { loaded.clear(); });
    return loaded;
}

std::optional<KVXViewInfo> ReadRecord(const nlohmann::json& record) {
    if (!record.is_object()) return std::nullopt;
    const auto name = record.find("ViewName");
    if (name == record.end() || !name->is_string() || name->get<std::string>().empty()) return std::nullopt;
    KVXViewInfo info;
    info.ViewName = name->get<std::string>();
    const auto address = record.find("Address");
    if (address != record.end()) {
        // A missing Address keeps the default "Views/", but one that is present and not a string,
        // such as 5, rejects the whole record.
        if (!address->is_string()) return std::nullopt;
        info.Address = address->get<std::string>();
    }
    return info;
}

}  // namespace

std::shared_ptr<KVXViewInfoSystem> KVXViewInfoSystem::Load(std::string_view resource) {
    auto& loaded = Loaded();
    if (const auto found = loaded.find(resource); found != loaded.end()) return found->second;
    auto table = std::make_shared<KVXViewInfoSystem>();
    if (const auto text = engine::Resources::LoadText(resource)) {
        table->ViewInfos = Parse(*text, resource);
    } else {
        engine::Log::Error("KVXViewInfoSystem: no view address table at \"" + std::string(resource) +
                           "\"");
    }
    // A table that failed to load is cached too, empty, so the resource is not read again until
    // the cache is cleared.
    loaded.emplace(std::string(resource), table);
    return table;
}

std::vector<KVXViewInfo> KVXViewInfoSystem::Parse(std::string_view text, std::string_view resource) {
    const std::string where(resource);
    // The false argument turns parse exceptions off; malformed text gives a discarded value, which
    // the next check catches.
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_array()) {
        engine::Log::Error("KVXViewInfoSystem: " + where + " is not a list of view records");
        return {};
    }
    std::vector<KVXViewInfo> infos;
    for (std::size_t i = 0; i < parsed.size(); ++i) {
        if (auto info = ReadRecord(parsed[i])) {
            infos.push_back(std::move(*info));
            continue;
        }
        engine::Log::Error("KVXViewInfoSystem: " + where + " record " + std::to_string(i) +
                           " is not a {ViewName, Address} record; skipped");
    }
    return infos;
}

void KVXViewInfoSystem::BuildTable() {
    for (const KVXViewInfo& info : ViewInfos) {
        // emplace leaves an existing key untouched and reports false in `second`, which is how a
        // duplicate name is noticed.
        if (ViewInfoTable.emplace(info.ViewName, info).second) continue;
        engine::Log::Warning("KVXViewInfoSystem: view \"" + info.ViewName +
                             "\" is listed twice; the first address is kept");
    }
}

std::optional<std::string> KVXViewInfoSystem::GetStringAddress(std::string_view viewName) {
    // An empty index counts as not built yet; once it has entries, later changes to ViewInfos are
    // not picked up here.
    if (ViewInfoTable.empty()) BuildTable();
    const std::string name(viewName);
    engine::Log::Info("VIEW: " + name);
    const auto found = ViewInfoTable.find(name);
    if (found == ViewInfoTable.end()) {
        engine::Log::Error("KVXViewInfoSystem: no address for view \"" + name + "\"");
        return std::nullopt;
    }
    return found->second.Address;
}

}  // namespace KVXUIManagerV2
