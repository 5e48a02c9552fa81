/*
 * The manager is looked up on every call instead of being cached, and a missing one costs only the
 * sound.
 */
#include "games/arcade/nightpilfer/NLAudioManager.h"

#include <string>

namespace Nightpilfer {

void PlaySound(std::string_view key) {
    KVXSoundManagement* sounds = KVXSoundManagement::instance();
    if (sounds == nullptr) {
        engine::Log::Warning("Nightpilfer: no sound manager to play " + std::string(key));
        return;
    }
    sounds->Play(key);
}

}  // namespace Nightpilfer
