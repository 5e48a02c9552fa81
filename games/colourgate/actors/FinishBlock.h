#pragma once
// The line at the end of a level: touching it finishes the round.
#include <string>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class FinishBlock : public engine::Component {
  public:
    std::string touchTargetTag = "Player";

    void OnOverlapBegin2D(engine::Collider2D* other) override;
    std::string TypeName() const override { return "FinishBlock"; }
};

}  // namespace Lumora::Modules::Orbshift
