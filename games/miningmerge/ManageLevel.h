#pragma once
// ManageLevel: hands the level's own units, placed in the scene, to the enemy side on its first frame.
#include <vector>

#include "engine/core/Engine.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"

namespace Digfuse {

class Enemies;

class ManageLevel : public engine::Component {
  public:
    std::vector<engine::Ref<Monster>> list_monster;
    std::vector<engine::Ref<Warrior>> list_warrior;
    engine::Ref<Enemies> enemies_script;

    void OnCreate() override;
    void OnStart() override;
};

}  // namespace Digfuse
