#pragma once
// The in-play panel's two buttons: home, and a plain reload of the game's scene.
#include "engine/core/Engine.h"
#include "engine/ui/Button.h"

namespace Polewalker {

class PWPlayingPanel : public engine::Component {
  public:
    engine::Ref<engine::Button> HomeButton;
    engine::Ref<engine::Button> RePlayButton;

    void OnStart() override;

    // Removes the game's kept objects and loads the hub.
    void HomeMainScene();
    // Reloads the game's scene; the start flag stays as it is.
    void RePlayPresent();

    std::string TypeName() const override { return "PWPlayingPanel"; }
};

// Destroys the objects the game keeps across its reloads (the state and the sound manager).
void DestroyKeptObjects();

}  // namespace Polewalker
