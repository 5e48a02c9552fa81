#pragma once
// Plays a key on the serving sound manager; a scene without one logs the key and stays silent.
#include <string_view>

namespace Hoopglide {

void PlayDunkSound(std::string_view key);

}  // namespace Hoopglide
