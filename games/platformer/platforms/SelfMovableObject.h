#pragma once
// An object that moves in a straight line between two points: its own place on the first frame and
// a destination object's place. A move waits its delay (at least 0.1 s), then runs at a constant
// speed in physics steps and ends exactly at its target, running its finish action once.
#include <functional>
#include <string>

#include "engine/core/Engine.h"

namespace Tandemtrek {

class SelfMovableObject : public engine::Component {
  public:
    static constexpr float minimumDelay = 0.1f;
    // Positions closer than this count as the same place.
    static constexpr float kArrivalTolerance = 1e-4f;

    engine::Ref<engine::Transform> Destination;
    float speed = 2.0f;

    engine::Vector3 currentStart;
    engine::Vector3 currentDestination;
    bool isMoving = false;
    float currentTime = 0.0f;
    float totalTime = 0.0f;
    float currentDelay = 0.0f;
    std::function<void()> onFinishMoving;

    const engine::Vector3& Pos1() const { return pos1; }
    const engine::Vector3& Pos2() const { return pos2; }
    // The object stands at `point` (within the arrival tolerance).
    bool IsAt(const engine::Vector3& point) const;

    virtual void StartMoveToStart(float moveSpeed = 0.0f, float delay = minimumDelay,
                                  std::function<void()> onFinish = {});
    virtual void StartMoveToDestination(float moveSpeed = 0.0f, float delay = minimumDelay,
                                        std::function<void()> onFinish = {});
    // A speed <= 0 means the field `speed`.
    virtual void StartMove(engine::Vector3 end, float moveSpeed = 0.0f, float delay = minimumDelay,
                           std::function<void()> onFinish = {});
    virtual void UpdateMove();

    void OnStart() override;
    void OnPhysicsStep() override;

    std::string TypeName() const override { return "SelfMovableObject"; }

  private:
    engine::Vector3 pos1;
    engine::Vector3 pos2;
};

}  // namespace Tandemtrek
