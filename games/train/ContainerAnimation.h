#pragma once
// The intro's panel: at 18 s the "ComePanel" animation plays; SKIP starts the round at once.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class Animator;
class SceneObject;
}  // namespace engine

namespace Rumbleton {

class ContainerAnimation : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> GamePlay;
    engine::Ref<engine::Animator> UI;
    float panelSeconds = 18.0f;

    void SkipThis();

    void OnStart() override;

  private:
    engine::Routine ComePanel();
};

}  // namespace Rumbleton
