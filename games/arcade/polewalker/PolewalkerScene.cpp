/*
 * Assembles the stick-bridge scene in one pass: service objects first, then the camera with its
 * background layers, the empty holders, the UI panels and finally the game manager. The camera
 * object is handed to the sky, the skyline and the manager, so it has to exist before them. The
 * manager is where everything meets: it is given the templates, holders, panel pointers and tuned
 * numbers, and then the buttons are bound to it. Sorting orders rise from the sky at -100 through
 * the skyline at -50 and the lamps at -40 to the gameplay objects, which start at 0.
 */
#include "games/arcade/polewalker/PolewalkerScene.h"

#include "ads/AdsGameManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "games/arcade/polewalker/GameManager.h"
#include "games/arcade/polewalker/PWAudioManager.h"
#include "games/arcade/polewalker/PWCameraLerp.h"
#include "games/arcade/polewalker/PWParallax.h"
#include "games/arcade/polewalker/PWParallaxBG.h"
#include "games/arcade/polewalker/PWParallaxLamp.h"
#include "games/arcade/polewalker/PolewalkerArt.h"
#include "games/arcade/polewalker/PolewalkerTemplates.h"
#include "games/arcade/polewalker/PolewalkerUi.h"
#include "games/arcade/polewalker/StateManager.h"

using namespace engine;

namespace Polewalker {

namespace {

// The camera starts above the pillars and the intro brings it down to the play place.
const Vector3 kCameraStart(2.0f, 3.0f, -10.0f);
// Half the visible height: 12 units tall, 6.75 wide on the portrait screen.
constexpr float kOrthographicSize = 6.0f;

SceneObject* MakeCamera() {
    SceneObject* camera = SceneObject::Create("Main Camera");
    camera->tag = "MainCamera";
    camera->transform()->SetPosition(kCameraStart);
    auto* lens = camera->AddComponent<Camera>();
    lens->orthographicSize = kOrthographicSize;
    lens->clearFlags = ClearMode::SolidColor;
    lens->backgroundColor = Color(0.06f, 0.07f, 0.18f);
    camera->AddComponent<AudioListener>();
    camera->AddComponent<PWCameraLerp>()->currentCamera = camera;
    return camera;
}

// As a child of the camera the quad stays in view wherever the camera goes, so any sense of
// movement has to come from the scroller.
void MakeSky(SceneObject* camera) {
    SceneObject* sky = SceneObject::Create("Sky", camera->transform());
    // With the camera at z -10 this puts the sky at world z 10, behind the skyline at 5 and the
    // lamps at 4.
    sky->transform()->SetLocalPosition(Vector3(0.0f, 0.0f, 20.0f));
    // The view is 6.75 by 12 units, so this scale leaves a margin of 0.225 at each side and 0.2 at
    // top and bottom. A larger orthographic size or a wider screen needs a larger quad.
    sky->transform()->SetLocalScale(Vector3(7.2f, 12.4f, 1.0f));
    Material material;
    material.name = "Sky";
    material.mainTexture = Art::SkyTexture();
    auto* quad = sky->AddComponent<MeshRenderer>(material);
    quad->sortingOrder = -100;
    auto* scroller = sky->AddComponent<PWParallaxBG>();
    scroller->parallaxSpeed = 0.006f;
    scroller->currentCamera = camera;
}

void MakeSkyline(SceneObject* camera) {
    const auto sprite = Art::SkylineSprite();
    SceneObject* skyline = SceneObject::Create("Skyline");
    skyline->transform()->SetPosition(Vector3(0.0f, -6.6f, 5.0f));
    skyline->AddComponent<SpriteRenderer>(sprite)->sortingOrder = -50;
    // Neighbours on both sides, so the layer shows no edge between its jumps.
    for (const float side : {-1.0f, 1.0f}) {
        SceneObject* copy = SceneObject::Create("Skyline side", skyline->transform());
        // The offset comes from the sprite itself, so the seams stay closed if the picture's width
        // changes. At 12 units wide the copies sit at -12 and 12, and the three pictures span -18
        // to 18 around the layer.
        copy->transform()->SetLocalPosition(Vector3(side * sprite->size().x, 0.0f, 0.0f));
        copy->AddComponent<SpriteRenderer>(sprite)->sortingOrder = -50;
    }
    auto* layer = skyline->AddComponent<PWParallax>();
    layer->Cam = camera;
    layer->parallaxEffect = 0.85f;
}

void MakeLamps() {
    SceneObject* lamps = SceneObject::Create("Lamps");
    lamps->transform()->SetPosition(Vector3(1.0f, -3.9f, 4.0f));
    lamps->AddComponent<SpriteRenderer>(Art::LampSprite())->sortingOrder = -40;
    auto* layer = lamps->AddComponent<PWParallaxLamp>();
    // Moves along with the camera at half its pace: a middle distance.
    layer->distanceX = -0.5f;
    // Follows within the frame at any frame rate.
    layer->smoothingX = 1000.0f;
}

Transform* MakeHolder(const char* name, Vector3 euler = Vector3::zero) {
    SceneObject* holder = SceneObject::Create(name);
    holder->transform()->SetEulerAngles(euler);
    return holder->transform();
}

void Tune(GameManager* manager) {
    manager->startPos = Vector3::zero;
    manager->minMaxRange = Vector2(0.4f, 1.6f);
    manager->spawnRange = Vector2(1.5f, 3.0f);
    manager->cameraOffsetX = 0.0f;
    manager->stickIncreaseSpeed = 4.0f;
    manager->maxStickSize = 7.0f;
}

}  // namespace

void BuildPolewalkerScene() {
    // The kept state wakes before the manager, which reads its flag when it wakes.
    SceneObject::Create("StateManager")->AddComponent<StateManager>();
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    SceneObject::Create("PWAudioManager")->AddComponent<PWAudioManager>()->sounds = Art::Sounds();

    SceneObject* camera = MakeCamera();
    MakeSky(camera);
    MakeSkyline(camera);
    MakeLamps();

    // A stick extends along its own up axis, so -90 degrees about z lays it out to the right and
    // -180 makes it hang straight down from its foot.
    Transform* flat = MakeHolder("StickFlat", Vector3(0.0f, 0.0f, -90.0f));
    Transform* down = MakeHolder("StickDown", Vector3(0.0f, 0.0f, -180.0f));
    Transform* pillars = MakeHolder("Platforms");
    Transform* heroes = MakeHolder("PlayerManager");
    Transform* sticks = MakeHolder("StickManager");
    const Ui::Panels panels = Ui::BuildPanels();

    SceneObject* managerObject = SceneObject::Create("GameManager");
    // The camera intro starts from here.
    managerObject->transform()->SetPosition(kCameraStart);
    auto* manager = managerObject->AddComponent<GameManager>();
    // The manager's fields are filled from here on, after the component has been added, so code
    // that runs during the adding cannot rely on them.
    Tune(manager);
    manager->pillarTemplate = Templates::Pillar();
    manager->heroTemplate = Templates::Hero();
    manager->stickTemplate = Templates::Stick();
    manager->diamondTemplate = Templates::Diamond();
    manager->currentCamera = camera;
    manager->rotateTransform = flat;
    manager->endRotateTransform = down;
    manager->scorePanel = panels.scorePanel;
    manager->startPanel = panels.startPanel;
    manager->endPanel = panels.endPanel;
    manager->scoreText = panels.scoreText;
    manager->scoreEndText = panels.scoreEndText;
    manager->diamondsText = panels.diamondsText;
    manager->highScoreText = panels.highScoreText;
    manager->flatformPos = pillars;
    manager->transPlayerManager = heroes;
    manager->transStickManager = sticks;
    // Needs both the finished panels and the manager, so it comes last. The in-play HOME and RETRY
    // buttons are not part of this step; they are handed to PWPlayingPanel instead.
    Ui::BindButtons(panels, manager);
}

}  // namespace Polewalker
