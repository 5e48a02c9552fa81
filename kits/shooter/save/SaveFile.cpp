/*
 * Joins a scene name and suffix into a path, hands record text to the atomic writer, and turns a
 * stored file back into a JSON object, with nullopt as the single answer for every kind of failed
 * read.
 */
#include "kits/shooter/save/SaveFile.h"

#include <system_error>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "engine/store/DataFolder.h"

namespace MGInventory {

namespace {

void Unreadable(const std::filesystem::path& path) {
    engine::Log::Warning(path.filename().string() + ": unreadable save record, read as empty");
}

}  // namespace

std::filesystem::path SaveFile::PathOf(std::string_view scene, std::string_view suffix) {
    return engine::DataFolder::File(std::string(scene) + std::string(suffix));
}

bool SaveFile::WriteText(const std::filesystem::path& path, const std::string& text) {
    if (path.empty()) return false;
    return engine::AtomicFile::Write(path, text);
}

std::optional<nlohmann::json> SaveFile::ReadObject(const std::filesystem::path& path) {
    if (path.empty()) return std::nullopt;
    std::error_code error;
    // A lookup that fails with an error also ends here and counts as missing, without a warning.
    if (!std::filesystem::exists(path, error)) return std::nullopt;
    const auto size = std::filesystem::file_size(path, error);
    if (error || size > kMaxBytes) {
        Unreadable(path);
        return std::nullopt;
    }
    const std::optional<std::string> text = engine::AtomicFile::ReadText(path, kMaxBytes);
    if (!text) {
        Unreadable(path);
        return std::nullopt;
    }
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test catches.
    nlohmann::json object = nlohmann::json::parse(*text, nullptr, false);
    if (object.is_discarded() || !object.is_object()) {
        Unreadable(path);
        return std::nullopt;
    }
    return object;
}

}  // namespace MGInventory
