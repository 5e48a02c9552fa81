#pragma once
// A gate piece of one colour: a ball passes it only while the first ball has that colour.
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class GameController;

class Block : public engine::Component {
  public:
    int colorIndex = 0;
    engine::Ref<engine::Transform> thisTransform;
    std::string touchTargetTag = "Player";

    void OnStart() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;
    // Tints the piece with its colour of the round.
    void ApplyColor();

    std::string TypeName() const override { return "Block"; }
};

}  // namespace Lumora::Modules::Orbshift
