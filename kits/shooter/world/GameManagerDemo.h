#pragma once
// The test range's restart: T loads the scene again. The kit's player rig goes along as it is, or,
// when the player is dead, is replaced by a new one, as the load key does.
#include "engine/core/Component.h"

namespace MossgateFPS {

class GameManagerDemo : public engine::Component {
  public:
    void OnFrame() override;
    std::string TypeName() const override { return "GameManagerDemo"; }
};

}  // namespace MossgateFPS
