/*
 * Keeps one navigation mesh with its Detour query and crowd, and moves the agents over it. SetMesh
 * replaces all three together and places the agents already listed. Step then works in a fixed
 * order: Follow takes in transforms moved from outside, PushParameters and Request hand over
 * settings and destinations, the crowd updates once, and ReadBack copies the outcome to agents and
 * transforms. An agent's crowdIndex_ ties it to its crowd slot and is -1 once it has been
 * unplaced.
 */
#include "engine/nav/NavWorld.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourCrowd.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Scalar.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Statics.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavAgent.h"
#include "engine/nav/NavMesh.h"

namespace engine {
namespace {

// Sizes both the polygon and the corner buffer in FindPath. A route over more polygons is cut
// here, so it ends short of the target's polygon and counts as partial.
constexpr int kMaxPathPolys = 256;
constexpr int kMaxRemainingCorners = 16;
// Within this of the end of its path an agent with no stopping distance has arrived.
constexpr float kArriveDistance = 0.05f;
// A transform moved by at least this is placed again rather than walked along the mesh.
constexpr float kJumpDistance = 1.0f;
// A destination that moved less than this from where the path was last planned to drags the path's end
// along the mesh; farther, or around a wall, the path is planned again.
constexpr float kReplanDistance = 1.0f;

// A function-local static, so the registration below can take its address during static
// initialisation whatever the order.
std::unique_ptr<NavWorld>& Instance() {
    static std::unique_ptr<NavWorld> instance;
    return instance;
}

[[maybe_unused]] const bool registered = Statics::Register(&Instance(), [] { NavWorld::Reset(); });

struct Point {
    float v[3];
    explicit Point(const Vector3& p) : v{p.x, p.y, p.z} {}
};

Vector3 ToVector(const float* v) {
    return {v[0], v[1], v[2]};
}

// Detour compares 16-bit polygon flags, so only the low 16 bits of the mask count: -1 becomes
// 0xffff, and 5 lets through polygons flagged with bit 0 or bit 2.
dtQueryFilter FilterFor(std::int32_t areaMask) {
    dtQueryFilter filter;
    filter.setIncludeFlags(static_cast<unsigned short>(static_cast<std::uint32_t>(areaMask) & 0xffffu));
    filter.setExcludeFlags(0);
    return filter;
}

// The states in which a path is still being worked out; ReadBack reports them as pending.
bool Targeting(unsigned char state) {
    return state == DT_CROWDAGENT_TARGET_REQUESTING || state == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           state == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

}  // namespace

NavWorld& NavWorld::Get() {
    auto& instance = Instance();
    if (!instance) instance.reset(new NavWorld());
    return *instance;
}

void NavWorld::Reset() {
    Instance().reset();
}

NavWorld::NavWorld() = default;

// ClearMesh writes to every agent still listed, so those agents must be alive here.
NavWorld::~NavWorld() {
    ClearMesh();
}

// The mesh is freed by ClearMesh even when the set-up fails, so the caller must not free it in
// either case.
void NavWorld::SetMesh(dtNavMesh* mesh, const NavBakeSettings& settings, int sceneHandle) {
    ClearMesh();
    mesh_ = mesh;
    settings_ = settings;
    sceneHandle_ = sceneHandle;
    query_ = dtAllocNavMeshQuery();
    crowd_ = dtAllocCrowd();
    // The crowd is sized for agents of at least 0.5 radius, even if the bake used a smaller one.
    if (query_ == nullptr || crowd_ == nullptr || dtStatusFailed(query_->init(mesh_, 4096)) ||
        !crowd_->init(kMaxAgents, std::max(settings.agentRadius, 0.5f), mesh_)) {
        Log::Error("Navigation mesh: the path finder could not be set up.");
        ClearMesh();
        return;
    }
    // The filters live in the crowd, so the slot table starts over with each new one. This has to
    // come before the agents are placed, as Place asks FilterSlot for a slot.
    slotMasks_.fill(0);
    slotMasks_[0] = NavMesh::kAllAreas;
    slotCount_ = 1;
    *crowd_->getEditableFilter(0) = FilterFor(NavMesh::kAllAreas);
    dtObstacleAvoidanceParams avoidance;
    avoidance.velBias = 0.4f;
    avoidance.weightDesVel = 2.0f;
    avoidance.weightCurVel = 0.75f;
    avoidance.weightSide = 0.75f;
    avoidance.weightToi = 2.5f;
    avoidance.horizTime = 2.5f;
    avoidance.gridSize = 33;
    avoidance.adaptiveDivs = 5;
    avoidance.adaptiveRings = 2;
    avoidance.adaptiveDepth = 3;
    // Stored under index 0, the set PushParameters selects for each agent.
    crowd_->setObstacleAvoidanceParams(0, &avoidance);
    for (NavAgent* agent : agents_) Place(agent, agent->transform()->position());
}

// Agents go first, while the crowd can still remove them, and the mesh goes last, because crowd
// and query point into it. The agents stay listed, so the next SetMesh places them again.
void NavWorld::ClearMesh() {
    for (NavAgent* agent : agents_) Unplace(agent);
    dtFreeCrowd(crowd_);
    dtFreeNavMeshQuery(query_);
    dtFreeNavMesh(mesh_);
    crowd_ = nullptr;
    query_ = nullptr;
    mesh_ = nullptr;
}

// Two limits apply: the box decides which polygons are looked at, the distance then rejects a
// point too far off. With a box of half height 10 and a maxDistance of 5, ground 8 below the point
// is found but refused. On failure `hit` is left empty and `poly` untouched, which Place relies
// on.
bool NavWorld::Sample(const Vector3& point, const Vector3& halfExtents, float maxDistance,
                      std::int32_t areaMask, NavHit& hit, std::uint64_t* poly) {
    hit = NavHit{};
    if (query_ == nullptr || !std::isfinite(point.x) || !std::isfinite(point.y) || !std::isfinite(point.z))
        return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const Point centre(point);
    const Point extents(halfExtents);
    dtPolyRef ref = 0;
    float nearest[3];
    // The search also succeeds when the box holds no polygon the filter accepts; a zero reference
    // tells that case apart.
    if (dtStatusFailed(query_->findNearestPoly(centre.v, extents.v, &filter, &ref, nearest)) || ref == 0)
        return false;
    const Vector3 found = ToVector(nearest);
    const float distance = Vector3::Distance(found, point);
    if (distance > maxDistance) return false;
    unsigned char area = 0;
    mesh_->getPolyArea(ref, &area);
    hit.hit = true;
    hit.position = found;
    hit.distance = distance;
    hit.area = area;
    if (poly != nullptr) *poly = ref;
    return true;
}

// Works in three stages: both ends are snapped to the mesh, a chain of polygons is searched
// between them, and that chain is pulled tight into corner points.
bool NavWorld::FindPath(const Vector3& source, const Vector3& target, std::int32_t areaMask, NavPath& path) {
    path.Clear();
    NavHit start;
    NavHit end;
    std::uint64_t startRef = 0;
    std::uint64_t endRef = 0;
    // With an infinite distance the box alone limits how far an end may lie from the mesh.
    if (!Sample(source, NavMesh::kTargetReach, math::Infinity, areaMask, start, &startRef) ||
        !Sample(target, NavMesh::kTargetReach, math::Infinity, areaMask, end, &endRef))
        return false;
    const dtQueryFilter filter = FilterFor(areaMask);
    const Point from(start.position);
    Point to(end.position);
    dtPolyRef polys[kMaxPathPolys];
    int count = 0;
    const dtStatus status = query_->findPath(static_cast<dtPolyRef>(startRef), static_cast<dtPolyRef>(endRef),
                                             from.v, to.v, &filter, polys, &count, kMaxPathPolys);
    if (dtStatusFailed(status) || count == 0) return false;
    const bool partial = dtStatusDetail(status, DT_PARTIAL_RESULT) || polys[count - 1] != endRef;
    // The chain stops short of the target, so the end is pulled back to the point of its last
    // polygon nearest the target; the corners then stay inside the chain.
    if (partial) query_->closestPointOnPoly(polys[count - 1], to.v, to.v, nullptr);
    float corners[kMaxPathPolys * 3];
    int cornerCount = 0;
    if (dtStatusFailed(query_->findStraightPath(from.v, to.v, polys, count, corners, nullptr, nullptr,
                                                &cornerCount, kMaxPathPolys)))
        return false;
    for (int i = 0; i < cornerCount; ++i) path.corners.push_back(ToVector(&corners[i * 3]));
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return true;
}

// Without a mesh the agent is just listed, and SetMesh places it later.
void NavWorld::AddAgent(NavAgent* agent) {
    agents_.push_back(agent);
    if (crowd_ != nullptr) Place(agent, agent->transform()->position());
}

void NavWorld::RemoveAgent(NavAgent* agent) {
    Unplace(agent);
    std::erase(agents_, agent);
}

// Placing the agent afresh discards its old corridor but keeps its destination, which Place marks
// to be requested again. False after the move means the agent ended up off the mesh.
bool NavWorld::Warp(NavAgent* agent, const Vector3& position) {
    if (crowd_ == nullptr || std::find(agents_.begin(), agents_.end(), agent) == agents_.end()) return false;
    Unplace(agent);
    Place(agent, position);
    return agent->onMesh_;
}

// Gives the agent a new crowd slot. It must hold none at this point, or the old slot would stay
// occupied; Follow and Warp therefore call Unplace first. The remaining parameters arrive with
// PushParameters in the next Step.
void NavWorld::Place(NavAgent* agent, const Vector3& position) {
    dtCrowdAgentParams params{};
    params.radius = agent->radius;
    params.height = agent->height;
    params.queryFilterType = static_cast<unsigned char>(FilterSlot(agent->areaMask));
    // Placed on the mesh point nearest it within its height and two radii.
    NavHit ground;
    // The lower bounds keep a small agent from missing the ground. Radius 0.4 and height 2 search
    // 0.8 to each side and 2 up and down; radius 0.1 still searches 0.5 to each side.
    const float across = std::max(agent->radius * 2.0f, 0.5f);
    const float along = std::max(agent->height, 1.0f);
    const bool found = Sample(position, {across, along, across}, math::Infinity, agent->areaMask, ground);
    const Point at(found ? ground.position : position);
    const int index = crowd_->addAgent(at.v, &params);
    // No slot was free. The index is left as it was, and Step passes over an agent whose index is
    // -1.
    if (index < 0) {
        Log::Error("NavAgent: the crowd is full (" + std::to_string(kMaxAgents) + " agents); \"" +
                   agent->name() + "\" stays where it is.");
        return;
    }
    agent->crowdIndex_ = index;
    const dtCrowdAgent* placed = crowd_->getAgent(index);
    agent->onMesh_ = placed->state != DT_CROWDAGENT_STATE_INVALID;
    agent->position_ = agent->onMesh_ ? ToVector(placed->npos) : position;
    agent->velocity_ = Vector3::zero;
    agent->desiredVelocity_ = Vector3::zero;
    // A mesh baked again has new polygons: take the destination onto it again.
    NavHit target;
    std::uint64_t targetPoly = 0;
    if (agent->hasTarget_ &&
        !Sample(agent->target_, NavMesh::kTargetReach, math::Infinity, agent->areaMask, target, &targetPoly))
        agent->DropPath();
    agent->targetPoly_ = targetPoly;
    // A new crowd slot knows no destination, so Request has to hand it over in the next Step.
    agent->targetDirty_ = agent->hasTarget_;
    if (agent->onMesh_ && agent->updatePosition) agent->transform()->SetPosition(agent->position_);
    if (!agent->onMesh_) Log::Warning("NavAgent: \"" + agent->name() + "\" is not on the navigation mesh.");
}

// Leaves the destination fields alone, so that Place can take them up again. It may be called for
// an agent without a slot, and then just resets the state.
void NavWorld::Unplace(NavAgent* agent) {
    if (agent->crowdIndex_ >= 0 && crowd_ != nullptr) crowd_->removeAgent(agent->crowdIndex_);
    agent->crowdIndex_ = -1;
    agent->onMesh_ = false;
    agent->pending_ = false;
    agent->velocity_ = Vector3::zero;
    agent->desiredVelocity_ = Vector3::zero;
}

// Agents with equal masks share a filter: the first agent with mask 5 takes a free slot, say 1,
// and later ones get 1 back. Slots stay taken until the next SetMesh.
int NavWorld::FilterSlot(std::int32_t areaMask) {
    const std::int32_t mask = static_cast<std::int32_t>(static_cast<std::uint32_t>(areaMask) & 0xffffu);
    if (mask == 0xffff) return 0;
    for (int slot = 1; slot < slotCount_; ++slot)
        if (slotMasks_[slot] == mask) return slot;
    if (slotCount_ == static_cast<int>(slotMasks_.size())) {
        Log::Error("NavAgent: more than 15 different area masks; the agent walks every area.");
        return 0;
    }
    const int slot = slotCount_++;
    slotMasks_[slot] = mask;
    *crowd_->getEditableFilter(slot) = FilterFor(mask);
    return slot;
}

// Runs in every Step, so changed agent fields take effect at the next one. A braking agent gets a
// top speed of 0 and slows down at its acceleration rather than halting at once; arrived_ is the
// value from the previous ReadBack.
void NavWorld::PushParameters(NavAgent* agent) {
    const bool braking = agent->stopped_ || agent->arrived_ || !agent->hasTarget_;
    dtCrowdAgentParams params{};
    params.radius = std::max(agent->radius, 0.0f);
    params.height = std::max(agent->height, 0.01f);
    params.maxAcceleration = std::max(agent->acceleration, 0.0f);
    params.maxSpeed = braking ? 0.0f : std::max(agent->speed, 0.0f);
    // Both ranges grow with the agent: radius 0.5 gives 4 here and 15 for the path optimisation,
    // which never falls below 1.
    params.collisionQueryRange = params.radius * 8.0f;
    params.pathOptimizationRange = std::max(params.radius * 30.0f, 1.0f);
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO |
                         DT_CROWD_SEPARATION | (braking ? 0 : DT_CROWD_OBSTACLE_AVOIDANCE);
    params.obstacleAvoidanceType = 0;
    params.queryFilterType = static_cast<unsigned char>(FilterSlot(agent->areaMask));
    crowd_->updateAgentParameters(agent->crowdIndex_, &params);
}

void NavWorld::Follow(NavAgent* agent) {
    if (!agent->onMesh_) return;
    const Vector3 now = agent->transform()->position();
    const float moved = Vector3::Distance(now, agent->position_);
    // Tiny differences are rounding, not a push from outside. The negated test also returns when
    // the distance is not a number.
    if (!(moved > 1e-4f)) return;
    if (moved >= kJumpDistance) {
        Unplace(agent);
        Place(agent, now);
        return;
    }
    dtCrowdAgent* moving = crowd_->getEditableAgent(agent->crowdIndex_);
    const Point to(now);
    // Sliding along the corridor stops at the mesh border, so a small push cannot carry the agent
    // through a wall. The crowd steers from npos, which therefore has to follow the corridor.
    moving->corridor.movePosition(to.v, query_, crowd_->getFilter(moving->params.queryFilterType));
    dtVcopy(moving->npos, moving->corridor.getPos());
    agent->position_ = ToVector(moving->npos);
}

void NavWorld::Request(NavAgent* agent) {
    if (!agent->targetDirty_ || !agent->onMesh_) return;
    agent->targetDirty_ = false;
    if (agent->hasTarget_) {
        const Point target(agent->target_);
        dtCrowdAgent* moving = crowd_->getEditableAgent(agent->crowdIndex_);
        // The cheap way needs a complete, valid path. planned_ is not updated by a drag, so small
        // moves add up: a target creeping 0.3 at a time is dragged at 0.3, 0.6 and 0.9, and
        // planned again at 1.2.
        if (moving->targetState == DT_CROWDAGENT_TARGET_VALID && !moving->partial &&
            Vector3::Distance(agent->target_, agent->planned_) < kReplanDistance) {
            moving->corridor.moveTargetPosition(target.v, query_,
                                                crowd_->getFilter(moving->params.queryFilterType));
            // The drag stops at walls. If the corridor's end did not come to the destination
            // itself, control falls through to a full request.
            if (Vector3::Distance(ToVector(moving->corridor.getTarget()), agent->target_) < 1e-3f) {
                // Keeps the crowd's own record of the target in step with the corridor.
                dtVcopy(moving->targetPos, moving->corridor.getTarget());
                moving->targetRef = moving->corridor.getLastPoly();
                return;
            }
        }
        agent->planned_ = agent->target_;
        crowd_->requestMoveTarget(agent->crowdIndex_, static_cast<dtPolyRef>(agent->targetPoly_), target.v);
        agent->pending_ = true;
    } else {
        crowd_->resetMoveTarget(agent->crowdIndex_);
        agent->pending_ = false;
    }
}

// Measures along the corners still ahead, not straight to the target: a corner 3 away with the end
// 4 beyond it gives 7.
float NavWorld::Remaining(NavAgent* agent) {
    dtCrowdAgent* moving = crowd_->getEditableAgent(agent->crowdIndex_);
    float corners[kMaxRemainingCorners * 3];
    unsigned char flags[kMaxRemainingCorners];
    dtPolyRef polys[kMaxRemainingCorners];
    const int count = moving->corridor.findCorners(corners, flags, polys, kMaxRemainingCorners, query_,
                                                   crowd_->getFilter(moving->params.queryFilterType));
    Vector3 at = ToVector(moving->npos);
    float total = 0.0f;
    for (int i = 0; i < count; ++i) {
        const Vector3 corner = ToVector(&corners[i * 3]);
        total += Vector3::Distance(at, corner);
        at = corner;
    }
    // The buffer filled up before the path's end, so the rest counts as one straight line and the
    // result may be too short until the agent gets closer.
    if (count == kMaxRemainingCorners && (flags[count - 1] & DT_STRAIGHTPATH_END) == 0)
        total += Vector3::Distance(at, ToVector(moving->corridor.getTarget()));
    return total;
}

void NavWorld::ReadBack(NavAgent* agent, float step) {
    const dtCrowdAgent* moved = crowd_->getAgent(agent->crowdIndex_);
    agent->onMesh_ = moved->state != DT_CROWDAGENT_STATE_INVALID;
    // An agent off the mesh keeps its last position and its transform is not touched.
    if (!agent->onMesh_) return;
    agent->position_ = ToVector(moved->npos);
    agent->velocity_ = ToVector(moved->vel);
    agent->desiredVelocity_ = ToVector(moved->nvel);
    const unsigned char state = moved->targetState;
    agent->pending_ = agent->hasTarget_ && Targeting(state);
    agent->failed_ = agent->hasTarget_ && state == DT_CROWDAGENT_TARGET_FAILED;
    agent->partial_ = state == DT_CROWDAGENT_TARGET_VALID && moved->partial;
    if (agent->hasTarget_ && state == DT_CROWDAGENT_TARGET_VALID) {
        agent->remaining_ = Remaining(agent);
        // A partial path ends at the border of the areas the agent may walk, which it treats as a wall.
        const float reach =
            std::max(agent->stoppingDistance, agent->partial_ ? agent->radius : kArriveDistance);
        // With radius 0.5 and no stopping distance, a complete path must come within 0.05 of its
        // end, a partial one within 0.5. The test is repeated each step, so an agent pushed away
        // sets off again.
        agent->arrived_ = agent->remaining_ <= reach;
    } else {
        // Infinity keeps a path still being planned from looking like one already walked.
        agent->remaining_ = agent->pending_ ? math::Infinity : 0.0f;
        agent->arrived_ = false;
    }
    if (agent->arrived_ || agent->stopped_ || !agent->hasTarget_) agent->desiredVelocity_ = Vector3::zero;

    Transform* transform = agent->transform();
    if (agent->updatePosition) transform->SetPosition(agent->position_);
    // Height is left out so that the agent stays upright on slopes. Below a speed of 0.01 (0.0001
    // squared) it keeps its facing, since so small a heading is mostly noise.
    const Vector3 heading(agent->velocity_.x, 0.0f, agent->velocity_.z);
    if (agent->updateRotation && heading.sqrMagnitude() > 1e-4f) {
        const Quaternion facing = Quaternion::LookRotation(heading);
        // The turn per step is capped: an angularSpeed of 120 with a step of 0.02 allows 2.4.
        transform->SetRotation(Quaternion::RotateTowards(transform->rotation(), facing,
                                                         std::max(agent->angularSpeed, 0.0f) * step));
    }
}

void NavWorld::Step(float step) {
    // The negated comparison turns away zero, negative and not-a-number steps alike.
    if (crowd_ == nullptr || !(step > 0.0f)) return;
    for (NavAgent* agent : agents_) {
        if (agent->crowdIndex_ < 0) continue;
        Follow(agent);
        // Follow may have placed the agent again and found no free slot, so the index is checked a
        // second time.
        if (agent->crowdIndex_ < 0) continue;
        PushParameters(agent);
        Request(agent);
    }
    // All input is in before this single update and nothing is read back until it is done, so no
    // agent sees another's half-finished step.
    crowd_->update(step, nullptr);
    for (NavAgent* agent : agents_)
        if (agent->crowdIndex_ >= 0) ReadBack(agent, step);
}

}  // namespace engine
