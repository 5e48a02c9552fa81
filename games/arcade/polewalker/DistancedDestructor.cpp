#include "games/arcade/polewalker/DistancedDestructor.h"

using namespace engine;

namespace Polewalker {

void DistancedDestructor::Update() {
    if (!player) player = GameObject::Find("Player");
    if (!player) return;
    if (player->transform()->position().x - transform()->position().x > 15.0f) Destroy(gameObject());
}

}  // namespace Polewalker
