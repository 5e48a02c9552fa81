#pragma once
// Carries across reloads of the game's scene whether the next load starts the run at once. Kept
// across scene loads; a second copy removes its own object.
#include "engine/core/Engine.h"

namespace Polewalker {

class StateManager : public engine::Component {
  public:
    // The kept instance, or null.
    static StateManager* instance();

    // A load of the game's scene starts the run at once, without the start panel.
    bool hasSceneStarted = false;

    void OnCreate() override;

    std::string TypeName() const override { return "StateManager"; }

  private:
    static inline engine::Ref<StateManager> instance_;
};

// The flag of the kept instance; false while there is none.
bool SceneStarted();
// Sets the flag on the kept instance; logs when there is none.
void SetSceneStarted(bool value);

}  // namespace Polewalker
