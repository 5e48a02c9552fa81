#pragma once
// The pipes game's sound manager: the framework's, with this game's sound list from its scene.
#include "framework/KVXSoundManagement.h"

namespace Wingtap {

class WTAudioManager : public KVXSoundManagement {
  public:
    std::string TypeName() const override { return "WTAudioManager"; }
};

}  // namespace Wingtap
