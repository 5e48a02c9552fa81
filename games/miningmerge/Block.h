#pragma once
// Block: one cell of the dig wall, added by the wall's builder. It holds the cell's strength, the
// damage it deals a shovel per contact, its crack overlay and the brick set its break plays.
#include <string>

#include "engine/core/Engine.h"
#include "games/miningmerge/CrackEffect.h"

namespace Digfuse {

class Block : public engine::Component {
  public:
    float Health = 0.0f;
    float NowHealth = 0.0f;
    float Damage = 0.0f;
    float CrackValue = 1.0f;
    bool IsToolBlock = false;
    engine::Ref<CrackEffect> crackEffect;
    // Empty: the break plays no brick set.
    std::string BlockSound;

    // Sets the full and remaining health and the damage dealt (half the health).
    void SetHealth(float health);
};

}  // namespace Digfuse
