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

SceneObject* BuildStage2() {
    SceneObject* stage = NewStage("Stage2");
    Transform* t = stage->transform();
    Backdrop(t, 58);

    BuildBlock("WallLeft", t, -3, 0, -1, 14);
    BuildBlock("Floor", t, 0, 0, 12, 2);
    BuildBlock("Upper", t, 13, 0, 32, 6);
    BuildBlock("CorridorRoof", t, 17, 9, 26, 14);
    BuildBlock("Lower", t, 33, 0, 45, 2);
    BuildBlock("Shelf", t, 37, 5, 40, 5);
    BuildBlock("ExitLedge", t, 46, 0, 56, 5);
    BuildBlock("WallRight", t, 57, 0, 60, 14);

    BuildSign(t, Vector3(5.0f, 6.3f, 0), "Too heavy? Push with a friend on top");
    BuildSign(t, Vector3(13.0f, 9.6f, 0), "Boxes in a row move together");
    BuildSign(t, Vector3(43.0f, 6.5f, 0), "Drop the box as a step");

    // Counted 2: one character alone cannot move it, one carrying the other can. Pushed against the
    // upper floor it is the step up.
    Pieces::Box(t, Vector3(6, 3, 0), 2, 2, 2);

    // A corridor too low to jump the boxes in it: 1.6 high.
    Pieces::Platform(t, Vector3(17, 8.6f, 0), 10, Pieces::StonePack(), Direction::Down);
    for (const float x : {18.0f, 19.0f, 20.0f}) Pieces::Box(t, Vector3(x, 7, 0), 1, 1, 1);

    // Reached by standing on a partner; pushed off either side it lands on the lower floor.
    Pieces::Box(t, Vector3(39, 6, 0), 1, 1, 1);

    BuildKey(t, Vector3(48.5f, 6.35f, 0));
    BuildDoor(t, Vector3(53.0f, 5.5f, 0));

    Players(t, 2, 3.0f, 3.0f);
    return stage;
}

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

SceneObject* BuildStage4() {
    SceneObject* stage = NewStage("Stage4");
    Transform* t = stage->transform();
    Backdrop(t, 69);

    BuildBlock("WallLeft", t, -3, 0, -1, 14);
    BuildBlock("Floor", t, 0, 0, 7, 2);
    BuildBlock("ShuttlePit", t, 8, 0, 15, 0);
    BuildBlock("Middle", t, 16, 0, 23, 2);
    BuildBlock("PadLedge", t, 24, 0, 31, 5);
    BuildBlock("BlinkPit", t, 32, 0, 48, 2);
    BuildBlock("LiftLedge", t, 49, 0, 54, 5);
    BuildBlock("LiftShaft", t, 55, 0, 56, 3);
    BuildBlock("DoorLedge", t, 57, 0, 65, 9);
    BuildBlock("WallRight", t, 66, 0, 69, 18);

    BuildSign(t, Vector3(4.0f, 6.3f, 0), "Three of you: Tab swaps");
    BuildSign(t, Vector3(19.5f, 6.0f, 0), "Jump pad!");
    BuildSign(t, Vector3(40.0f, 9.0f, 0), "Wait for the steps");
    BuildSign(t, Vector3(52.0f, 9.0f, 0), "Step on to ride up");

    BuildSpikes(t, Vector3(11.5f, 0.5f, 0), 8);
    Pieces::Shuttle(t, Vector3(8, 2.0f, 0), Vector3(13, 2.0f, 0), 3);

    BuildCheckPoint(t, Vector3(17.0f, 2.5f, 0));
    Pieces::JumpPad(t, Vector3(22.0f, 2.5f, 0));

    BuildCheckPoint(t, Vector3(26.0f, 5.5f, 0));
    BuildSpikes(t, Vector3(40.0f, 2.5f, 0), 17);
    // Each shows a second after the one before, so the steps appear as a wave to follow.
    Pieces::BlinkPlatform(t, Vector3(34, 5.0f, 0), 3, 0.0f);
    Pieces::BlinkPlatform(t, Vector3(39, 5.0f, 0), 3, 1.0f);
    Pieces::BlinkPlatform(t, Vector3(44, 5.0f, 0), 3, 2.0f);

    BuildCheckPoint(t, Vector3(50.0f, 5.5f, 0));
    // Comes back down for the next one once its rider has stepped off.
    Pieces::StepOnPlatform(t, Vector3(55, 5.0f, 0), Vector3(55, 9.0f, 0), 2, true);

    BuildKey(t, Vector3(59.5f, 10.35f, 0));
    BuildDoor(t, Vector3(63.0f, 9.5f, 0));

    Players(t, 3, 3.5f, 3.0f);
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
    BuildSign(t, Vector3(20.5f, 7.6f, 0), "Shields up!");
    BuildSign(t, Vector3(25.6f, 6.7f, 0), "Too tall?\nBlue button");
    BuildSign(t, Vector3(37.9f, 8.0f, 0), "Never press\nthe black one");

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

engine::Template Stage2Template() {
    return Template::Define("TandemtrekStage2", [] { return BuildStage2(); });
}

engine::Template Stage3Template() {
    return Template::Define("TandemtrekStage3", [] { return BuildStage3(); });
}

engine::Template Stage4Template() {
    return Template::Define("TandemtrekStage4", [] { return BuildStage4(); });
}

engine::Template Stage5Template() {
    return Template::Define("TandemtrekStage5", [] { return BuildStage5(); });
}

}  // namespace Tandemtrek
