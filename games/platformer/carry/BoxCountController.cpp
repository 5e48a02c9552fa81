/*
 * Weighs the characters' push against the box's number each frame and locks or frees the box
 * accordingly. OnFrame sums the push, CheckIfCanMove turns it into body locks and mass, and
 * ShareForceToOtherBox passes the same signed force to boxes on the far side, which repeat both
 * steps. The isReceivedForce flag ties these together across boxes. The airborne check runs last,
 * so it overrides a count of 0.
 */
#include "games/platformer/carry/BoxCountController.h"

#include <cstdlib>

#include "games/platformer/carry/CarryController.h"
#include "games/platformer/physics/GravityController.h"

namespace Tandemtrek {

void BoxCountController::OnCreate() {
    ObjectWithCount::OnCreate();
    thisRigidbody = GetComponent<engine::Body2D>();
    gravityController = GetComponent<GravityController>();
    carryController = GetComponent<CarryController>();
    if (const engine::BoxCollider2D* collider = thisCollider.get()) originalWidth = collider->size().x;
}

bool BoxCountController::IsGrounded() const {
    const GravityController* gravity = gravityController.get();
    return gravity != nullptr && gravity->IsGrounded();
}

// A ratio of 0 or less would leave no collider and one above 1 would widen it, so both fall back
// to 1, logged once per box.
float BoxCountController::NarrowingRatio() {
    const GravityController* gravity = gravityController.get();
    const float ratio = gravity != nullptr ? gravity->groundCheckWidthRatio : 1.0f;
    if (ratio > 0.0f && ratio <= 1.0f) return ratio;
    if (!ratioWarned) {
        ratioWarned = true;
        engine::Log::Warning("BoxCountController: " + sceneObject()->name + " has a width ratio of " +
                             std::to_string(ratio) + "; it is not narrowed");
    }
    return 1.0f;
}

// A positive sum pushes right, and ShareForceToOtherBox picks its side by that sign. Forces of 2
// at the left and 1 at the right give 1; equal pushes cancel.
std::int32_t BoxCountController::GetForceFromPlayer() {
    std::int32_t sum = 0;
    for (const ForceInfo& info : CurrentForceInfos) {
        const WeightController* other = info.Controller.get();
        if (other == nullptr || !other->isPlayer) continue;
        if (info.Direction == Direction::Left) sum += info.Force;
        if (info.Direction == Direction::Right) sum -= info.Force;
    }
    return sum;
}

void BoxCountController::OnFrame() {
    ObjectWithCount::OnFrame();
    // Uses up the flag and skips the box's own sum: mid-row no character touches the box, so that
    // sum would be 0 and undo what the neighbour handed on.
    if (isReceivedForce) {
        isReceivedForce = false;
    } else {
        const std::int32_t force = GetForceFromPlayer();
        CurrentTotalForce = force;
        CheckIfCanMove(force);
        ShareForceToOtherBox(force);
    }
    engine::BoxCollider2D* collider = thisCollider.get();
    if (!IsGrounded()) {
        EnableHorizontalMovement(false);
        if (!isShrink) {
            if (const engine::Body2D* body = thisRigidbody.get();
                body != nullptr && body->velocity().y < 1.0f)
                StopMovementX();
            if (collider != nullptr) {
                // Read again here because BoxGenerator may have resized the collider since
                // OnCreate. isShrink limits this to once per fall; otherwise a width of 2 at ratio
                // 0.9 would become 1.8, then 1.62.
                originalWidth = collider->size().x;
                collider->SetSize(engine::Vector2(originalWidth * NarrowingRatio(), collider->size().y));
            }
            isShrink = true;
        }
    } else if (isShrink) {
        StopMovementX();
        if (collider != nullptr) collider->SetSize(engine::Vector2(originalWidth, collider->size().y));
        isShrink = false;
    }
}

void BoxCountController::CheckIfCanMove(std::int32_t totalForce) {
    // Direction does not matter here: a box of 3 pushed with -2 shows 1 and stays held, while -3
    // or -4 gives 0 and frees it.
    RemainingCount = std::max<std::int32_t>(TotalCount - std::abs(totalForce), 0);
    ChangeBoxNumber(RemainingCount);
    if (RemainingCount == 0) {
        EnableHorizontalMovement(true);
        return;
    }
    EnableHorizontalMovement(false);
    if (IsGrounded()) StopMovementX();
}

void BoxCountController::ShareForceToOtherBox(std::int32_t totalForce) {
    if (totalForce == 0) return;
    const Direction side = totalForce > 0 ? Direction::Right : Direction::Left;
    // A copy, because the nested calls could change CurrentForceInfos and invalidate the loop.
    const std::vector<ForceInfo> infos = CurrentForceInfos;
    for (const ForceInfo& info : infos) {
        if (info.Direction != side) continue;
        WeightController* other = info.Controller.get();
        if (other == nullptr || !other->isBox || other == this) continue;
        if (auto* box = dynamic_cast<BoxCountController*>(other))
            box->ReceiveForceFromOtherBoxAndShare(totalForce);
    }
}

void BoxCountController::ReceiveForceFromOtherBoxAndShare(std::int32_t totalForce) {
    // Once a frame: a row is walked in one direction only, and a loop of touching boxes stops here.
    if (isReceivedForce) return;
    isReceivedForce = true;
    for (const ForceInfo& info : CurrentForceInfos) {
        const WeightController* other = info.Controller.get();
        if (other != nullptr && other->isPlayer) return;
    }
    CurrentTotalForce = totalForce;
    CheckIfCanMove(totalForce);
    ShareForceToOtherBox(totalForce);
}

void BoxCountController::StopMovementX() {
    if (engine::Body2D* body = thisRigidbody.get())
        body->SetVelocity(engine::Vector2(0.0f, body->velocity().y));
}

void BoxCountController::EnableHorizontalMovement(bool isEnable) {
    if (CarryController* carry = carryController.get()) carry->EnablePlayerBlock(!isEnable);
    // A held box is not pushed along by the boxes pressing on it either, between frame steps: it
    // keeps its place sideways and is heavy enough for the solver to stop the boxes against it.
    engine::Body2D* body = thisRigidbody.get();
    if (body == nullptr) return;
    const engine::BodyLocks2D locks =
        isEnable ? engine::BodyLocks2D::FreezeRotation
                 : engine::BodyLocks2D::FreezeRotation | engine::BodyLocks2D::FreezePositionX;
    if (body->constraints() == locks) return;
    // Taken once, before the first change of mass: 2 becomes 2000 when held and 2 again when
    // freed.
    if (freeMass <= 0.0f) freeMass = body->mass();
    body->SetConstraints(locks);
    body->SetMass(isEnable ? freeMass : freeMass * kHeldMassFactor);
}

}  // namespace Tandemtrek
