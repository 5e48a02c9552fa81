#pragma once
// The hoop game's sound manager: the shared manager with this scene's sound list.
#include "framework/KVXSoundManagement.h"

namespace Hoopglide {

class HGAudioManager : public KVXSoundManagement {
  public:
    std::string TypeName() const override { return "HGAudioManager"; }
};

}  // namespace Hoopglide
