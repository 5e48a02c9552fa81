#include "games/platformer/stage/TandemtrekStages.h"

#include "engine/render/SpriteRenderer.h"
#include "games/platformer/TandemtrekArt.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/stage/PuzzlePieces.h"

using namespace engine;

namespace Tandemtrek {
namespace {

SceneObject* NewStage(const char* name) {
    return SceneObject::Create(name);
}

void Backdrop(Transform* t, float width) {
    SceneObject* hills = SceneObject::Create("Hills", t);
    hills->transform()->SetPosition(Vector3(width / 2 - 4, 1.5f, 0));
    hills->AddComponent<SpriteRenderer>(Art::Hills(width + 12))->sortingOrder = -20;
    for (float x = 3; x < width; x += 9) {
        SceneObject* cloud = SceneObject::Create("Cloud", t);
        cloud->transform()->SetPosition(Vector3(x, 8.6f + (static_cast<int>(x) % 2 == 0 ? 0.8f : 0), 0));
        cloud->AddComponent<SpriteRenderer>(Art::Cloud())->sortingOrder = -30;
    }
}

// Characters spawn from (x, y) leftwards, so the first one controlled leads the way.
PlayersManager* Players(Transform* t, int count, float x, float y) {
    SceneObject* players = SceneObject::Create("PlayersManager", t);
    players->transform()->SetPosition(Vector3(x, y, 0));
    auto* manager = players->AddComponent<PlayersManager>();
    manager->numPlayers = count;
    manager->playerSpawnDistanceX = -1.5f;
    manager->playerSpawnDistanceY = 0.0f;
    return manager;
}

}  // namespace

SceneObject* BuildStage5() {
    SceneObject* stage = NewStage("Stage5");
    Transform* t = stage->transform();
    Backdrop(t, 48);

    BuildBlock("WallLeft", t, -3, 0, -1, 14);
    BuildBlock("Floor", t, 0, 0, 17, 2);
    BuildBlock("UpperFloor", t, 18, 0, 44, 4);
    BuildBlock("Ceiling", t, 21, 10, 25, 11);
    BuildBlock("WallRight", t, 45, 0, 48, 14);

    BuildSign(t, Vector3(4.0f, 6.0f, 0), "Push the box into the beam");
    BuildSign(t, Vector3(23.0f, 7.6f, 0), "Shields up!");
    BuildSign(t, Vector3(29.5f, 7.0f, 0), "Too tall? Try the blue button");
    BuildSign(t, Vector3(36.5f, 7.0f, 0), "Never press the black one");

    // The floor beam, shot from inside the upper floor's face: a box pushed against the face stops
    // it for good.
    Pieces::Box(t, Vector3(8, 3, 0), 1, 1, 1);
    Pieces::Laser(t, Vector3(18.0f, 3.0f, 0), Direction::Left, 7.5f);

    BuildCheckPoint(t, Vector3(19.5f, 4.5f, 0));
    // The beam from the ceiling; every character carries its shield up.
    Pieces::Laser(t, Vector3(23.0f, 9.4f, 0), Direction::Down, 6.0f);

    Pieces::Button(t, Vector3(26.0f, 4.5f, 0), Pieces::ButtonKind::Shrink);
    // A low gap: 0.7 high.
    Pieces::Platform(t, Vector3(28, 5.7f, 0), 4, Pieces::StonePack(), Direction::Down);
    BuildBlock("GapRoof", t, 28, 6, 31, 7);

    BuildCheckPoint(t, Vector3(32.5f, 4.5f, 0));
    Pieces::Button(t, Vector3(34.5f, 4.5f, 0), Pieces::ButtonKind::Forbidden);

    BuildKey(t, Vector3(36.5f, 5.3f, 0));
    BuildDoor(t, Vector3(42.0f, 4.5f, 0));

    PlayersManager* players = Players(t, 2, 3.0f, 3.0f);
    players->playerShieldDirections = {Direction::Up, Direction::Up};
    return stage;
}

engine::Template Stage5Template() {
    return Template::Define("TandemtrekStage5", [] { return BuildStage5(); });
}

}  // namespace Tandemtrek
