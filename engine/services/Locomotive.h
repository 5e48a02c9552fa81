#pragma once
// Stand-in for a rail vehicle's locomotive: it runs along a `RailTrack` and poses itself and the
// cars behind it there every physics step (their kinematic bodies follow, so what stands on them
// rides along).
//
// Each step, with dt the step time:
// - traction = maxTraction * (2 * throttle - 1) while the engines run, else 0: throttle 0.5 is
//   neutral, 1 full ahead, below 0.5 reverse;
// - drag slows the train in proportion to its speed and the brake by brake * brakeDeceleration,
//   never past a standstill; a brake of 1 holds the train (speed 0);
// - the speed stays within +-maxSpeed, and the distance along the track grows by speed * dt.
// Stopping the engines lets the train coast down; it does not stop it.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/services/RailTrack.h"

namespace engine {

class Locomotive : public Component {
  public:
    // Tuning.
    float maxSpeed = 10.0f;
    float maxTraction = 2.0f;
    float brakeDeceleration = 6.0f;
    float drag = 0.05f;

    void SetTrack(RailTrack* track) { track_ = track; }
    RailTrack* track() const { return track_.get(); }
    // A car behind the locomotive, `spacing` metres back along the track from it.
    void AddCar(Transform* car, float spacing);

    bool enginesOn() const { return enginesOn_; }
    void SetEnginesOn(bool value) { enginesOn_ = value; }
    float throttle() const { return throttle_; }
    void SetThrottle(float value);
    float brake() const { return brake_; }
    void SetBrake(float value);
    float speed() const { return speed_; }
    // Distance travelled along the track (signed, unwrapped).
    float distance() const { return distance_; }
    // Places the train at a distance along the track, standing.
    void PlaceAt(float distance);

    void OnStart() override;
    void OnPhysicsStep() override;

  private:
    struct Car {
        Ref<Transform> transform;
        float spacing = 0.0f;
    };
    void Pose();

    Ref<RailTrack> track_;
    std::vector<Car> cars_;
    bool enginesOn_ = false;
    float throttle_ = 0.5f;
    float brake_ = 1.0f;
    float speed_ = 0.0f;
    float distance_ = 0.0f;
};

}  // namespace engine
