/*
 * Keeps an agent's destination and path state and answers queries from them, leaving mesh lookups
 * and placement to NavWorld. A new target is taken onto the mesh and marked dirty rather than
 * planned here, so figures read back belong to the last plan. Enabling records the transform's
 * position before joining the crowd; disabling leaves the crowd first and then forgets the path.
 */
#include "engine/nav/NavAgent.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavWorld.h"

namespace engine {

bool NavAgent::SetDestination(const Vector3& target) {
    if (!onMesh_) return false;
    NavHit hit;
    std::uint64_t poly = 0;
    if (!NavWorld::Get().Sample(target, NavMesh::kTargetReach, math::Infinity, areaMask, hit, &poly))
        return false;
    // Setting the same mesh point again changes nothing, so an agent that has arrived stays
    // arrived instead of being sent off anew.
    if (hasTarget_ && poly == targetPoly_ && hit.position == target_) return true;
    if (!hasTarget_ || failed_) pending_ = true;
    hasTarget_ = true;
    targetDirty_ = true;
    targetPoly_ = poly;
    target_ = hit.position;
    arrived_ = false;
    failed_ = false;
    return true;
}

Vector3 NavAgent::destination() const {
    return hasTarget_ ? target_ : position_;
}

void NavAgent::ResetPath() {
    if (!hasTarget_) return;
    DropPath();
    targetDirty_ = true;
}

void NavAgent::DropPath() {
    hasTarget_ = false;
    arrived_ = false;
    pending_ = false;
    failed_ = false;
    partial_ = false;
    remaining_ = 0.0f;
}

bool NavAgent::Warp(const Vector3& position) {
    return NavWorld::Get().Warp(this, position);
}

float NavAgent::remainingDistance() const {
    if (!hasTarget_) return 0.0f;
    return pending_ ? math::Infinity : remaining_;
}

bool NavAgent::hasPath() const {
    return hasTarget_ && onMesh_ && !failed_ && !arrived_;
}

NavPathStatus NavAgent::pathStatus() const {
    if (!hasTarget_ || failed_) return NavPathStatus::Invalid;
    return partial_ ? NavPathStatus::Partial : NavPathStatus::Complete;
}

void NavAgent::OnEnabled() {
    position_ = transform()->position();
    NavWorld::Get().AddAgent(this);
}

void NavAgent::OnDisabled() {
    NavWorld::Get().RemoveAgent(this);
    DropPath();
    targetDirty_ = false;
}

}  // namespace engine
