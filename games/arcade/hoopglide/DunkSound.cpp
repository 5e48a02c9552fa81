/*
 * Forwards a sound key to the current sound manager, or warns and returns, so callers need no null
 * check.
 */
#include "games/arcade/hoopglide/DunkSound.h"

#include <string>

#include "framework/KVXSoundManagement.h"

namespace Hoopglide {

void PlayDunkSound(std::string_view key) {
    KVXSoundManagement* sounds = KVXSoundManagement::instance();
    if (sounds == nullptr) {
        engine::Log::Warning("Hoopglide: no sound manager; \"" + std::string(key) + "\" is not played");
        return;
    }
    sounds->Play(key);
}

}  // namespace Hoopglide
