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

SceneObject* BuildStage3() {
    SceneObject* stage = NewStage("Stage3");
    Transform* t = stage->transform();
    Backdrop(t, 42);

    BuildBlock("WallLeft", t, -3, 0, -1, 14);
    BuildBlock("Floor", t, 0, 0, 40, 2);
    BuildBlock("Ledge", t, 12, 5, 16, 6);
    BuildBlock("HighLedge", t, 28, 5, 33, 6);
    BuildBlock("WallRight", t, 41, 0, 44, 14);

    BuildSign(t, Vector3(5.0f, 6.5f, 0), "Two on the stone lift it");
    BuildSign(t, Vector3(21.0f, 6.0f, 0), "Both buttons at once");

    Pieces::Coin(t, Vector3(6, 3.1f, 0));
    // It stays up once it has arrived, so nobody is carried back down.
    Pieces::CountedPlatform(t, Vector3(9, 3.25f, 0), Vector3(9, 7.25f, 0), 3, 2, false);
    Pieces::Coin(t, Vector3(14, 7.1f, 0));

    // Too heavy for the two of them: it keeps the first button down.
    Pieces::Box(t, Vector3(20.2f, 3, 0), 1, 1, 3);
    ButtonIngameController* a = Pieces::Button(t, Vector3(20.2f, 2.5f, 0), Pieces::ButtonKind::Plain);
    ButtonIngameController* b = Pieces::Button(t, Vector3(22.5f, 2.5f, 0), Pieces::ButtonKind::Plain);
    Pieces::ButtonPlatform(t, Vector3(25, 3.0f, 0), Vector3(25, 7.0f, 0), 2, {a, b});
    Pieces::Coin(t, Vector3(25.5f, 8.2f, 0));

    BuildKey(t, Vector3(30.5f, 7.4f, 0));
    Pieces::Coins(t);
    BuildDoor(t, Vector3(37.0f, 2.5f, 0));

    Players(t, 2, 3.0f, 3.0f);
    return stage;
}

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

engine::Template Stage3Template() {
    return Template::Define("TandemtrekStage3", [] { return BuildStage3(); });
}

engine::Template Stage5Template() {
    return Template::Define("TandemtrekStage5", [] { return BuildStage5(); });
}

}  // namespace Tandemtrek
