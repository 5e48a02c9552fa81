#pragma once
// One level of a level mode as the save record keeps it: its number, the number as text, and whether
// the player has yet to finish it.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace Lumora::Modules::Orbshift {

class LevelItem {
  public:
    LevelItem() = default;
    LevelItem(std::string id, std::int32_t value, bool isLocked);

    bool operator==(const LevelItem&) const = default;

    const std::optional<std::string>& Id() const { return _id; }
    void SetId(std::optional<std::string> id) { _id = std::move(id); }
    std::int32_t Value() const { return _value; }
    void SetValue(std::int32_t value) { _value = value; }
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool isLocked) { _isLocked = isLocked; }

  private:
    // The level number as decimal text; a file may hold none.
    std::optional<std::string> _id;
    std::int32_t _value = 0;
    bool _isLocked = false;
};

}  // namespace Lumora::Modules::Orbshift
