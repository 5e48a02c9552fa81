/*
 * Moves a train in one dimension and derives its poses from that: a physics step updates the
 * speed, adds it to the distance, and Pose then samples the track for the locomotive and again,
 * `spacing` further back, for each car. Without a track the motion still advances but nothing is
 * posed.
 */
#include "engine/services/Locomotive.h"

#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/services/RailTrack.h"

namespace engine {

namespace {

float Unit(float value) {
    // Rejects NaN and infinity, which would otherwise spread into the speed and the distance and
    // stay there.
    return std::isfinite(value) ? math::Clamp01(value) : 0.0f;
}

void PoseOn(const RailTrack& track, Transform& transform, float distance) {
    const TrackPoint point = track.Sample(distance);
    transform.SetPositionAndRotation(point.position, Quaternion::LookRotation(point.tangent));
}

}  // namespace

void Locomotive::AddCar(Transform* car, float spacing) {
    if (car) cars_.push_back({car, spacing});
}

void Locomotive::SetThrottle(float value) {
    throttle_ = Unit(value);
}
void Locomotive::SetBrake(float value) {
    brake_ = Unit(value);
}

void Locomotive::PlaceAt(float distance) {
    distance_ = std::isfinite(distance) ? distance : 0.0f;
    speed_ = 0.0f;
    Pose();
}

void Locomotive::OnStart() {
    Pose();
}

void Locomotive::OnPhysicsStep() {
    const float dt = Time::fixedDeltaTime();
    const float traction = enginesOn_ ? maxTraction * (2.0f * throttle_ - 1.0f) : 0.0f;
    float speed = speed_ + (traction - drag * speed_) * dt;
    const float braking = brake_ * brakeDeceleration * dt;
    // Brakes that could take more than the remaining speed stop the train instead of reversing it.
    // With the default deceleration, brake 0.5 and dt 0.02, braking is 0.06: a speed of 0.05
    // becomes 0, and 1.0 becomes 0.94.
    if (brake_ >= 0.999f || std::fabs(speed) <= braking) {
        speed = 0.0f;
    } else {
        speed -= speed > 0.0f ? braking : -braking;
    }
    speed_ = math::Clamp(speed, -maxSpeed, maxSpeed);
    distance_ += speed_ * dt;
    Pose();
}

void Locomotive::Pose() {
    RailTrack* track = track_.get();
    if (!track) return;
    PoseOn(*track, *transform(), distance_);
    for (const Car& car : cars_) {
        if (Transform* t = car.transform.get()) PoseOn(*track, *t, distance_ - car.spacing);
    }
}

}  // namespace engine
