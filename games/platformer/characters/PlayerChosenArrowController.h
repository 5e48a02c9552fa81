/*
 * Holds the marker object that Player shows when control starts and hides when it stops; Player
 * also fills in ThisPlayer as it wakes.
 */
#pragma once
// The marker over the controlled character.
#include <string>

#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"

namespace Tandemtrek {

class PlayerChosenArrowController : public engine::Component {
  public:
    engine::Ref<Player> ThisPlayer;
    engine::Ref<engine::SceneObject> arrow;

    void ShowArrow();
    void HideArrow();

    std::string TypeName() const override { return "PlayerChosenArrowController"; }
};

}  // namespace Tandemtrek
