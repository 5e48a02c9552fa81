// The play scene: the train on its night plain, the intro's orbiting view with its panel and SKIP,
// then the round: the first-person player in the cab, the gun seat on the wagon, the spider on a
// baked navigation mesh, the countdown, the HUD with the minimap and the arrow, the pause panel and
// the game-over screen with its ad.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/services/Locomotive.h"
#include "engine/services/TrainControlPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/CameraView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "games/train/AdsController.h"
#include "games/train/BooleanManager.h"
#include "games/train/ContainerAnimation.h"
#include "games/train/DesktopControls.h"
#include "games/train/GameManager.h"
#include "games/train/GunController.h"
#include "games/train/MainMenuu.h"
#include "games/train/ManagerTrain.h"
#include "games/train/ManagerTurret.h"
#include "games/train/MenuChanger.h"
#include "games/train/NightScenery.h"
#include "games/train/RumbletonScenes.h"
#include "games/train/RumbletonUi.h"
#include "games/train/SpiderController.h"
#include "games/train/TagsManager.h"
#include "games/train/Timer.h"
#include "games/train/TrainWorld.h"
#include "games/train/cameraControllerMiniMap.h"
#include "games/train/playerController.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/PlayerHud.h"
#include "kits/shooter/player/PlayerRig.h"
#include "kits/shooter/player/PlayerStats.h"

namespace Rumbleton {

using namespace engine;

namespace {

using Points = std::vector<std::pair<float, float>>;

// 180 s is 3:00, the same time the HUD label shows before the timer first writes to it, so change
// both together.
constexpr float kRoundSeconds = 180.0f;
// The spider runs at 60 % of the train's top speed.
constexpr float kSpiderSpeed = TrainWorld::kTopSpeed * 0.6f;
// A world position, 75 units from the origin on the ground plane: sqrt(60² + 45²).
const Vector3 kSpiderStart(-60.0f, 0.0f, 45.0f);
const Color kSpiderBody(0.12f, 0.1f, 0.1f, 1.0f);
const Color kSpiderEye(0.95f, 0.15f, 0.1f, 1.0f);
// Markers over the player and the spider that only the minimap's camera draws.
constexpr int kMapLayer = 8;
// 1 << 8 is 256, so the complement has every bit set but bit 8. A camera with this mask draws all
// layers except the markers' one.
constexpr std::int32_t kWithoutMap = ~(1 << kMapLayer);

// The marker is a child of `over`, so it follows without any script. It hangs 8 up, well below the
// minimap camera at 45, and is unlit so that the night's dim light cannot darken it on the map.
void MapMarker(Transform* over, float radius, Color color) {
    SceneObject* marker = SceneObject::Create("MiniMapMarker", over);
    marker->layer = kMapLayer;
    marker->transform()->SetLocalPosition(Vector3(0, 8, 0));
    Material flat;
    flat.color = color;
    flat.shading = Shading::Unlit;
    // A culling mask hides the sphere from a camera but need not hide its shadow, so the shadow is
    // switched off too.
    marker->AddComponent<MeshRenderer>(Mesh::Sphere(radius, 10, 6), flat)->castShadows = false;
}

MeshRenderer* Paint(SceneObject* object, std::shared_ptr<Mesh> mesh, Color color,
                    Shading shading = Shading::Flat) {
    Material material;
    material.color = color;
    material.shading = shading;
    return object->AddComponent<MeshRenderer>(std::move(mesh), material);
}

// `at` and `euler` are relative to the parent, so a built-up model such as the spider moves, turns
// and scales as one when its root does.
SceneObject* Piece(const char* name, Transform* parent, std::shared_ptr<Mesh> mesh, Color color, Vector3 at,
                   Vector3 euler = Vector3::zero) {
    SceneObject* piece = SceneObject::Create(name, parent);
    piece->transform()->SetLocalPosition(at);
    piece->transform()->SetLocalRotation(Quaternion::Euler(euler));
    Paint(piece, std::move(mesh), color);
    return piece;
}

// A clip that turns its object once round the vertical in `seconds`, looping.
std::shared_ptr<AnimatorController> Orbit(float seconds) {
    // Linear keys keep the turn even: with 24 s it runs at 15 degrees a second. The last key, 360,
    // is the same heading as the first, 0, so the loop restarts without a jump; easing would make
    // the view slow down at every lap.
    auto clip = AnimationClip::Create("Orbit", seconds, WrapMode::Loop);
    clip->SetCurve("", "localEulerAngles.y",
                   AnimationCurve::FromPoints(Points{{0, 0}, {seconds, 360}}, CurveInterpolation::Linear));
    auto controller = AnimatorController::Create("IntroOrbit");
    controller->AddLayer("Base Layer").AddState("Orbit", clip);
    return controller;
}

// The intro panel's animator: still until "ComePanel" grows the panel in.
std::shared_ptr<AnimatorController> ComePanelController() {
    // The panel overshoots to 1.08 at 0.35 s and settles at 1 by 0.5 s. Only x and y are keyed, so
    // z must already be 1 on the panel.
    auto clip = AnimationClip::Create("ComePanel", 0.5f);
    for (const char* axis : {"localScale.x", "localScale.y"})
        clip->SetCurve("", axis,
                       AnimationCurve::FromPoints(Points{{0, 0}, {0.35f, 1.08f}, {0.5f, 1}},
                                                  CurveInterpolation::Smooth));
    auto controller = AnimatorController::Create("IntroPanel");
    auto& layer = controller->AddLayer("Base Layer");
    // Idle carries no clip, so it leaves the panel at the zero scale BuildIntro gives it.
    layer.AddState("Idle");
    layer.AddState("ComePanel", clip);
    return controller;
}

// The spider's lunge: it rears up and back every 1.6 s, so its reach enters a player it stands by
// once a lunge.
std::shared_ptr<AnimatorController> LungeController() {
    auto clip = AnimationClip::Create("Lunge", 1.6f, WrapMode::Loop);
    // All three axes share one curve: rest until 0.9 s, a swell to 1.6 at 1.1 s, then back to 1.
    // It scales the spider's root, so the 0.8 trigger sphere grows to 1.28 and shrinks again; that
    // is what produces a fresh overlap for a player the agent has stopped beside.
    for (const char* axis : {"localScale.x", "localScale.y", "localScale.z"})
        clip->SetCurve("", axis,
                       AnimationCurve::FromPoints(Points{{0, 1}, {0.9f, 1}, {1.1f, 1.6f}, {1.6f, 1}},
                                                  CurveInterpolation::Smooth));
    auto controller = AnimatorController::Create("Spider");
    controller->AddLayer("Base Layer").AddState("Lunge", clip);
    return controller;
}

// Everything here is parented under `intro`, so switching that one object off takes the camera,
// title, panel and SKIP button with it. `gamePlay` is only passed on to the ContainerAnimation.
void BuildIntro(SceneObject* intro, const TrainWorld& world, SceneObject* gamePlay) {
    SceneObject* pivot = SceneObject::Create("IntroPivot", intro->transform());
    // The locomotive's position is read once. The pivot belongs to the intro, not to the train, so
    // it would not follow if the train moved.
    pivot->transform()->SetPosition(world.locomotive->transform()->position() + Vector3(0, 1.5f, 0));
    pivot->AddComponent<Animator>(Orbit(24.0f));
    SceneObject* eye = SceneObject::Create("IntroCamera", pivot->transform());
    // The pivot's turning swings the camera round a circle of radius 16. Tilted down 18 degrees,
    // its axis drops about 5.2 over those 16 units, so from 7 up it passes about 1.8 above the
    // pivot and keeps the train a little below the middle of the picture.
    eye->transform()->SetLocalPosition(Vector3(0, 7.0f, -16.0f));
    eye->transform()->SetLocalRotation(Quaternion::Euler(18, 0, 0));
    Camera* camera = NightScenery::AddCamera(eye, 60, 400);
    camera->cullingMask = kWithoutMap;

    Canvas* canvas = RumbletonUi::Canvas("IntroCanvas", 8);
    canvas->transform()->SetParent(intro->transform(), false);
    Transform* root = canvas->transform();
    RumbletonUi::Label("IntroTitle", root, Vector2(0.5f, 0), Vector2(0, 60), Vector2(400, 40), "RUMBLETON",
                       34);
    Button* skip =
        RumbletonUi::Button("SKIP", root, Vector2(1, 1), Vector2(-60, -64), Vector2(96, 34), "SKIP");

    Image* panel =
        UiFactory::MakeImage("ComePanel", root, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(420, 150),
                             RumbletonUi::kPanel, Image::Shape::RoundedRectangle);
    // Starts invisible: zero width and height until the ComePanel clip scales x and y up. z stays
    // 1 because no clip touches it.
    panel->transform()->SetLocalScale(Vector3(0, 0, 1));
    Transform* p = panel->transform();
    RumbletonUi::Label("ComeTitle", p, Vector2(0.5f, 1), Vector2(0, -24), Vector2(400, 30),
                       "Hold the train till dawn", 22);
    RumbletonUi::Label("ComeLine1", p, Vector2(0.5f, 1), Vector2(0, -62), Vector2(400, 22),
                       "Look at a lever in the cab and press USE (F)", 15);
    RumbletonUi::Label("ComeLine2", p, Vector2(0.5f, 1), Vector2(0, -86), Vector2(400, 22),
                       "Keep moving: the spider is slower than the train", 15);
    RumbletonUi::Label("ComeLine3", p, Vector2(0.5f, 1), Vector2(0, -110), Vector2(400, 22),
                       "On the wagon take the GUN: O fires, L lights", 15);
    auto* animator = panel->sceneObject()->AddComponent<Animator>(ComePanelController());

    auto* container = intro->AddComponent<ContainerAnimation>();
    container->GamePlay = gamePlay;
    container->UI = animator;
    // The click listener is stored in the button, so it holds a Ref and tests it on each click
    // instead of keeping a raw pointer that could outlive the component.
    Ref<ContainerAnimation> self(container);
    skip->onClick.AddListener([self] {
        if (self) self->SkipThis();
    });
}

// The root carries the agent, body, trigger, animator and SpiderController, while the visible
// parts are plain children. SpiderController looks up its NavAgent on its own object, so the agent
// has to stay on this root.
SceneObject* BuildSpider(Transform* parent) {
    SceneObject* spider = SceneObject::Create("Spider", parent);
    spider->tag = "Enemy";
    spider->transform()->SetPosition(kSpiderStart);
    auto* agent = spider->AddComponent<NavAgent>();
    agent->speed = kSpiderSpeed;
    agent->acceleration = 20.0f;
    agent->angularSpeed = 360.0f;
    agent->radius = 1.2f;
    agent->height = 2.0f;
    // The agent halts 2 units short of the player, beyond the resting trigger radius of 0.8. Bites
    // therefore depend on the lunge enlarging the trigger; change this distance, the radius and
    // the lunge's peak together.
    agent->stoppingDistance = 2.0f;
    // Kinematic, so the agent alone moves the spider and neither gravity nor collisions push it
    // about.
    spider->AddComponent<Body3D>()->SetBodyType(BodyType::Kinematic);
    auto* reach = spider->AddComponent<SphereCollider>(0.8f);
    reach->SetCenter(Vector3(0, 1.2f, 0));
    // As a trigger the sphere reports overlaps without blocking the player.
    reach->SetIsTrigger(true);
    spider->AddComponent<Animator>(LungeController());

    Transform* t = spider->transform();
    Piece("Abdomen", t, Mesh::Sphere(1.0f, 16, 10), kSpiderBody, Vector3(0, 1.2f, -0.9f))
        ->transform()
        ->SetLocalScale(Vector3(1.2f, 0.9f, 1.4f));
    Piece("Head", t, Mesh::Sphere(0.6f, 14, 8), kSpiderBody, Vector3(0, 1.1f, 0.6f));
    // The eyes sit on the head's surface: from its centre they are off by 0.22, 0.25 and 0.5, a
    // distance of about 0.6, which is the head's radius.
    for (float x : {-0.22f, 0.22f})
        Piece("Eye", t, Mesh::Sphere(0.1f, 8, 6), kSpiderEye, Vector3(x, 1.35f, 1.1f));
    // Eight legs, four a side, mirrored by the sign of `side`. For i = 0 to 3, z runs 0.7, 0.2,
    // -0.3, -0.8 and yaw 60, 80, 100, 120 degrees, so the legs fan from front to back. The third
    // left leg (side -1, i = 2) gets z -0.3 and yaw -100.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 4; ++i) {
            const float z = 0.7f - static_cast<float>(i) * 0.5f;
            const float yaw = static_cast<float>(side) * (60.0f + static_cast<float>(i) * 20.0f);
            Piece("Leg", t, Mesh::Box({0.14f, 0.14f, 1.9f}), kSpiderBody,
                  Vector3(static_cast<float>(side) * 0.9f, 0.75f, z), Vector3(25, yaw, 0));
        }
    }

    auto* controller = spider->AddComponent<SpiderController>();
    SceneObject* label = SceneObject::CreateWith<RectTransform>("SpiderCanvas", t);
    label->transform()->SetLocalPosition(Vector3(0, 3.4f, 0));
    auto* canvas = label->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    // The size is in canvas units, far too large for the world as it stands. SpiderController
    // scales the canvas down in its physics step; at kLabelScale, 600 by 180 becomes about 2.4 by
    // 0.7 units, before the root's own scale.
    static_cast<RectTransform*>(label->transform())->SetSizeDelta(Vector2(600, 180));
    Text* distance = UiFactory::MakeText("CurrentDistance", label->transform(), Vector2(0.5f, 0.5f),
                                         Vector2::zero, Vector2(600, 180), "", 150, kSpiderEye);
    distance->raycastTarget = false;
    controller->CCanvas = label;
    controller->CurrentDistance = distance;
    return spider;
}

}  // namespace

// Order matters: the train world comes first because the player, the gun seat and the intro are
// placed from it; the player and spider come before the map, arrow, timer and key bindings that
// point at them. The pointers are wired by hand, so a new component that needs one of these
// objects has to be given it here.
void BuildGamePlayRumbleton() {
    SceneObject::Create("MenuChanger")->AddComponent<MenuChanger>();
    TrainWorld world = TrainWorld::Build();
    SceneObject::Create("BooleanManager")->AddComponent<BooleanManager>();
    SceneObject::Create("TagsManager")->AddComponent<TagsManager>();

    SceneObject* intro = SceneObject::Create("IntroGamePlay");
    SceneObject* gamePlay = SceneObject::Create("GamePlay");

    // The player, standing between the levers, facing the way the train runs.
    MossgateFPS::PlayerRigOptions options;
    options.position = world.standingSpot->position() + Vector3(0, 0.95f, 0);
    options.yaw = world.locomotive->transform()->eulerAngles().y;
    options.cab = world.cab.get();
    const MossgateFPS::PlayerRig rig = MossgateFPS::BuildPlayerRig(options);
    // Put under GamePlay so the player sleeps with the rest of the round while the intro runs.
    rig.root->transform()->SetParent(gamePlay->transform());
    rig.camera->backgroundColor = NightScenery::kSky;
    rig.camera->farClipPlane = 1000;
    rig.stats->useConsumeSystem = false;
    // The rig's HUD may be absent, hence the test; the other rig members used here are
    // dereferenced unchecked and must exist.
    if (rig.hud) rig.hud->transform()->SetParent(gamePlay->transform());

    SceneObject* spider = BuildSpider(gamePlay->transform());

    // The in-play UI: the train's panel and the round's HUD.
    SceneObject* inPlay = SceneObject::Create("IUPrincepal", gamePlay->transform());
    // The train's panel and the round's HUD share one parent, so whoever holds `inPlay` can hide
    // both at once. The timer and the player's stats are both given it.
    world.panel->transform()->SetParent(inPlay->transform());
    Canvas* hud = RumbletonUi::Canvas("GamePanel", 6);
    hud->transform()->SetParent(inPlay->transform());
    Transform* h = hud->transform();
    Image* clock = UiFactory::MakeImage("TimeBox", h, Vector2(0.5f, 1), Vector2(0, -58), Vector2(110, 34),
                                        RumbletonUi::kPanel, Image::Shape::RoundedRectangle);
    clock->raycastTarget = false;
    Text* time = RumbletonUi::Label("Time", clock->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                    Vector2(110, 34), "03:00", 22);
    Button* pause =
        RumbletonUi::Button("PauseButton", h, Vector2(1, 1), Vector2(-40, -78), Vector2(52, 40), "II");
    Button* gunButton = RumbletonUi::Button("GunButton", h, Vector2(0.5f, 0), Vector2(0, 112),
                                            Vector2(110, 34), "GUN", Color(0.25f, 0.35f, 0.6f, 1.0f), 16);
    // Starts hidden; the GunController on the seat receives it as ButtonToActivate.
    gunButton->sceneObject()->SetActive(false);
    Image* frame = UiFactory::MakeImage("MiniMapFrame", h, Vector2(0, 1), Vector2(72, -112),
                                        Vector2(118, 118), RumbletonUi::kPanel);
    frame->raycastTarget = false;
    // At 110 inside a 118 frame, the map leaves a border of 4 on each side.
    Image* map = UiFactory::MakeImage("MiniMap", frame->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                      Vector2(110, 110), Color::white);
    map->raycastTarget = false;
    auto* view = map->sceneObject()->AddComponent<CameraView>();

    // The minimap camera rides above the player and turns with the player's yaw.
    SceneObject* top = SceneObject::Create("MiniMapCamera", rig.player->transform());
    // Being a child of the player, the camera keeps its height of 45 above them wherever they go.
    // The far plane of 100 leaves 55 units of reach below the player's level.
    top->transform()->SetLocalPosition(Vector3(0, 45, 0));
    auto* topCamera = top->AddComponent<Camera>();
    topCamera->orthographic = true;
    topCamera->orthographicSize = 32;
    topCamera->farClipPlane = 100;
    topCamera->clearFlags = ClearMode::SolidColor;
    topCamera->backgroundColor = NightScenery::kSky;
    top->AddComponent<cameraControllerMiniMap>()->FollowPoint = rig.player->transform();
    view->Show(topCamera);
    MapMarker(rig.player->transform(), 2.0f, Color(0.3f, 0.95f, 0.4f, 1.0f));
    MapMarker(spider->transform(), 2.6f, kSpiderEye);
    // The intro, player and gun cameras all get this mask. The minimap's camera is the one left
    // without it, and so the one that shows the markers.
    rig.camera->cullingMask = kWithoutMap;

    // The arrow under the view that points at the spider.
    SceneObject* arrow = SceneObject::Create("Arrow", rig.mainCamera->transform());
    // Parented to the camera, the arrow keeps its place in the view, 1.1 ahead and 0.32 above the
    // axis, however the player looks around.
    arrow->transform()->SetLocalPosition(Vector3(0, 0.32f, 1.1f));
    SceneObject* shaft = Piece("ArrowShaft", arrow->transform(), Mesh::Box({0.03f, 0.03f, 0.16f}), kSpiderEye,
                               Vector3(0, 0, 0));
    shaft->GetComponent<MeshRenderer>()->castShadows = false;
    // A square box turned 45 degrees shows a corner forwards, which makes an arrowhead at the
    // shaft's +z end. The model therefore points along its own +z.
    SceneObject* tip = Piece("ArrowTip", arrow->transform(), Mesh::Box({0.07f, 0.03f, 0.07f}), kSpiderEye,
                             Vector3(0, 0, 0.09f), Vector3(0, 45, 0));
    tip->GetComponent<MeshRenderer>()->castShadows = false;
    // This playerController sits on the arrow, not on the player, and is given the arrow and the
    // spider.
    auto* pointer = arrow->AddComponent<playerController>();
    pointer->Arrow = arrow;
    pointer->Spider = spider;

    // The gun seat on the wagon: its own camera behind the gun.
    SceneObject* seat = SceneObject::Create("GunSeat", world.wagon.get());
    seat->transform()->SetLocalPosition(Vector3(0, 2.4f, -1.6f));
    // A trigger, so the player can walk into the seat's box. The GunController is added to this
    // same object because overlap callbacks go to the components beside the collider.
    seat->AddComponent<BoxCollider>(Vector3(2.8f, 2.6f, 3.0f))->SetIsTrigger(true);
    SceneObject* gunEye = SceneObject::Create("CameraShootel", world.wagon.get());
    gunEye->transform()->SetLocalPosition(Vector3(0, 3.1f, -3.6f));
    gunEye->transform()->SetLocalRotation(Quaternion::Euler(6, 0, 0));
    Camera* gunCamera = NightScenery::AddCamera(gunEye, 60, 1000);
    // A higher depth draws later, so while this camera is active its picture covers those of
    // cameras with a lower depth. It starts inactive, leaving the view to the player's camera.
    gunCamera->depth = 2;
    gunCamera->cullingMask = kWithoutMap;
    gunEye->SetActive(false);
    auto* gun = seat->AddComponent<GunController>();
    gun->CameraShootel = gunEye;
    // The gun is reached through the muzzle point's parent, so PositionBullet must remain a direct
    // child of the part meant to be handled as the gun.
    gun->Gun = world.turret->PositionBullet->parent();
    gun->PlayerObejct = rig.controller;
    gun->ButtonToActivate = gunButton;

    // The countdown.
    auto* timer = SceneObject::Create("Timer", gamePlay->transform())->AddComponent<Timer>();
    // The timer lives under GamePlay, which this function leaves inactive, so the three minutes do
    // not run down during the intro.
    timer->timeRemaining = kRoundSeconds;
    timer->timeText = time;
    timer->IUPrincepal = inPlay;
    timer->Enemy = spider;

    // Pause and game over.
    Canvas* screens = RumbletonUi::Canvas("Screens", 11);
    // Sorting order 11 puts these screens over the HUD at 6 and the intro at 8.
    screens->transform()->SetParent(gamePlay->transform());
    Image* pausePanel =
        UiFactory::MakeImage("PausePanel", screens->transform(), Vector2(0.5f, 0.5f), Vector2(0, -20),
                             Vector2(300, 230), RumbletonUi::kPanel, Image::Shape::RoundedRectangle);
    Transform* pp = pausePanel->transform();
    RumbletonUi::Label("PausedTitle", pp, Vector2(0.5f, 1), Vector2(0, -30), Vector2(280, 34), "PAUSED", 26);
    Button* resume =
        RumbletonUi::Button("RESUME", pp, Vector2(0.5f, 1), Vector2(0, -80), Vector2(180, 38), "RESUME");
    Button* retry =
        RumbletonUi::Button("RETRY", pp, Vector2(0.5f, 1), Vector2(0, -128), Vector2(180, 38), "RETRY");
    Button* menu =
        RumbletonUi::Button("MENU", pp, Vector2(0.5f, 1), Vector2(0, -176), Vector2(180, 38), "MENU");
    // Hidden only after its title and buttons are in place; as children they vanish and return
    // with the panel.
    pausePanel->sceneObject()->SetActive(false);

    Image* over =
        UiFactory::MakeImage("GameOver", screens->transform(), Vector2(0.5f, 0.5f), Vector2(0, -20),
                             Vector2(320, 190), RumbletonUi::kPanel, Image::Shape::RoundedRectangle);
    Transform* go = over->transform();
    RumbletonUi::Label("GameOverTitle", go, Vector2(0.5f, 1), Vector2(0, -34), Vector2(300, 40), "GAME OVER",
                       30);
    RumbletonUi::Label("GameOverLine", go, Vector2(0.5f, 1), Vector2(0, -78), Vector2(300, 22),
                       "The night is over for this train", 14);
    Button* overRetry = RumbletonUi::Button("GameOverRetry", go, Vector2(0.5f, 1), Vector2(-75, -130),
                                            Vector2(130, 40), "RETRY");
    Button* overMenu = RumbletonUi::Button("GameOverMenu", go, Vector2(0.5f, 1), Vector2(75, -130),
                                           Vector2(130, 40), "MENU");
    over->sceneObject()->SetActive(false);
    // Set apart from the timer's other fields because the screen did not exist until now. The
    // stats, the ads controller and the desktop keys are given the same object below.
    timer->UIGameOver = over->sceneObject();

    // The same HUD root, game-over screen and spider that the timer holds, so the two components
    // work on one set of objects.
    rig.stats->UIA = inPlay;
    rig.stats->UIG = over->sceneObject();
    rig.stats->EnemyA = spider;

    // Kept outside both IntroGamePlay and GamePlay: it refers to each of them and must stay active
    // whichever is switched off.
    SceneObject* managerObject = SceneObject::Create("GameManager");
    auto* manager = managerObject->AddComponent<GameManager>();
    manager->IntroGamePlay = intro;
    manager->GamePlay = gamePlay;
    manager->PausePanel = pausePanel->sceneObject();
    manager->GamePanel = hud->sceneObject();
    Ref<GameManager> flow(manager);
    // `flow` and `handler` are captured by value because the listeners outlive this function. Each
    // click tests the Ref first, so a button pressed after the manager is gone does nothing.
    auto bind = [flow](Button* button, void (GameManager::*handler)()) {
        button->onClick.AddListener([flow, handler] {
            if (flow) (flow.get()->*handler)();
        });
    };
    bind(pause, &GameManager::PauseBtn);
    // Pause and resume share one handler, so PauseBtn is what runs in both directions.
    bind(resume, &GameManager::PauseBtn);
    bind(retry, &GameManager::Respawn);
    bind(menu, &GameManager::LoadFirstScreen);
    bind(overRetry, &GameManager::Respawn);
    bind(overMenu, &GameManager::LoadFirstScreen);
    auto* ads = managerObject->AddComponent<AdsController>();
    ads->GameOver = over->sceneObject();

    auto* keys =
        SceneObject::Create("DesktopControls", gamePlay->transform())->AddComponent<DesktopControls>();
    keys->input = rig.input;
    keys->controller = rig.controller;
    // The keys are handed the same Button objects that the pointer uses, with the gun's button
    // listed before the cab's.
    keys->useButtons = {Ref<Button>(gunButton), world.cab->UseButton};
    keys->pauseButton = pause;
    keys->resumeButton = resume;
    keys->panels = {pausePanel->sceneObject(), over->sceneObject()};

    BuildIntro(intro, world, gamePlay);
    // Puts the player, spider, HUD, timer and desktop keys to sleep together, leaving the intro
    // running. The gun seat is a child of the wagon, so this does not reach it.
    gamePlay->SetActive(false);
    // Baked last, once the whole scene has been built, and with the player and spider already
    // inactive. Scenery added after this call would not be in the mesh.
    NavMesh::BakeScene();
}

// Compares by name, because the menu reaches the play scene by number and a reordered scene table
// would silently send it elsewhere. A mismatch is logged and reported as false; it does not stop
// the program.
bool CheckPlaySceneIndex() {
    const std::string name = Scenes::NameOf(MainMenuu::kPlaySceneIndex);
    if (name == GameManager::kPlayScene) return true;
    Log::Error("Rumbleton: build index " + std::to_string(MainMenuu::kPlaySceneIndex) + " holds \"" + name +
               "\", not \"" + GameManager::kPlayScene + "\"; the menu's continue cannot reach the train");
    return false;
}

}  // namespace Rumbleton
