/*
 * Takes one heart when a collider whose object has a Player begins to overlap; only that first
 * touch counts, so standing inside costs nothing more here.
 */
#include "games/platformer/stage/Trap.h"

#include "engine/physics2d/Collider2D.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/hearts/PlayerHeart.h"

namespace Tandemtrek {

void Trap::OnOverlapBegin2D(engine::Collider2D* other) {
    if (other == nullptr || other->GetComponent<Player>() == nullptr) return;
    PlayerHeart* hearts = PlayerHeart::Instance();
    if (hearts == nullptr) {
        engine::Log::Warning("Trap: no PlayerHeart in the scene; no heart is taken");
        return;
    }
    hearts->TakeDamage(1);
}

}  // namespace Tandemtrek
