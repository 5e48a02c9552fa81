#include "games/miningmerge/Block.h"

namespace Digfuse {

void Block::SetHealth(float health) {
    Health = health;
    NowHealth = health;
    Damage = health * 0.5f;
}

}  // namespace Digfuse
