/*
 * Ends a running round when a tagged collider enters, by way of the controller's "Finish" and the
 * ball's "BallExplode".
 */
#include "games/colourgate/actors/FinishBlock.h"

#include "engine/physics2d/Collider2D.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void FinishBlock::OnOverlapBegin2D(Collider2D* other) {
    if (!other || !other->CompareTag(touchTargetTag)) return;
    GameController* controller = GameController::Instance();
    if (!controller || controller->gameState != GameState::Running) return;
    // The test above fails once this is set, so a second touch cannot send "Finish" again.
    controller->gameState = GameState::Finished;
    controller->sceneObject()->SendNamed("Finish", 0.5f);
    if (SceneObject* ball = SceneObject::FindWithTag(touchTargetTag)) ball->SendNamed("BallExplode");
}

}  // namespace Lumora::Modules::Orbshift
