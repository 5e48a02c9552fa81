// The column game's scene: camera, ad pacing, sounds, backdrop, start platform, the row of
// columns, the thief, the manager and the screens, with every tuned value of the game.
#include "games/arcade/nightpilfer/NightpilferScene.h"

#include "ads/AdsGameManager.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/NLCameraPlay.h"
#include "games/arcade/nightpilfer/NLColumnManager.h"
#include "games/arcade/nightpilfer/NLGameManager.h"
#include "games/arcade/nightpilfer/NLPlayer.h"
#include "games/arcade/nightpilfer/NightpilferSceneParts.h"
#include "games/arcade/nightpilfer/UIManager.h"

using namespace engine;

namespace Nightpilfer {

namespace {

// Half the visible height: the tallest double jump from the highest roof stays on screen.
constexpr float kCameraSize = 13.0f;
// The tap pans the camera from here to its play position.
const Vector3 kCameraStart(-3.0f, -3.5f, -10.0f);
// Column cap tops sit this far below their column's origin, so that the heights the row draws
// (-5 to 4) put the roofs in the lower half of the screen.
constexpr float kCapTop = -3.0f;
constexpr float kCapHeight = 0.7f;
// Width of a column at x scale 1; the row scales it by 1 to MaxColumnWidth.
constexpr float kColumnWidth = 3.6f;
// Depth of a column's body below its cap: always past the bottom of the screen.
constexpr float kBodyDepth = 40.0f;
// The thief's fixed x, a third in from the left edge, so the next roofs show early.
constexpr float kThiefX = -4.5f;
// The row starts here; the start platform ends a little left of it.
constexpr float kRowX = 11.0f;
constexpr int kColumnCount = 6;
// Spacing of the row, and the seconds the start platform takes for its five spacings.
constexpr float kSpacing = 9.0f;
constexpr int kPlatformSeconds = 8;
// Where recycled columns come back in: one spacing behind the last column of an average row at
// the moment the first column leaves (scene x of the column at index count - ratio).
constexpr float kReentryX = kRowX + 38.0f;

const Color kNight(0.05f, 0.06f, 0.14f);
const std::vector<Color> kRoofColors = {
    {0.56f, 0.27f, 0.25f}, {0.30f, 0.36f, 0.50f}, {0.20f, 0.45f, 0.47f},
    {0.46f, 0.30f, 0.50f}, {0.64f, 0.50f, 0.26f}, {0.36f, 0.45f, 0.28f},
};
const Color kWindowLit(1.0f, 0.86f, 0.45f, 0.9f);
const Color kWindowDark(0.05f, 0.05f, 0.1f, 0.45f);

Camera* BuildCamera() {
    SceneObject* go = SceneObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition(kCameraStart);
    auto* camera = go->AddComponent<Camera>();
    camera->orthographic = true;
    camera->orthographicSize = kCameraSize;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = kNight;
    go->AddComponent<NLCameraPlay>();
    return camera;
}

NLBlock* Block(const std::string& name, Transform* column, const std::string& tag, Vector2 size, float top,
               Color color, float radius) {
    SceneObject* go = SceneObject::Create(name, column);
    go->tag = tag;
    go->transform()->SetLocalPosition(Vector3(0, top, 0));
    const Vector2 pivot(0.5f, 1.0f);
    auto sprite = radius > 0 ? Sprite::RoundedBox(size, radius, pivot) : Sprite::Box(size, pivot);
    go->AddComponent<SpriteRenderer>(sprite, color);
    auto* collider = go->AddComponent<BoxCollider2D>(size);
    collider->SetOffset(Vector2(0, -size.y / 2.0f));
    return go->AddComponent<NLBlock>();
}

// Lit and dark windows on a column's face; they are not blocks, so the row's colour leaves them.
void Windows(Transform* body, float width, int seed) {
    const int across = width > kColumnWidth ? 4 : 2;
    for (int row = 0; row < 7; ++row) {
        for (int i = 0; i < across; ++i) {
            const bool lit = (row * 7 + i * 3 + seed) % 5 == 0;
            SceneObject* go = SceneObject::Create("Window", body);
            const float x = (static_cast<float>(i) - static_cast<float>(across - 1) / 2.0f) * width / across;
            go->transform()->SetLocalPosition(Vector3(x, -1.2f - 1.6f * static_cast<float>(row), 0));
            auto* renderer = go->AddComponent<SpriteRenderer>(
                Sprite::Box(Vector2(width / across * 0.45f, 0.8f)), lit ? kWindowLit : kWindowDark);
            renderer->sortingOrder = 1;
        }
    }
}

NLColumn* BuildColumn(const std::string& name, Transform* parent, Vector3 position, float width, Color color,
                      int seed) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetPosition(position);
    auto* column = go->AddComponent<NLColumn>();
    // The cap overhangs the face a little, like a roof ledge; it is the ground and never kills.
    column->Top =
        Block("Top", go->transform(), "Valid", Vector2(width + 0.3f, kCapHeight), kCapTop, color, 0.15f);
    column->Bot =
        Block("Bot", go->transform(), "Wall", Vector2(width, kBodyDepth), kCapTop - kCapHeight, color, 0);
    SceneObject* ledge = SceneObject::Create("Shade", column->Top->transform());
    ledge->transform()->SetLocalPosition(Vector3(0, -kCapHeight, 0));
    ledge
        ->AddComponent<SpriteRenderer>(Sprite::Box(Vector2(width, 0.25f), Vector2(0.5f, 1.0f)),
                                       Color(0, 0, 0, 0.28f))
        ->sortingOrder = 1;
    Windows(column->Bot->transform(), width, seed);
    return column;
}

NLColumnManager* BuildRow() {
    // The start platform reaches from off the left edge to near the right one, so the first roof
    // of the row shows up a moment after the run starts.
    NLColumn* platform = BuildColumn("InitColumn", nullptr, Vector3(-7.0f, 0, 0), 26.0f, kRoofColors[1], 3);

    SceneObject* go = SceneObject::Create("NLColumnManager");
    go->transform()->SetPosition(Vector3(kRowX, 0, 0));
    auto* row = go->AddComponent<NLColumnManager>();
    for (int i = 0; i < kColumnCount; ++i) {
        const float x = i == kColumnCount - 3 ? kReentryX : kRowX + kSpacing * static_cast<float>(i + 1);
        BuildColumn("Column" + std::to_string(i), go->transform(), Vector3(x, 0, 0), kColumnWidth,
                    kRoofColors[0], i);
    }
    row->colors = kRoofColors;
    // Leftward and speeding up with every scoring jump.
    row->InitMoveSpeed = 5.5f;
    row->DeltaSpeed = -0.04f;
    row->TimeInit = kPlatformSeconds;
    row->MaxColumnWidth = 2.5f;
    row->MaxColumnHeight = 5;
    row->distanceBetweenTwoCol = kSpacing;
    row->ratio = 3;
    row->InitColumn = platform;
    return row;
}

}  // namespace

void BuildNightpilferScene() {
    Camera* camera = BuildCamera();
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    BuildSounds();
    BuildBackdrop();
    NLColumnManager* row = BuildRow();
    NLPlayer* player = BuildThief(Vector3(kThiefX, kCapTop + 0.9f, 0));

    auto* manager = SceneObject::Create("NLGameManager")->AddComponent<NLGameManager>();
    manager->Player = player;
    manager->NLColumnManager = row;
    manager->duration = 1.0f;
    manager->UIManager = BuildScreens(manager, camera->GetComponent<NLCameraPlay>());
}

}  // namespace Nightpilfer
