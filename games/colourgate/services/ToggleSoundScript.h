#pragma once
// The sound button: one stored setting ("SoundVolume", 1 on and 0 off) sets the volume of the
// scene's sound object, which plays the music and every effect. The button shows half faded while
// the sound is off.
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class ToggleSoundScript : public engine::Component {
  public:
    std::string soundObjectTag = "GameController";
    engine::Ref<engine::SceneObject> soundObject;
    std::string playerPref = "SoundVolume";
    // 1 on, 0 off.
    float currentState = 1;

    void OnCreate() override;
    void ToggleSound();
    void StartSound();
    std::string TypeName() const override { return "ToggleSoundScript"; }

  private:
    void Apply();
    void FindSoundObject();
};

}  // namespace Lumora::Modules::Orbshift
