#pragma once
// The key bindings: which keyboard key drives which game key. Read from a JSON resource whose one
// object maps game key names to key names ({"Jump": "Space"}); a game key left out has no key.
#include <map>
#include <memory>
#include <string_view>

#include "engine/input/Input.h"
#include "games/platformer/keys/GameKey.h"

namespace Tandemtrek {

using GameKeyCodeDict = std::map<GameKey, engine::KeyCode>;

class SO_GameKeyCodes {
  public:
    static constexpr const char* kResource = "tandemtrek/game_key_codes";

    GameKeyCodeDict Pairs;

    // The bound key, or KeyCode::None.
    engine::KeyCode KeyFor(GameKey key) const;

    // Reads bindings from `resource`. A missing or unreadable resource logs an error and gives no
    // bindings; an unknown game key or key name logs a warning and is skipped.
    static std::shared_ptr<SO_GameKeyCodes> Load(std::string_view resource = kResource);
    // The same from a text already in hand; `source` names it in log lines.
    static std::shared_ptr<SO_GameKeyCodes> Parse(std::string_view text, std::string_view source);
};

}  // namespace Tandemtrek
