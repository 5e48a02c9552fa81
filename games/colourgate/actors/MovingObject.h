#pragma once
// Moves a section piece along waypoints (offsets from where it started) and turns it, steadily or
// swinging to and fro.
#include <vector>

#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

struct Waypoint {
    // Offset from the initial position.
    engine::Vector2 waypoint;
    // Seconds to wait there.
    float waitTime = 0;
};

class MovingObject : public engine::Component {
  public:
    engine::Ref<engine::Transform> thisTransform;
    engine::Vector2 initialPosition;
    // Degrees about the view axis.
    float initialRotation = 0;
    std::vector<Waypoint> waypoints;
    int currentWaypoint = 0;
    bool isWaiting = false;
    float moveSpeed = 10;
    // Degrees per second; swinging: the swing's pace.
    float rotateSpeed = 0;
    bool rotatePingPong = false;
    // Kept; not used.
    float reverseChance = 0;
    bool isReverse = false;

    void OnStart() override;
    void OnLateFrame() override;
    std::string TypeName() const override { return "MovingObject"; }

  private:
    engine::Routine ChangeWaypoint(int step, float delay);
};

}  // namespace Lumora::Modules::Orbshift
