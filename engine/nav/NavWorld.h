#pragma once
// NavWorld (internal to the module): the run's navigation mesh, its query, the crowd and the agents in
// the order they were enabled; behind NavMesh's statics and NavAgent's calls.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/nav/NavBakeSettings.h"
#include "engine/nav/NavHit.h"
#include "engine/nav/NavPath.h"

class dtNavMesh;
class dtNavMeshQuery;
class dtCrowd;
class dtQueryFilter;

namespace engine {

class NavAgent;

class NavWorld {
  public:
    static constexpr int kMaxAgents = 512;

    static NavWorld& Get();
    // Drops the mesh, the crowd and every agent (a fresh app run).
    static void Reset();
    ~NavWorld();

    // Takes ownership of `mesh`; every enabled agent joins the new crowd where it stands.
    void SetMesh(dtNavMesh* mesh, const NavBakeSettings& settings, int sceneHandle);
    void ClearMesh();
    bool hasMesh() const { return mesh_ != nullptr; }
    int sceneHandle() const { return sceneHandle_; }
    const NavBakeSettings& settings() const { return settings_; }

    bool Sample(const Vector3& point, const Vector3& halfExtents, float maxDistance, std::int32_t areaMask,
                NavHit& hit, std::uint64_t* poly = nullptr);
    bool FindPath(const Vector3& source, const Vector3& target, std::int32_t areaMask, NavPath& path);

    void AddAgent(NavAgent* agent);
    void RemoveAgent(NavAgent* agent);
    bool Warp(NavAgent* agent, const Vector3& position);
    void Step(float step);

  private:
    NavWorld();
    void Place(NavAgent* agent, const Vector3& position);
    void Unplace(NavAgent* agent);
    int FilterSlot(std::int32_t areaMask);
    void PushParameters(NavAgent* agent);
    void Follow(NavAgent* agent);
    void Request(NavAgent* agent);
    void ReadBack(NavAgent* agent, float step);
    float Remaining(NavAgent* agent);

    dtNavMesh* mesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    NavBakeSettings settings_;
    int sceneHandle_ = 0;
    // Crowd filter slots by area mask; slot 0 lets every area through.
    std::array<std::int32_t, 16> slotMasks_{};
    int slotCount_ = 1;
    std::vector<NavAgent*> agents_;
};

}  // namespace engine
