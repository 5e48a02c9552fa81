#pragma once
// The train game's loading scene: after 3 s a rewarded ad is offered, and on either answer the
// scene held in "Scene" loads (0 when the key is missing; the menu when it names no scene).
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Slider;
}

namespace Rumbleton {

class LoadingScreen : public engine::Component {
  public:
    static constexpr const char* kSceneKey = "Scene";
    float waitSeconds = 3.0f;
    int CurrentScene = 0;
    // Fills over the wait.
    engine::Ref<engine::Slider> bar;

    void OnStart() override;
    void OnFrame() override;

  private:
    engine::Routine ShowAdThenLoad();
    void LoadChosen();
    float elapsed_ = 0.0f;
};

}  // namespace Rumbleton
