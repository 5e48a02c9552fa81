/*
 * Moves an object along a straight line by time. OnStart fixes the two end points, StartMove
 * records the start, target, duration and delay, and UpdateMove advances the move in each physics
 * step until it arrives. Derived classes choose when to start a move and read isMoving to see
 * whether one is pending or running.
 */
#include "games/platformer/platforms/SelfMovableObject.h"

#include <algorithm>

#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {

void SelfMovableObject::OnStart() {
    // Both points are copies, so moving the destination object later doesn't shift the path.
    pos1 = transform()->position();
    const engine::Transform* destination = Destination.get();
    if (destination == nullptr)
        engine::Log::Warning("SelfMovableObject: " + sceneObject()->name +
                             " has no destination; it stays where it is");
    pos2 = destination != nullptr ? destination->position() : pos1;
    currentDestination = pos2;
}

bool SelfMovableObject::IsAt(const engine::Vector3& point) const {
    return engine::Vector3::Distance(transform()->position(), point) <= kArrivalTolerance;
}

void SelfMovableObject::StartMoveToStart(float moveSpeed, float delay, std::function<void()> onFinish) {
    StartMove(pos1, moveSpeed, delay, std::move(onFinish));
}

void SelfMovableObject::StartMoveToDestination(float moveSpeed, float delay, std::function<void()> onFinish) {
    StartMove(pos2, moveSpeed, delay, std::move(onFinish));
}

void SelfMovableObject::StartMove(engine::Vector3 end, float moveSpeed, float delay,
                                  std::function<void()> onFinish) {
    if (moveSpeed <= 0.0f) moveSpeed = speed;
    // The start is the present position, so a move can be replaced halfway without a jump.
    currentStart = transform()->position();
    currentDestination = end;
    currentTime = 0.0f;
    const float distance = engine::Vector3::Distance(currentStart, end);
    if (moveSpeed <= 0.0f) {
        engine::Log::Error("SelfMovableObject: " + sceneObject()->name +
                           " has no speed above 0; the move ends at its target at once");
        totalTime = 0.0f;
    } else {
        // Duration follows the distance: 6 units at speed 2 take 3 seconds.
        totalTime = distance / moveSpeed;
    }
    currentDelay = std::max(delay, minimumDelay);
    // A new move replaces the finish action of an interrupted one, which then never runs.
    onFinishMoving = std::move(onFinish);
    // Set before the delay has passed, so waiting counts as moving.
    isMoving = true;
    PlaySound("Activate");
}

void SelfMovableObject::OnPhysicsStep() {
    UpdateMove();
}

void SelfMovableObject::UpdateMove() {
    if (!isMoving) return;
    // The step that uses up the delay doesn't move the object; travel begins with the next one.
    if (currentDelay > 0.0f) {
        currentDelay -= engine::Time::fixedDeltaTime();
        return;
    }
    currentTime += engine::Time::fixedDeltaTime();
    // A zero duration, from a zero distance or no usable speed, goes straight to t = 1 and avoids
    // dividing by zero.
    const float t = totalTime > 0.0f ? std::clamp(currentTime / totalTime, 0.0f, 1.0f) : 1.0f;
    const bool arrived =
        t >= 1.0f || engine::Vector3::Distance(engine::Vector3::Lerp(currentStart, currentDestination, t),
                                               currentDestination) <= kArrivalTolerance;
    // On arrival the target itself is written, so rounding can't leave the object slightly off.
    transform()->SetPosition(arrived ? currentDestination
                                     : currentStart + (currentDestination - currentStart) * t);
    if (!arrived) return;
    isMoving = false;
    // The action is taken out and cleared before the call, because it may start another move whose
    // own finish action must survive.
    std::function<void()> finish = std::move(onFinishMoving);
    onFinishMoving = nullptr;
    if (finish) finish();
}

}  // namespace Tandemtrek
