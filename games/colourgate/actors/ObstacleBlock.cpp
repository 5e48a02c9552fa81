/*
 * Sends "Die" to the object of a tagged collider that enters, with no look at the ball's colour.
 */
#include "games/colourgate/actors/ObstacleBlock.h"

#include "engine/physics2d/Collider2D.h"

namespace Lumora::Modules::Orbshift {

void ObstacleBlock::OnOverlapBegin2D(engine::Collider2D* other) {
    if (!other || !other->CompareTag(touchTargetTag)) return;
    other->sceneObject()->SendNamed("Die", transform());
}

}  // namespace Lumora::Modules::Orbshift
