/*
 * Hands out a copy of a character template by index; a negative index also gives nullopt.
 */
#include "games/platformer/characters/PlayerPrefab.h"

namespace Tandemtrek {

std::optional<engine::Template> PlayerPrefab::GetPlayer(int id) const {
    if (id < 0 || static_cast<std::size_t>(id) >= playerPrefab.size()) return std::nullopt;
    return playerPrefab[static_cast<std::size_t>(id)];
}

}  // namespace Tandemtrek
