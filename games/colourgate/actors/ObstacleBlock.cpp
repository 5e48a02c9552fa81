#include "games/colourgate/actors/ObstacleBlock.h"

#include "engine/physics2d/Collider2D.h"

namespace Lumora::Modules::Orbshift {

void ObstacleBlock::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag(touchTargetTag)) return;
    other->gameObject()->SendMessage("Die", transform());
}

}  // namespace Lumora::Modules::Orbshift
