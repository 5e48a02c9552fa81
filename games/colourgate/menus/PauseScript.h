#pragma once
// Stops game time (on the first frame when asked) and gives it back.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class PauseScript : public engine::Component {
  public:
    float prevTimeScale = 1;
    bool pauseOnStart = true;

    void OnStart() override;
    void Pause();
    void Resume();
    std::string TypeName() const override { return "PauseScript"; }
};

}  // namespace Lumora::Modules::Orbshift
