/*
 * Turns and moves a piece after each frame, relative to the local position and angle stored at the
 * start. `OnLateFrame` moves towards the current waypoint; on arrival it hands over to
 * `ChangeWaypoint`, which waits, picks the next one and clears `isWaiting`.
 */
#include "games/colourgate/actors/MovingObject.h"

#include <algorithm>
#include <cmath>

using namespace engine;

namespace Lumora::Modules::Orbshift {

void MovingObject::OnStart() {
    thisTransform = transform();
    const Vector3 local = transform()->localPosition();
    initialPosition = Vector2(local.x, local.y);
    initialRotation = transform()->localEulerAngles().z;
}

void MovingObject::OnLateFrame() {
    Transform* self = transform();
    if (rotateSpeed != 0) {
        if (rotatePingPong) {
            // Swings up to 180 degrees to either side of the starting angle. With `rotateSpeed`
            // 100 the sine's argument is the time itself, so a full swing takes about 6.28
            // seconds.
            const float swing = std::sin(Time::time() * rotateSpeed * 0.01f) * 180.0f;
            self->SetLocalEulerAngles(Vector3(0, 0, initialRotation + swing));
        } else {
            self->SetLocalEulerAngles(Vector3(0, 0, self->localEulerAngles().z + rotateSpeed * Time::deltaTime()));
        }
    }
    if (waypoints.empty()) return;
    // `currentWaypoint` is public and may hold any number, so it is brought into range before it
    // is used as an index.
    currentWaypoint = std::clamp(currentWaypoint, 0, static_cast<int>(waypoints.size()) - 1);
    const Waypoint& current = waypoints[static_cast<std::size_t>(currentWaypoint)];
    const Vector2 target = initialPosition + current.waypoint;
    const Vector3 local = self->localPosition();
    const Vector2 here(local.x, local.y);
    if ((target - here).sqrMagnitude() < 1e-10f) {
        // The piece rests on the target for many frames; without this flag each of them would
        // start another routine.
        if (isWaiting) return;
        isWaiting = true;
        StartRoutine(ChangeWaypoint(isReverse ? 1 : -1, current.waitTime));
        return;
    }
    const Vector2 next = Vector2::MoveTowards(here, target, moveSpeed * Time::deltaTime());
    self->SetLocalPosition(Vector3(next.x, next.y, 0));
}

Routine MovingObject::ChangeWaypoint(int step, float delay) {
    co_await Wait::Seconds(delay);
    currentWaypoint += step;
    const int last = static_cast<int>(waypoints.size()) - 1;
    bool wrapped = false;
    if (currentWaypoint > last) {
        currentWaypoint = 0;
        wrapped = true;
    } else if (currentWaypoint < 0) {
        currentWaypoint = last;
        wrapped = true;
    }
    // Past either end the piece is put straight at the new waypoint instead of travelling there.
    // With three waypoints, a step of -1 from 0 places it at waypoint 2.
    if (wrapped && last >= 0) {
        const Vector2 jump = initialPosition + waypoints[static_cast<std::size_t>(currentWaypoint)].waypoint;
        transform()->SetLocalPosition(Vector3(jump.x, jump.y, 0));
    }
    isWaiting = false;
}

}  // namespace Lumora::Modules::Orbshift
