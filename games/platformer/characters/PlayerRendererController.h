#pragma once
// A character's colour, drawing order and facing.
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/SO_ColorList.h"

namespace Tandemtrek {

class PlayerRendererController : public engine::Component {
  public:
    engine::Ref<Player> ThisPlayer;
    std::shared_ptr<SO_ColorList> playerColors;
    // The character's skeletal art, mirrored to face left.
    engine::Ref<engine::Transform> bird;

    // Colour `index` of the list (white, with a warning, past its end) and sorting order index + 11.
    void InitRenderer(int index);
    // Mirrors the art; 1 when it now faces right, -1 when left.
    int FlipPlayer();

    std::string TypeName() const override { return "PlayerRendererController"; }
};

}  // namespace Tandemtrek
