/*
 * Follows the tagged character along x, holding the offset measured at start and leaving y and z
 * alone.
 */
#include "games/arcade/hoopglide/CameraDunk.h"

#include "games/arcade/hoopglide/GameManagerDunk.h"

using namespace engine;
using namespace Hoopglide;

void CameraDunk::OnStart() {
    if (!gameManager) gameManager = FindFirst<GameManagerDunk>();
    SceneObject* tagged = SceneObject::FindWithTag("Player");
    if (tagged == nullptr) {
        Log::Warning("CameraDunk: no object tagged \"Player\"; the camera keeps its place");
        return;
    }
    player = tagged->transform();
    // A camera at 2.8 and a character at 0 give 2.8, so a character at 10 puts the camera at 12.8.
    offsetX = transform()->position().x - player->position().x;
}

void CameraDunk::OnFrame() {
    if (!player) return;
    if (gameManager && gameManager->isGameOver) return;
    const Vector3 own = transform()->position();
    transform()->SetPosition(Vector3(player->position().x + offsetX, own.y, own.z));
}
