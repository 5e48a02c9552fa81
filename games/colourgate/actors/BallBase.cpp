/*
 * Common behaviour of the balls: colour, death effect, jump sound and the drift to the centre in
 * split mode. The colour is an index into the game controller's list, and next, random and partner
 * changes end in SetColor. FindParts has to run before the drift can work, since it fills the
 * body. Several actions are also registered by name.
 */
#include "games/colourgate/actors/BallBase.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Body2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/colourgate/course/GameController.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

BallBase::BallBase() {
    RegisterMethod("ChangeColor", [this] { NextColor(); });
    RegisterMethod("NextColor", [this] { NextColor(); });
    RegisterMethod<std::vector<int>>("RandomColor", [this](std::vector<int> list) { RandomColor(list); });
    RegisterMethod("BallExplode", [this] { BallExplode(); });
}

GameController* BallBase::Controller() { return GameController::Instance(); }

void BallBase::FindParts() {
    thisTransform = transform();
    rigidBody = GetComponent<Body2D>();
    if (Camera* main = Camera::main()) cameraObject = main->transform();
    // A source that is already set wins; the tag is searched just as a fallback.
    if (!soundSource && !soundSourceTag.empty()) soundSource = SceneObject::FindWithTag(soundSourceTag);
}

void BallBase::SetColor(int index) {
    colorIndex = index;
    GameController* controller = Controller();
    // The index is stored before these checks, so without a controller or a matching list entry
    // the number changes but the paint does not.
    if (!controller || index < 0 || index >= static_cast<int>(controller->colorList.size())) return;
    if (coloredObject) coloredObject->color = controller->colorList[static_cast<std::size_t>(index)];
}

// Wraps at the end: with four colours, 3 is followed by 0.
void BallBase::NextColor() {
    GameController* controller = Controller();
    const int count = controller ? static_cast<int>(controller->colorList.size()) : 0;
    SetColor(colorIndex + 1 >= count ? 0 : colorIndex + 1);
}

void BallBase::RandomColor(const std::vector<int>& list) {
    if (list.empty()) return;
    const int size = static_cast<int>(list.size());
    int position = Random::Range(0, size);
    // Avoids repeating the current colour by stepping to the next entry. With {2, 5, 7}, colour 5
    // and draw 1, the result is 7. A one-entry list can still repeat.
    if (list[static_cast<std::size_t>(position)] == colorIndex) position = position + 1 >= size ? 0 : position + 1;
    SetColor(list[static_cast<std::size_t>(position)]);
    GameController* controller = Controller();
    if (!controller || controller->gameMode != GameMode::SplitMode) return;
    BallBase* other = Partner();
    // Calling SetColor, not RandomColor, keeps the partner from passing a change back.
    if (other && other->colorIndex != colorIndex) other->SetColor(colorIndex);
}

void BallBase::CreateDeathEffect() {
    if (deathEffect) Instantiate(deathEffect, transform()->position(), transform()->rotation());
}

void BallBase::Die2() {
    CreateDeathEffect();
    Destroy(sceneObject());
}

void BallBase::BallExplode() { CreateDeathEffect(); }

void BallBase::PlayJumpSound() {
    if (!soundSource || !soundJump) return;
    if (auto* source = soundSource->GetComponent<AudioSource>()) source->PlayOneShot(soundJump);
}

// Multiplying by `side` lets one test serve both halves: with side -1, a ball at x = -2 gives 2
// and still counts as outside.
void BallBase::FollowSplit(float side) {
    if (!rigidBody) return;
    const Vector3 position = transform()->position();
    const float x = position.x * side;
    if (x > 0) {
        // While outside, the ball gains sideways speed with time, and its vertical speed is held
        // at zero.
        rigidBody->SetVelocity(Vector2(rigidBody->velocity().x + velocityX * Time::deltaTime(), 0));
        isJumping = false;
        return;
    }
    if (isJumping || x > 0.11f) return;
    // At or past the centre the ball stops and snaps to x = 0, which removes any overshoot.
    rigidBody->SetVelocity(Vector2::zero);
    transform()->SetPosition(Vector3(0, position.y, position.z));
}

}  // namespace Lumora::Modules::Orbshift
