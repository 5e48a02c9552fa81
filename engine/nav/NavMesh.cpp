/*
 * Connects baking, queries and stepping to the mesh that NavWorld holds. A scene bake requested
 * inside a build scope waits in a single slot and runs when a scene has loaded or, failing that,
 * at the next physics step; outside a scope it runs at once. Install sets up the hooks that both
 * of those need.
 */
#include "engine/nav/NavMesh.h"

#include <cmath>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Scenes.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/nav/NavBuilder.h"
#include "engine/nav/NavWorld.h"

namespace engine {

namespace {

// Before the physics engines' steps (order 0), so bodies see where the agents went.
constexpr int kStepOrder = -10;

struct SceneBake {
    NavBakeSettings settings;
    std::int32_t layerMask = LayerMask::kAllLayers;
    std::vector<NavSource> extra;
};

// There is one slot, so a later request replaces an earlier one. Being local to the function, it
// is constructed on first use, which lets the static registration below use it.
std::optional<SceneBake>& Pending() {
    static std::optional<SceneBake> pending;
    return pending;
}

[[maybe_unused]] const bool registered = Statics::Register(&Pending(), [] { Pending().reset(); });

void BakePending() {
    if (!Pending()) return;
    SceneBake bake = std::move(*Pending());
    // Emptied before baking, so a request runs once and one made during the bake is not wiped.
    Pending().reset();
    std::vector<NavSource> sources = NavSceneSources::Gather(bake.layerMask);
    for (NavSource& source : bake.extra) sources.push_back(std::move(source));
    NavMesh::Bake(sources, bake.settings);
}

}  // namespace

void NavMesh::Install() {
    NavWorld::Get();
    Frame::AddHook(
        FrameHook::PhysicsStep, [] { Simulate(Time::fixedDeltaTime()); }, kStepOrder);
    Scenes::AddSceneLoaded([](const Scene& scene, LoadMode mode) {
        auto& world = NavWorld::Get();
        // A mesh left from the replaced scene is dropped before the waiting bake runs; one already
        // baked under the new scene's handle stays.
        if (mode == LoadMode::Single && world.hasMesh() && world.sceneHandle() != scene.handle)
            world.ClearMesh();
        BakePending();
    });
}

bool NavMesh::Bake(const std::vector<NavSource>& sources, const NavBakeSettings& settings) {
    std::string error;
    dtNavMesh* mesh = NavBuilder::Build(sources, settings, error);
    if (mesh == nullptr) {
        Log::Error("Navigation mesh: the bake made no mesh: " + error + ".");
        NavWorld::Get().ClearMesh();
        return false;
    }
    NavWorld::Get().SetMesh(mesh, settings, Scenes::GetActiveScene().handle);
    return NavWorld::Get().hasMesh();
}

void NavMesh::BakeScene(const NavBakeSettings& settings, std::int32_t layerMask,
                        std::vector<NavSource> extra) {
    Pending() = SceneBake{settings, layerMask, std::move(extra)};
    if (!World::InBuildScope()) BakePending();
}

void NavMesh::Clear() {
    NavWorld::Get().ClearMesh();
}

bool NavMesh::isBaked() {
    return NavWorld::Get().hasMesh();
}

const NavBakeSettings& NavMesh::settings() {
    return NavWorld::Get().settings();
}

bool NavMesh::SamplePosition(const Vector3& point, NavHit& hit, float maxDistance, std::int32_t areaMask) {
    // Turns away NaN as well as negative distances, with the result cleared.
    if (!(maxDistance >= 0.0f)) {
        hit = NavHit{};
        return false;
    }
    // The search box needs finite sides, so an unlimited search uses a very large box while the
    // distance limit itself is passed on unchanged.
    const float reach = std::isfinite(maxDistance) ? maxDistance : 1.0e6f;
    return NavWorld::Get().Sample(point, {reach, reach, reach}, maxDistance, areaMask, hit);
}

bool NavMesh::CalculatePath(const Vector3& source, const Vector3& target, std::int32_t areaMask,
                            NavPath& path) {
    return NavWorld::Get().FindPath(source, target, areaMask, path);
}

void NavMesh::Simulate(float step) {
    // A bake asked for inside a build scope that was no scene load (a template's factory).
    BakePending();
    NavWorld::Get().Step(step);
}

}  // namespace engine
