#pragma once
// One stored preference: a key holds exactly one of these at a time.
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace engine {

using PrefValue = std::variant<int, float, std::string>;

// Every key and its value, as the store holds them in memory.
using PrefTable = std::map<std::string, PrefValue, std::less<>>;

// What changed since the last successful write.
struct PrefChanges {
    // DeleteAll was called: every stored row goes before `keys` are applied.
    bool clearAll = false;
    // The new value per key; nullopt removes the key.
    std::map<std::string, std::optional<PrefValue>, std::less<>> keys;

    bool empty() const { return !clearAll && keys.empty(); }
};

}  // namespace engine
