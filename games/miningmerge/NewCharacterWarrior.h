#pragma once
// NewCharacterWarrior: the panel that shows a newly unlocked warrior.
#include <vector>

#include "engine/core/Engine.h"

namespace Digfuse {

class NewCharacterWarrior : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> list_warriors;

    // Shows the entry at (unlock counter - 2) when there is one.
    void show_unlock_warrior();
};

}  // namespace Digfuse
