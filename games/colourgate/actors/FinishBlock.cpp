#include "games/colourgate/actors/FinishBlock.h"

#include "engine/physics2d/Collider2D.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void FinishBlock::OnTriggerEnter2D(Collider2D* other) {
    if (!other || !other->CompareTag(touchTargetTag)) return;
    GameController* controller = GameController::Instance();
    if (!controller || controller->gameState != GameState::Running) return;
    controller->gameState = GameState::Finished;
    controller->gameObject()->SendMessage("Finish", 0.5f);
    if (GameObject* ball = GameObject::FindWithTag(touchTargetTag)) ball->SendMessage("BallExplode");
}

}  // namespace Lumora::Modules::Orbshift
