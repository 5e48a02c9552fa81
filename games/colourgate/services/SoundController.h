#pragma once
// Plays one clip once on the scene's sound object when its own object starts, after a delay.
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {
class AudioClip;
}

namespace Lumora::Modules::Orbshift {

class SoundController : public engine::Component {
  public:
    std::shared_ptr<engine::AudioClip> sound;
    bool playOnStart = true;
    // Seconds of scaled time before the clip plays.
    float playDelay = 0;
    std::string soundSourceTag = "GameController";

    void OnStart() override;
    std::string TypeName() const override { return "SoundController"; }

  private:
    engine::Routine PlayAfterDelay();
    void PlaySound();
};

}  // namespace Lumora::Modules::Orbshift
