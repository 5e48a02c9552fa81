#pragma once
// The marker over the controlled character.
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class Player;

class PlayerChosenArrowController : public engine::Component {
  public:
    engine::Ref<Player> ThisPlayer;
    engine::Ref<engine::SceneObject> arrow;

    void ShowArrow();
    void HideArrow();

    std::string TypeName() const override { return "PlayerChosenArrowController"; }
};

}  // namespace Tandemtrek
