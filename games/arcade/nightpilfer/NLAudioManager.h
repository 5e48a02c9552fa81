#pragma once
// The column game's sound manager: the framework's manager with this game's list of sounds. Its
// object is kept across loads until the way home destroys it.
#include <string_view>

#include "framework/KVXSoundManagement.h"

namespace Nightpilfer {

class NLAudioManager : public KVXSoundManagement {
  public:
    std::string TypeName() const override { return "NLAudioManager"; }
};

// Plays `key` on the serving sound manager; without one it logs and plays nothing.
void PlaySound(std::string_view key);

}  // namespace Nightpilfer
