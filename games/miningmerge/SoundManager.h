#pragma once
// SoundManager: plays the game's named sounds and random clips of its brick sets, only while the
// sound setting is exactly 1. It lives on an object kept across scene loads.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/miningmerge/SoundBricks.h"
#include "games/miningmerge/Sounds.h"

namespace Digfuse {

class SoundManager : public engine::Component {
  public:
    // The living sound manager; none once its object is destroyed.
    static SoundManager* instance;

    std::vector<Sounds> sounds;
    std::vector<SoundBricks> soundBricks;

    void OnCreate() override;
    void OnDestroyed() override;

    // The first entry named exactly `name`; nothing when there is none.
    void Play(const std::string& name);
    // A random clip of the first brick set named `name`; a set without clips plays nothing.
    void PlayBricksSound(const std::string& name);

  private:
    static bool SoundOn();
};

}  // namespace Digfuse
