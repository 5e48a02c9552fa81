/*
 * Converts game keys and key states to text, and key names back to game keys.
 */
#include "games/platformer/keys/GameKey.h"

namespace Tandemtrek {

const char* GameKeyName(GameKey key) {
    switch (key) {
        case GameKey::Left:
            return "Left";
        case GameKey::Right:
            return "Right";
        case GameKey::Jump:
            return "Jump";
        case GameKey::Swap:
            return "Swap";
        case GameKey::Pause:
            return "Pause";
        case GameKey::Skip:
            return "Skip";
        case GameKey::GDPR:
            return "GDPR";
        case GameKey::BackMenu:
            return "BackMenu";
    }
    // Reached only by a value outside the enum, such as a cast integer. The switch has no default,
    // so compilers can warn when a new key lacks a name.
    return "?";
}

const char* KeyStateName(KeyState state) {
    switch (state) {
        case KeyState::None:
            return "None";
        case KeyState::Press:
            return "Press";
        case KeyState::Hold:
            return "Hold";
        case KeyState::Release:
            return "Release";
    }
    return "?";
}

std::optional<GameKey> GameKeyFromName(std::string_view name) {
    // Searches by GameKeyName, so each spelling lives in one place. Case matters: "jump" finds
    // nothing.
    for (GameKey key : kAllGameKeys)
        if (name == GameKeyName(key)) return key;
    return std::nullopt;
}

}  // namespace Tandemtrek
