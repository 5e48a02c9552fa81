#pragma once
// Marks an object as one of the game's screen panels; it carries no behaviour.
#include "engine/core/Engine.h"

class NLPanel : public engine::Component {
  public:
    std::string TypeName() const override { return "NLPanel"; }
};
