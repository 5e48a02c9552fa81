#pragma once
// NavAgent: a scene object that walks the navigation mesh on the crowd. It joins the crowd where it
// stands when enabled (and when a mesh is baked), leaves it when disabled, and moves in the physics step:
// towards its destination at up to `speed`, changing velocity by at most `acceleration` per second,
// turning at `angularSpeed`, avoiding the other agents, and stopping within `stoppingDistance`.
//
// A destination off the mesh is taken to the nearest mesh point (within NavMesh::kTargetReach). On
// arrival (the remaining distance at most the stopping distance) the agent brakes and has no path, but
// keeps its destination: pushed away, it walks back. Moving the object's transform moves the agent
// along the mesh (a jump of a metre or more places it again, as Warp does).
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/nav/NavPath.h"

namespace engine {

class NavAgent : public Component {
  public:
    // Tuned values, read at every step.
    float speed = 3.5f;
    float acceleration = 8.0f;
    // Degrees per second.
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    float radius = 0.5f;
    float height = 2.0f;
    std::int32_t areaMask = -1;
    // Whether the agent writes its position and its heading (towards its velocity) to the transform.
    // With updatePosition off something else moves the object (a character body fed the desired
    // velocity): the agent then starts every step from where the transform is.
    bool updatePosition = true;
    bool updateRotation = true;

    // Sets the target; false (and the old path kept) when no mesh point is near it or the agent is
    // not on the mesh. The path is found at the next step: a first destination is pathPending until
    // then; a new destination for a walking agent keeps its last path's figures until then, so it can
    // be set every frame.
    bool SetDestination(const Vector3& target);
    // The target as taken onto the mesh; the agent's position when it has none.
    Vector3 destination() const;
    // Drops the destination and the path; the agent brakes.
    void ResetPath();

    // A stopped agent brakes and keeps its path; resumed, it walks on.
    bool isStopped() const { return stopped_; }
    void SetStopped(bool stopped) { stopped_ = stopped; }

    // Places the agent at the mesh point nearest `position` and its transform there, keeping its
    // destination; false when no mesh point is near it.
    bool Warp(const Vector3& position);

    // Along the path to its end; 0 with no destination, infinity while the path is pending.
    float remainingDistance() const;
    // The velocity it wants this step (after avoiding others) and the one it moves at.
    Vector3 desiredVelocity() const { return desiredVelocity_; }
    Vector3 velocity() const { return velocity_; }
    // Where the agent is on the mesh (the transform follows when updatePosition is set).
    Vector3 nextPosition() const { return position_; }
    // True from a destination being set until arrival.
    bool hasPath() const;
    bool pathPending() const { return pending_; }
    bool isPathPartial() const { return pathStatus() == NavPathStatus::Partial; }
    NavPathStatus pathStatus() const;
    bool isOnMesh() const { return onMesh_; }

    void OnEnabled() override;
    void OnDisabled() override;
    std::string TypeName() const override { return "NavAgent"; }

  private:
    friend class NavWorld;

    // Forgets the destination and the path's state.
    void DropPath();

    int crowdIndex_ = -1;
    bool onMesh_ = false;
    bool hasTarget_ = false;
    bool targetDirty_ = false;
    std::uint64_t targetPoly_ = 0;
    Vector3 target_;
    // Where the path was last planned to.
    Vector3 planned_;
    bool stopped_ = false;
    bool arrived_ = false;
    bool pending_ = false;
    bool failed_ = false;
    bool partial_ = false;
    float remaining_ = 0.0f;
    Vector3 position_;
    Vector3 desiredVelocity_;
    Vector3 velocity_;
};

}  // namespace engine
