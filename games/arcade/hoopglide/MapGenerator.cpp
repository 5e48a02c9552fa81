/*
 * Lays out a chain of four hoops at the start, each placed from the x of the one before, then
 * reuses those same objects for the rest of the run. OnFrame moves at most one hoop per frame and
 * does nothing while the game is over or a hoop or the player is missing.
 */
#include "games/arcade/hoopglide/MapGenerator.h"

#include "games/arcade/hoopglide/GameManagerDunk.h"

using namespace engine;

namespace Hoopglide {
namespace {

// A missing hoop counts as x 0.
float XOf(const Ref<SceneObject>& hoop) {
    return hoop ? hoop->transform()->position().x : 0.0f;
}

}  // namespace

void MapGenerator::OnStart() {
    if (!gameManager) gameManager = FindFirst<GameManagerDunk>();
    if (!player) {
        Log::Error("MapGenerator: no player set; no hoops are made");
        return;
    }
    // SetTransform adds 6 more, so a player at x 0 gets hoops at 10, 16, 22 and 28.
    obstacle1 = GenerateObstacle(player->position().x + 4.0f);
    obstacle2 = GenerateObstacle(XOf(obstacle1));
    obstacle3 = GenerateObstacle(XOf(obstacle2));
    obstacle4 = GenerateObstacle(XOf(obstacle3));
}

SceneObject* MapGenerator::GenerateObstacle(float x) {
    if (!obstacle) {
        Log::Error("MapGenerator: no hoop template set");
        return nullptr;
    }
    SceneObject* hoop = Instantiate(obstacle, transParent.get());
    SetTransform(hoop, x);
    return hoop;
}

void MapGenerator::SetTransform(SceneObject* hoop, float x) {
    if (hoop == nullptr) return;
    Transform* t = hoop->transform();
    const float z = t->position().z;
    const float y = Random::Range(minObstacleY, maxObstacleY);
    t->SetPosition(Vector3(x + 6.0f, y, z));
    const Vector3 angles = t->localEulerAngles();
    t->SetLocalEulerAngles(
        Vector3(angles.x, Random::Range(minObstacleRotation, maxObstacleRotation), angles.z));
}

void MapGenerator::OnFrame() {
    if (gameManager && gameManager->isGameOver) return;
    if (!player || !obstacle1 || !obstacle2 || !obstacle3 || !obstacle4) return;
    // Waiting for the second hoop keeps the one just passed in place: with hoops at 10, 16, 22 and
    // 28, the first moves once the player is beyond 16.
    if (player->position().x <= XOf(obstacle2)) return;
    Ref<SceneObject> nearest = obstacle1;
    obstacle1 = obstacle2;
    obstacle2 = obstacle3;
    obstacle3 = obstacle4;
    // The shift must come first: obstacle3 now holds the former last hoop, so 28 gives 34.
    SetTransform(nearest.get(), XOf(obstacle3));
    obstacle4 = nearest;
}

}  // namespace Hoopglide
