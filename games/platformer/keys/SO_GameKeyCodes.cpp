/*
 * Loads the key bindings from JSON and looks them up. Load fetches the text and Parse turns it
 * into pairs, dropping bad entries one by one so that the good ones still work. Both return an
 * object even on failure, an empty one, so callers need no null check.
 */
#include "games/platformer/keys/SO_GameKeyCodes.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Tandemtrek {

engine::KeyCode SO_GameKeyCodes::KeyFor(GameKey key) const {
    const auto found = Pairs.find(key);
    return found != Pairs.end() ? found->second : engine::KeyCode::None;
}

std::shared_ptr<SO_GameKeyCodes> SO_GameKeyCodes::Load(std::string_view resource) {
    const std::optional<std::string> text = engine::Resources::LoadText(resource);
    if (!text) {
        engine::Log::Error("Key bindings \"" + std::string(resource) +
                           "\" are missing; the keyboard drives no game key");
        return std::make_shared<SO_GameKeyCodes>();
    }
    return Parse(*text, resource);
}

std::shared_ptr<SO_GameKeyCodes> SO_GameKeyCodes::Parse(std::string_view text, std::string_view source) {
    auto codes = std::make_shared<SO_GameKeyCodes>();
    const std::string name(source);
    // The false argument turns exceptions off; broken JSON comes back as a discarded value, tested
    // next.
    const nlohmann::json record = nlohmann::json::parse(text, nullptr, false);
    if (record.is_discarded() || !record.is_object()) {
        engine::Log::Error("Key bindings \"" + name +
                           "\" are not a JSON object; the keyboard drives no game key");
        return codes;
    }
    for (const auto& [keyName, value] : record.items()) {
        const std::optional<GameKey> key = GameKeyFromName(keyName);
        if (!key) {
            engine::Log::Warning("Key bindings \"" + name + "\": unknown game key \"" + keyName +
                                 "\" skipped");
            continue;
        }
        // The type is checked first because get<std::string>() throws on a value such as 5.
        const std::optional<engine::KeyCode> code =
            value.is_string() ? engine::KeyCodeFromName(value.get<std::string>()) : std::nullopt;
        // A key spelled as None is refused like an unknown one, so no None entry is stored here.
        if (!code || *code == engine::KeyCode::None) {
            engine::Log::Warning("Key bindings \"" + name + "\": " + keyName +
                                 " names no known key; it stays unbound");
            continue;
        }
        // Nothing stops two game keys from sharing one keyboard key. From {"Jump": "Space", "Fly":
        // "F"} only the Jump pair is kept.
        codes->Pairs[*key] = *code;
    }
    return codes;
}

}  // namespace Tandemtrek
