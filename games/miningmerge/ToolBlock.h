#pragma once
// ToolBlock: a wall cell with a spare shovel inside, a half-size copy of one of the player's living
// diggers made on its first frame. Breaking the block frees it: it falls and digs on its own, not
// counted on the player's side.
#include "engine/core/Engine.h"

namespace Digfuse {

class Players;

class ToolBlock : public engine::Component {
  public:
    static constexpr float kSpareScale = 0.5f;

    engine::Template ToolSpawn;
    engine::Ref<engine::SceneObject> NewTool;
    engine::Ref<Players> players;

    void OnStart() override;
    void Relese();
};

}  // namespace Digfuse
