#pragma once
// Small helpers on arrays.
#include <optional>
#include <string>
#include <vector>

namespace Lumora::Modules::Orbshift {

class Routine {
  public:
    // Makes `array` `count` entries longer; the new entries are empty. A negative count logs and
    // leaves it as it is.
    static void IncreaseArray(std::vector<std::optional<std::string>>& array, int count);
};

}  // namespace Lumora::Modules::Orbshift
