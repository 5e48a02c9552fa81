#pragma once
// The save files in the data folder: the scene's name and a suffix, no extension
// ("KitRange_playerData"), each one compact JSON object written whole through a temporary file, so a
// crash leaves the old file or the new one. Reading takes files of up to 1 MiB; one that is larger,
// not JSON or not an object is logged as "<file name>: unreadable save record, read as empty" and
// reads as missing, and stays on disk until the next save replaces it.
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "kits/shooter/save/SaveRecords.h"

namespace MGInventory {

class SaveFile {
  public:
    static constexpr std::size_t kMaxBytes = 1024 * 1024;

    static constexpr const char* kPlayer = "_playerData";
    static constexpr const char* kCharacters = "_charactersData";
    static constexpr const char* kInventory = "_inventoryData";
    static constexpr const char* kItemsLevel = "_itemsLevelData";
    static constexpr const char* kLootbox = "_lootboxData";
    static constexpr const char* kPersistenceItems = "_persistenceItems";
    static constexpr const char* kPersistenceLoot = "_persistenceLoot";

    // The file of `scene` with `suffix`; empty for a scene name that cannot name a file.
    static std::filesystem::path PathOf(std::string_view scene, std::string_view suffix);

    // Replaces the file with the record's text; false (logged) when it could not be written.
    template <class Record>
    static bool Write(const std::filesystem::path& path, const Record& record) {
        return WriteText(path, ToJson(record));
    }

    // The record in the file, or none when it is missing or unreadable.
    template <class Record>
    static std::optional<Record> Read(const std::filesystem::path& path) {
        const std::optional<nlohmann::json> object = ReadObject(path);
        if (!object) return std::nullopt;
        Record record;
        FromJson(*object, record);
        return record;
    }

    static bool WriteText(const std::filesystem::path& path, const std::string& text);
    static std::optional<nlohmann::json> ReadObject(const std::filesystem::path& path);
};

}  // namespace MGInventory
