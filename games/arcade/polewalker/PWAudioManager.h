#pragma once
// The game's own sound manager: the shared manager with this scene's sound list.
#include "framework/KVXSoundManagement.h"

class PWAudioManager : public KVXSoundManagement {
  public:
    std::string TypeName() const override { return "PWAudioManager"; }
};
