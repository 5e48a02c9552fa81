#pragma once
// The platformer's eight abstract controls and the state each is in during a frame.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Tandemtrek {

enum class GameKey : std::int32_t {
    Left = 0,
    Right = 1,
    Jump = 2,
    Swap = 3,
    Pause = 4,
    Skip = 5,
    GDPR = 6,
    BackMenu = 7,
};

enum class KeyState : std::int32_t {
    None = 0,
    // Went down during this frame.
    Press = 1,
    // Down since an earlier frame.
    Hold = 2,
    // Went up during this frame.
    Release = 3,
};

inline constexpr std::array<GameKey, 8> kAllGameKeys = {GameKey::Left, GameKey::Right,   GameKey::Jump,
                                                        GameKey::Swap, GameKey::Pause,   GameKey::Skip,
                                                        GameKey::GDPR, GameKey::BackMenu};

const char* GameKeyName(GameKey key);
const char* KeyStateName(KeyState state);
// The game key spelled exactly as its enum name ("Left", "BackMenu").
std::optional<GameKey> GameKeyFromName(std::string_view name);

}  // namespace Tandemtrek
