#pragma once
// One character of the shop as the save record keeps it.
#include <cstdint>
#include <optional>
#include <string>

namespace Lumora::Modules::Orbshift {

class CharacterInfo {
  public:
    CharacterInfo() = default;
    CharacterInfo(std::string id, std::int32_t price, bool isSelected);
    // Leaves the character locked and not selected.
    CharacterInfo(std::string id, std::int32_t price);

    bool operator==(const CharacterInfo&) const = default;

    // The character's number as decimal text; a file may hold none.
    std::optional<std::string> id;
    bool isUnlocked = false;
    // In coins.
    std::int32_t price = 0;
    bool isSelected = false;
};

}  // namespace Lumora::Modules::Orbshift
