/*
 * Tints a gate piece with its entry in the round's colour list. When a tagged collider enters, the
 * piece compares its own index with the first ball's and sends "Die" to the collider's object if
 * they differ.
 */
#include "games/colourgate/actors/Block.h"

#include "engine/physics2d/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void Block::OnStart() {
    thisTransform = transform();
    ApplyColor();
}

void Block::ApplyColor() {
    GameController* controller = GameController::Instance();
    // An index outside the list leaves the picture's colour as it was, for instance 4 with four
    // colours.
    if (!controller || colorIndex < 0 || colorIndex >= static_cast<int>(controller->colorList.size())) return;
    if (auto* picture = GetComponent<SpriteRenderer>())
        picture->color = controller->colorList[static_cast<std::size_t>(colorIndex)];
}

void Block::OnOverlapBegin2D(Collider2D* other) {
    if (!other || !other->CompareTag(touchTargetTag)) return;
    PlayerController* ball = PlayerController::Instance();
    if (!ball || ball->colorIndex == colorIndex) return;
    other->sceneObject()->SendNamed("Die", transform());
}

}  // namespace Lumora::Modules::Orbshift
