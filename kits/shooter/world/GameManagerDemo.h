#pragma once
// The test range's restart: T loads the scene again.
#include "engine/core/Component.h"

namespace MossgateFPS {

class GameManagerDemo : public engine::Component {
  public:
    void OnFrame() override;
    std::string TypeName() const override { return "GameManagerDemo"; }
};

}  // namespace MossgateFPS
