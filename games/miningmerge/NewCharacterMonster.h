#pragma once
// NewCharacterMonster: the panel that shows a newly unlocked monster.
#include <vector>

#include "engine/core/Engine.h"

namespace Digfuse {

class NewCharacterMonster : public engine::Component {
  public:
    std::vector<engine::Ref<engine::SceneObject>> list_monsters;

    // Shows the entry at (unlock counter - 2) when there is one.
    void show_unlock_monster();
};

}  // namespace Digfuse
