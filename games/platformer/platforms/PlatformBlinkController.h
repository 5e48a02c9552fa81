#pragma once
// A platform that blinks: shown for `appearTime`, hidden for `intervalTime`, after `startDelay`.
#include <string>

#include "engine/physics2d/BoxCollider2D.h"
#include "games/platformer/carry/PlatformGenerator.h"

namespace Tandemtrek {

class PlatformBlinkController : public engine::Component {
  public:
    float intervalTime = 1.5f;
    float appearTime = 2.0f;
    float startDelay = 0.0f;
    engine::Ref<PlatformGenerator> platformGenerator;
    engine::Ref<engine::BoxCollider2D> thisCollider;
    float currentDelay = 0.0f;
    bool isShow = true;

    void TogglePlatform();

    void OnCreate() override;
    void OnFrame() override;

    std::string TypeName() const override { return "PlatformBlinkController"; }
};

}  // namespace Tandemtrek
