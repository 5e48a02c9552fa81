// The platformer's scene: the managers, the screens, and the stage list, the lobby first. The
// practice stage: two characters, a two-tile step, a three-tile ledge with the key that only a
// character standing on a partner's head can reach, a checkpoint flag before a spike pit, and the
// exit door.
#include "games/platformer/TandemtrekScene.h"

#include <cmath>

#include "ads/AdsGameManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/LayerMask.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/UiFactory.h"
#include "games/platformer/TandemtrekArt.h"
#include "games/platformer/TandemtrekLobby.h"
#include "games/platformer/TandemtrekMenus.h"
#include "games/platformer/carry/CarryController.h"
#include "games/platformer/carry/StickyObject.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerBirdTandem.h"
#include "games/platformer/characters/PlayerCameraController.h"
#include "games/platformer/characters/PlayerChosenArrowController.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/characters/PlayerPrefab.h"
#include "games/platformer/characters/PlayerRendererController.h"
#include "games/platformer/characters/PlayerShieldController.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/characters/TTPlayerAnimation.h"
#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/keys/GameButton.h"
#include "games/platformer/keys/InputManager.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/physics/WeightController.h"
#include "games/platformer/save/SaveLoadManager.h"
#include "games/platformer/sound/AudioManager.h"
#include "games/platformer/stage/DoorController.h"
#include "games/platformer/stage/FloatingMovement.h"
#include "games/platformer/stage/KeyController.h"
#include "games/platformer/stage/TandemtrekStages.h"
#include "games/platformer/stage/Trap.h"

using namespace engine;

namespace Tandemtrek {
namespace {

// Camera: half the view is 5 units high and 5 x 640 / 360 wide.
constexpr float kCameraSize = 5.0f;
// Tiles are centred on whole units, so the outer edge of column 0 and row 0 lies at -0.5. The
// camera's start and the follow limits of each character share this value.
constexpr float kEdgeLimit = -0.5f;
// Works out to about 8.89 units, for the same 16:9 shape as the 640 x 360 canvases.
constexpr float kHalfViewWidth = kCameraSize * 640.0f / 360.0f;

// Characters.
const Vector2 kCharacterBox{0.8f, 0.9f};
constexpr float kRunSpeed = 5.0f;
constexpr float kJumpForce = 12.0f;
// One template is made for each index below this. The body colour list in BuildCharacter has four
// entries too, so raise them together.
constexpr int kCharacterCount = 4;

// The material is static because colliders are given its address, which has to stay valid as long
// as they exist. Zero friction keeps a character that pushes against a wall in mid-air from
// sticking to it.
const PhysicsMaterial2D& NoFriction() {
    static const PhysicsMaterial2D material{"NoFriction", 0.0f, 0.0f};
    return material;
}

// `local` is relative to the parent. Builders that are given a world position pass zero here and
// call SetPosition afterwards.
SceneObject* Piece(const char* name, Transform* parent, std::shared_ptr<Sprite> sprite, Color color,
                   Vector3 local, int order) {
    SceneObject* go = SceneObject::Create(name, parent);
    go->transform()->SetLocalPosition(local);
    go->AddComponent<SpriteRenderer>(std::move(sprite), color)->sortingOrder = order;
    return go;
}

// ---- Characters ----

float Wave(float t, float period) {
    // One full sine cycle per period: with a period of 0.4, t = 0.1 gives 1, t = 0.2 gives 0 and t
    // = 0.3 gives -1.
    return std::sin(t / period * 2.0f * math::PI);
}

// Offsets are added to fixed rest positions, not to where the feet are now, so repeated calls do
// not drift. The rest positions repeat those of FootL and FootR in BuildCharacter and must change
// with them. A foot that is not found is skipped.
void PoseFeet(SceneObject* art, float left, float right, float lift) {
    if (Transform* foot = art->transform()->Find("FootL"))
        foot->SetLocalPosition(Vector3(-0.18f + left, -0.42f + lift, 0));
    if (Transform* foot = art->transform()->Find("FootR"))
        foot->SetLocalPosition(Vector3(0.18f + right, -0.42f + lift, 0));
}

// Scales the eyes' parent in height only, so whites and pupils squash together: 1 is open, small
// values are nearly shut, and values above 1 are wide.
void PoseEyes(SceneObject* art, float open) {
    if (Transform* eyes = art->transform()->Find("Eyes")) eyes->SetLocalScale(Vector3(1, open, 1));
}

// Animations are plain functions that pose the child objects by name. Each one sets both feet and
// eyes, so nothing of the previous pose is left after a switch. The four names must match the
// strings given to TTPlayerAnimation in BuildCharacter.
std::shared_ptr<SkeletonDesc> CreatureSkeleton() {
    auto data = SkeletonDesc::Create();
    data->AddAnimation("idle", 2.4f, nullptr, [](SceneObject* art, float t) {
        PoseFeet(art, 0, 0, 0);
        // The eyes shut for the last 0.15 s of the 2.4 s loop, which makes one short blink per
        // cycle.
        PoseEyes(art, t > 2.25f ? 0.15f : 1.0f);
    });
    data->AddAnimation("run", 0.4f, nullptr, [](SceneObject* art, float t) {
        // The feet swing in opposite directions while both lift twice per cycle. At t = 0.1 the
        // left foot is 0.08 forward, the right 0.08 back and both 0.03 up; at t = 0.2 they are
        // back at rest.
        const float swing = 0.08f * Wave(t, 0.4f);
        PoseFeet(art, swing, -swing, 0.03f * std::fabs(Wave(t, 0.4f)));
        PoseEyes(art, 1.0f);
    });
    data->AddAnimation("jump", 0.3f, nullptr, [](SceneObject* art, float) {
        PoseFeet(art, -0.04f, 0.04f, 0.08f);
        PoseEyes(art, 1.25f);
    });
    data->AddAnimation("die", 0.5f, nullptr, [](SceneObject* art, float) {
        PoseFeet(art, -0.08f, 0.08f, 0);
        PoseEyes(art, 0.12f);
    });
    return data;
}

// Holds the two parameters and a single state without a clip. The visible motion comes from the
// Skeleton on the art object, not from this controller.
std::shared_ptr<AnimatorController> CharacterAnimator() {
    auto controller = AnimatorController::Create("TandemtrekCharacter");
    controller->AddParameter("isGrounded", AnimatorControllerParameterType::Bool);
    controller->AddParameter("isRunning", AnimatorControllerParameterType::Bool);
    controller->baseLayer().AddState("Default");
    return controller;
}

// Builds a character from the physics root outwards: body and box first, then the art, the child
// rigs and last the scripts, which are given pointers to those children. `index` changes only the
// body's sorting order; the colour comes from the list given to PlayerRendererController. The
// names of the art's children are looked up by PoseFeet and PoseEyes, so they must not change
// alone.
SceneObject* BuildCharacter(int index) {
    SceneObject* root = SceneObject::Create("Player");
    root->tag = "Dynamic";
    root->layer = kPlayerLayer;
    auto* body = root->AddComponent<Body2D>();
    // With a gravity scale of 0 the body does not fall by itself, so falling has to come from the
    // scripts. Rotation is frozen to keep the box upright when it is hit off centre.
    body->SetGravityScale(0.0f);
    body->SetFreezeRotation(true);
    auto* box = root->AddComponent<BoxCollider2D>(kCharacterBox);
    box->SetSharedMaterial(&NoFriction());
    // Bodies take orders 11 to 14 for the four characters, so overlapping ones have a fixed order.
    // Feet at 10 stay behind all the bodies, and face parts at 40 and up stay in front of them.
    root->AddComponent<SpriteRenderer>(Sprite::Circle({0.9f, 0.92f}), Color::white)->sortingOrder =
        11 + index;
    root->AddComponent<Animator>(CharacterAnimator());
    Transform* t = root->transform();

    // The round creature's face and feet, mirrored to face left.
    SceneObject* art = SceneObject::Create("Bird", t);
    Piece("Belly", art->transform(), Sprite::Circle({0.56f, 0.4f}), Color(1, 1, 1, 0.28f),
          Vector3(0, -0.17f, 0), 40);
    SceneObject* eyes = SceneObject::Create("Eyes", art->transform());
    eyes->transform()->SetLocalPosition(Vector3(0.1f, 0.12f, 0));
    for (const float x : {-0.13f, 0.13f}) {
        SceneObject* eye = Piece("Eye", eyes->transform(), Sprite::Circle({0.17f, 0.21f}), Color::white,
                                 Vector3(x, 0, 0), 41);
        // The pupil is a child of the eye and sits slightly right of its centre, so the creature
        // looks right until the art is mirrored.
        Piece("Pupil", eye->transform(), Sprite::Circle(0.09f), Art::kInk, Vector3(0.03f, 0, 0), 42);
    }
    Piece("FootL", art->transform(), Sprite::Circle({0.24f, 0.12f}), Art::kInk, Vector3(-0.18f, -0.42f, 0),
          10);
    Piece("FootR", art->transform(), Sprite::Circle({0.24f, 0.12f}), Art::kInk, Vector3(0.18f, -0.42f, 0),
          10);
    art->AddComponent<Skeleton>(CreatureSkeleton());
    art->AddComponent<PlayerBirdTandem>();
    auto* animation = art->AddComponent<TTPlayerAnimation>();
    animation->idle = "idle";
    animation->run = "run";
    animation->die = "die";
    animation->jump = "jump";

    // The marker starts hidden and is handed to PlayerChosenArrowController below, so a new
    // character does not look chosen.
    SceneObject* arrow = Piece("Arrow", t, Art::Marker(), Art::kArrow, Vector3(0, 0.95f, 0), 60);
    arrow->SetActive(false);
    SceneObject* keyPos = SceneObject::Create("KeyPos", t);
    keyPos->transform()->SetLocalPosition(Vector3(-0.42f, 0.3f, 0));

    // The shield: seen only by rays, meets nothing.
    SceneObject* shield = SceneObject::Create("ShieldRig", t);
    shield->layer = kShieldLayer;
    // The plate covers y 0.51 to 0.65, clear of the head, whose top is at 0.45. It is given the
    // shield layer itself, since its collider is on this object and not on the rig.
    SceneObject* plate = Piece("Plate", shield->transform(), Sprite::Capsule({0.95f, 0.14f}),
                               Color(0.6f, 0.95f, 1.0f, 0.9f), Vector3(0, 0.58f, 0), 45);
    plate->layer = kShieldLayer;
    plate->AddComponent<BoxCollider2D>(Vector2(0.95f, 0.14f))->SetIsTrigger(true);

    // The strip on the head that riders stand on.
    SceneObject* container = SceneObject::Create("CarryContainer", t);
    container->layer = kContainerLayer;
    // A body of its own keeps the strip's collider apart from the root's body and its frictionless
    // box. Being kinematic, it is not pushed down by what stands on it.
    container->AddComponent<Body2D>()->SetBodyType(BodyType2D::Kinematic);
    // The strip is 0.6 wide, 0.1 short of the box on either side. Its centre at 0.45 - 0.05 = 0.4
    // makes it span y 0.35 to 0.45, so its top is level with the head.
    auto* strip = container->AddComponent<BoxCollider2D>(Vector2(kCharacterBox.x - 0.2f, 0.1f));
    strip->SetOffset(Vector2(0, kCharacterBox.y / 2 - 0.05f));

    auto* weight = root->AddComponent<WeightController>();
    weight->weight = 1;
    weight->initialForce = 1;
    weight->isPlayer = true;
    auto* controller = root->AddComponent<PlayerController>();
    controller->groundCheckWidthRatio = 0.9f;
    controller->runSpeed = kRunSpeed;
    controller->jumpForce = kJumpForce;
    controller->canAirControl = true;
    auto* interact = root->AddComponent<PlayerInteractController>();
    interact->keyPos = keyPos->transform();
    auto* renderer = root->AddComponent<PlayerRendererController>();
    renderer->bird = art->transform();
    // The list order is red, blue, yellow, green. A new list is made for each character, so
    // changing one at run time does not affect the others.
    renderer->playerColors = std::make_shared<SO_ColorList>(
        SO_ColorList{{Art::kCharacterRed, Art::kCharacterBlue, Art::kCharacterYellow, Art::kCharacterGreen}});
    auto* camera = root->AddComponent<PlayerCameraController>();
    camera->smoothTime = 0.2f;
    camera->YOffset = 1.5f;
    // The limits equal the edge used in BuildCamera, so following a character keeps to the same
    // left and bottom borders as the first view.
    camera->XLeftLimit = kEdgeLimit;
    camera->YBottomLimit = kEdgeLimit;
    root->AddComponent<PlayerChosenArrowController>()->arrow = arrow;
    root->AddComponent<PlayerShieldController>()->shieldRig = shield->transform();
    root->AddComponent<CarryController>()->carryContainer = container->transform();
    root->AddComponent<StickyObject>();
    root->AddComponent<Player>();
    return root;
}

// ---- Stage ----

// A solid block over tile columns c0..c1 and rows r0..r1 (tiles are centred on whole units).
void Block(const char* name, Transform* stage, int c0, int r0, int c1, int r1) {
    // Both ends count, hence the + 1. Columns -3 to -1 give a width of 3 centred on -2, covering x
    // -3.5 to -0.5; columns 0 to 19 give 20 centred on 9.5, starting exactly where that wall ends.
    // c0 and r0 must not be greater than c1 and r1, or the size drops to zero or below.
    const int w = c1 - c0 + 1;
    const int h = r1 - r0 + 1;
    SceneObject* block = SceneObject::Create(name, stage);
    block->layer = kGroundLayer;
    block->transform()->SetPosition(
        Vector3(static_cast<float>(c0 + c1) / 2.0f, static_cast<float>(r0 + r1) / 2.0f, 0));
    block->AddComponent<SpriteRenderer>(Art::GroundBlock(w, h))->sortingOrder = 0;
    block->AddComponent<BoxCollider2D>(Vector2(static_cast<float>(w), static_cast<float>(h)));
}

// `position` is in world space whatever the parent is. Order 5 draws the words over blocks, doors
// and spikes, but behind the characters.
WorldText* Sign(Transform* stage, Vector3 position, const char* text, int fontSize = 4) {
    SceneObject* sign = SceneObject::Create("Sign", stage);
    sign->transform()->SetPosition(position);
    auto* label = sign->AddComponent<WorldText>();
    label->text = text;
    label->fontSize = fontSize;
    label->anchor = TextAnchor::MiddleCenter;
    label->alignment = TextAlignment::Center;
    label->fontStyle = FontStyle::Bold;
    label->color = Color(0.18f, 0.22f, 0.32f, 1);
    label->sortingOrder = 5;
    return label;
}

// A one-way machine: Closed waits for the openDoor trigger, Opening plays once, and Open has no
// way out, so the door stays open as long as this animator runs. The curves find the leaf by the
// name "Leaf", which BuildDoorFrame gives it.
std::shared_ptr<AnimatorController> DoorAnimator() {
    const auto leafHeight = [](SceneObject* leaf, float value) {
        leaf->transform()->SetLocalScale(Vector3(1, value, 1));
    };
    auto closed = AnimationClip::Create("DoorClosed", 1.0f, WrapMode::Loop);
    closed->SetCallbackCurve("Leaf", AnimationCurve::Constant(0, 1, 1.0f), leafHeight);
    auto opening = AnimationClip::Create("DoorOpening", 0.6f, WrapMode::ClampForever);
    opening->SetCallbackCurve("Leaf", AnimationCurve::EaseInOut(0, 1.0f, 0.6f, 0.04f), leafHeight);
    // Set 0.02 s before the clip ends so that it is reached before the exit transition. Here the
    // leaf has all but finished shrinking.
    opening->AddEvent(AnimationEvent{0.58f, "OnDoorOpenedCompletely", {}});
    auto open = AnimationClip::Create("DoorOpen", 1.0f, WrapMode::Loop);
    // The same 0.04 at which Opening ends, so the leaf does not jump when the state changes.
    open->SetCallbackCurve("Leaf", AnimationCurve::Constant(0, 1, 0.04f), leafHeight);

    auto controller = AnimatorController::Create("TandemtrekDoor");
    controller->AddParameter("openDoor", AnimatorControllerParameterType::Trigger);
    AnimatorControllerLayer& layer = controller->baseLayer();
    layer.AddState("Closed", closed)
        .AddTransition("Opening")
        .AddCondition(AnimatorConditionMode::If, 0, "openDoor");
    AnimatorStateTransition& done = layer.AddState("Opening", opening).AddTransition("Open");
    done.hasExitTime = true;
    done.exitTime = 1.0f;
    layer.AddState("Open", open);
    return controller;
}

// Lays out the practice stage with the same builders that other stages use. The ground's top is at
// y 2.5, and every height below is counted from there.
SceneObject* BuildPracticeStage() {
    SceneObject* stage = SceneObject::Create("PracticeStage");
    Transform* t = stage->transform();

    Piece("Hills", t, Art::Hills(44.0f), Color::white, Vector3(-2, 1.5f, 0), -20);
    for (const Vector3 cloud :
         {Vector3(3, 8.4f, 0), Vector3(11, 9.6f, 0), Vector3(19, 8.2f, 0), Vector3(28, 9.2f, 0)})
        Piece("Cloud", t, Art::Cloud(), Color::white, cloud, -30);

    Block("WallLeft", t, -3, 0, -1, 14);
    Block("GroundStart", t, 0, 0, 19, 2);
    // Rows 3 and 4 lift the top to 4.5, two units above the ground.
    Block("Step", t, 5, 3, 6, 4);
    // The ledge is one tile thick, from y 4.5 to 5.5. Its top is three units above the ground, and
    // the two units left below it let characters walk underneath.
    Block("Ledge", t, 13, 5, 15, 5);
    // One row lower than the ground, so its top is at 1.5. Its three columns, 20 to 22, join the
    // two ground blocks without a gap.
    Block("PitFloor", t, 20, 0, 22, 1);
    Block("GroundEnd", t, 23, 0, 32, 2);
    Block("WallRight", t, 33, 0, 40, 14);

    Sign(t, Vector3(3.0f, 6.2f, 0), "Tab swaps the character");
    Sign(t, Vector3(9.8f, 7.3f, 0), "Too high? Stand on a friend");
    Sign(t, Vector3(27.5f, 6.0f, 0), "Everyone through the door!");

    // Centred over the ledge's three columns and 0.85 above its top.
    BuildKey(t, Vector3(14.0f, 6.35f, 0));

    BuildCheckPoint(t, Vector3(17.5f, 2.5f, 0));

    // The base rests on the pit floor, and a width of 3 centred on 21 covers x 19.5 to 22.5, the
    // pit from wall to wall.
    BuildSpikes(t, Vector3(21.0f, 1.5f, 0), 3);

    BuildDoor(t, Vector3(28.0f, 2.5f, 0));

    SceneObject* players = SceneObject::Create("PlayersManager", t);
    // A character centred at y 3.0 has its feet at 2.55, just clear of the ground at 2.5, so it
    // does not start inside the block.
    players->transform()->SetPosition(Vector3(1.5f, 3.0f, 0));
    auto* manager = players->AddComponent<PlayersManager>();
    manager->numPlayers = 2;
    manager->playerSpawnDistanceX = 1.5f;
    manager->playerSpawnDistanceY = 0.0f;
    return stage;
}

// ---- Sounds ----

std::shared_ptr<AudioClip> Tones(const char* name, std::vector<SynthTone> tones) {
    return AudioClip::Synth(name, tones);
}

// Each of the 16 notes is followed by a silent 0.04 s tone that sets it off from the next, which
// matters where the same pitch would otherwise run on over the loop. At 0.26 s per note the tune
// lasts 4.16 s.
std::vector<SynthTone> Melody() {
    const float notes[] = {523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 587};
    std::vector<SynthTone> tones;
    for (const float note : notes) {
        tones.push_back(SynthTone{Waveform::Triangle, note, note, 0.22f, 0.22f});
        tones.push_back(SynthTone{Waveform::Sine, note, note, 0.04f, 0.0f});
    }
    return tones;
}

// Synthesises every clip while the scene is built and stores it under a name. The sources'
// container is a child of the manager, so both share one life.
void BuildSounds() {
    SceneObject* object = SceneObject::Create("AudioManager");
    SceneObject* container = SceneObject::Create("AudioSources", object->transform());
    auto* audio = object->AddComponent<AudioManager>();
    audio->audioSourceContainer = container;
    audio->mainVolume = 1.0f;
    const auto add = [audio](const char* name, std::vector<SynthTone> tones, float volume,
                             bool loop = false) {
        audio->sounds.push_back(Sound{name, Tones(name, std::move(tones)), volume, loop, {}});
    };
    add("BGM", Melody(), 0.25f, true);
    // A 0.04 s burst and 0.16 s of silence repeat as one footstep every 0.2 s, in time with the
    // run animation, whose feet lift twice in 0.4 s.
    add("Walk",
        {SynthTone{Waveform::Noise, 300, 200, 0.04f, 0.25f},
         SynthTone{Waveform::Sine, 100, 100, 0.16f, 0.0f}},
        0.35f, true);
    add("Jump", {SynthTone{Waveform::Square, 330, 660, 0.12f, 0.3f}}, 0.5f);
    add("Die", {SynthTone{Waveform::Square, 440, 110, 0.35f, 0.35f}}, 0.6f);
    add("CheckPoint",
        {SynthTone{Waveform::Sine, 784, 784, 0.08f, 0.4f},
         SynthTone{Waveform::Sine, 1175, 1175, 0.14f, 0.4f}},
        0.6f);
    add("Clear",
        {SynthTone{Waveform::Triangle, 523, 523, 0.12f, 0.45f},
         SynthTone{Waveform::Triangle, 659, 659, 0.12f, 0.45f},
         SynthTone{Waveform::Triangle, 784, 784, 0.12f, 0.45f},
         SynthTone{Waveform::Triangle, 1047, 1047, 0.35f, 0.45f}},
        0.7f);
    add("UI Open", {SynthTone{Waveform::Sine, 600, 900, 0.08f, 0.35f}}, 0.5f);
    add("UI Confirm", {SynthTone{Waveform::Sine, 900, 1200, 0.06f, 0.35f}}, 0.5f);
    add("Open Door",
        {SynthTone{Waveform::Noise, 200, 120, 0.2f, 0.25f},
         SynthTone{Waveform::Square, 220, 330, 0.25f, 0.25f}},
        0.6f);
    add("Coin",
        {SynthTone{Waveform::Square, 988, 988, 0.05f, 0.3f},
         SynthTone{Waveform::Square, 1319, 1319, 0.12f, 0.3f}},
        0.5f);
    add("Spawn Key", {SynthTone{Waveform::Sine, 660, 1320, 0.3f, 0.4f}}, 0.6f);
    add("Take Key",
        {SynthTone{Waveform::Triangle, 880, 880, 0.07f, 0.45f},
         SynthTone{Waveform::Triangle, 1320, 1320, 0.16f, 0.45f}},
        0.7f);
    add("Jump High", {SynthTone{Waveform::Square, 220, 880, 0.25f, 0.3f}}, 0.5f);
    add("Activate", {SynthTone{Waveform::Triangle, 300, 300, 0.1f, 0.3f}}, 0.4f);
    add("Increase Size", {SynthTone{Waveform::Sine, 300, 700, 0.3f, 0.35f}}, 0.5f);
    add("Decrease Size", {SynthTone{Waveform::Sine, 700, 300, 0.3f, 0.35f}}, 0.5f);
}

// ---- Screen controls, hearts and the popup ----

Canvas* LandscapeCanvas(const char* name, int order) {
    // The offsets in BuildInterface, like those of the popup, are written in units of this 640 x
    // 360 reference.
    Canvas* canvas = UiFactory::MakeCanvas(name, order);
    canvas->GetComponent<CanvasScale>()->referenceResolution = Vector2(640.0f, 360.0f);
    return canvas;
}

// The rounded background is both the press target and the graphic that GameButton tints. The icon
// on top takes no raycasts, so a press on the symbol still lands on the button. Corner and icon
// scale with the size: 58 gives a radius of 17.4 and an icon of 40.6.
void ControlButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                   GameKey key, std::shared_ptr<Sprite> symbol) {
    Image* background = UiFactory::MakeImage(name, parent, anchor, position, Vector2(size, size),
                                             Art::kButton, Image::Shape::RoundedRectangle);
    background->cornerRadius = size * 0.3f;
    auto* button = background->sceneObject()->AddComponent<GameButton>();
    button->thisKey = key;
    button->targetGraphic = background;
    Image* icon = UiFactory::MakeImage("Icon", background->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                       Vector2(size * 0.7f, size * 0.7f), Color(1, 1, 1, 0.9f));
    icon->sprite = std::move(symbol);
    icon->raycastTarget = false;
}

// Builds the play screen and stores what the managers need in their public fields, so all three
// must exist before the call. BuildMenus comes last and adds the title and popup to the same
// canvas.
void BuildInterface(StageManager* stages, MenuManager* menus, PlayerHeart* hearts) {
    Canvas* canvas = LandscapeCanvas("UICanvas", 0);
    Transform* ui = canvas->transform();
    stages->UICanvas = canvas->sceneObject();

    // Below the top banner strip.
    const float top = -58.0f;
    // Hearts run from left to right in steps of 36, at x 14, 50, 86 and so on, which leaves 4
    // between pictures 32 wide. The list keeps that order, so index 0 is the leftmost heart.
    for (int i = 0; i < PlayerHeart::kMaxLife; ++i) {
        Image* heart = UiFactory::MakeImage("Heart " + std::to_string(i), ui, Vector2(0, 1),
                                            Vector2(14.0f + 36.0f * static_cast<float>(i), top),
                                            Vector2(32, 32), Art::kHeart);
        heart->sprite = Art::Heart();
        heart->raycastTarget = false;
        hearts->hearts.emplace_back(heart->sceneObject());
    }

    // Movement sits in the lower left and jump and swap in the lower right, with steps of 70 for
    // buttons of 58, which leaves 12 between them. The top row steps by 52 for buttons of 44,
    // leaving 8.
    ControlButton("ButtonLeft", ui, Vector2(0, 0), Vector2(14, 14), 58, GameKey::Left, Art::ArrowLeft());
    ControlButton("ButtonRight", ui, Vector2(0, 0), Vector2(84, 14), 58, GameKey::Right, Art::ArrowRight());
    ControlButton("ButtonJump", ui, Vector2(1, 0), Vector2(-14, 14), 58, GameKey::Jump, Art::ArrowUp());
    ControlButton("ButtonSwap", ui, Vector2(1, 0), Vector2(-84, 14), 58, GameKey::Swap, Art::Swap());
    ControlButton("homeMainButton", ui, Vector2(1, 1), Vector2(-12, top), 44, GameKey::BackMenu,
                  Art::House());
    ControlButton("pauseButton", ui, Vector2(1, 1), Vector2(-64, top), 44, GameKey::Pause, Art::PauseBars());
    ControlButton("skipButton", ui, Vector2(1, 1), Vector2(-116, top), 44, GameKey::Skip, Art::SkipSign());

    UiFactory::MakeText("KeyHint", ui, Vector2(0.5f, 0), Vector2(0, 8), Vector2(400, 16),
                        "Arrows move  Space jumps  Tab swaps  P pauses  N skips  Esc home", 10,
                        Color(1.0f, 0.95f, 0.85f, 0.9f));
    // The buttons are found again by the names passed to ControlButton, and the result is used
    // without a null check. A renamed button must be renamed here too.
    stages->pauseButton = canvas->transform()->Find("pauseButton")->sceneObject();
    stages->skipButton = canvas->transform()->Find("skipButton")->sceneObject();
    stages->homeMainButton = canvas->transform()->Find("homeMainButton")->sceneObject();
    BuildMenus(ui, stages, menus, hearts);
}

// ---- Managers ----

void BuildCamera() {
    // Centres the view so that its left and bottom borders fall on the tile edge: x is 8.89 - 0.5
    // = 8.39 and y is 5 - 0.5 = 4.5. The first view then spans y -0.5 to 9.5, and z -10 keeps the
    // camera in front of the sprites at 0.
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(
        Vector3(kHalfViewWidth + kEdgeLimit, kCameraSize + kEdgeLimit, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = kCameraSize;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Art::kSky;
}

}  // namespace

// Names the layers and sets the collision table, which is global to the physics and not tied to a
// scene object. It has to run before play starts, or shields would take part in collisions.
void DefineLayers() {
    LayerMask::Define(kPlayerLayer, "Player");
    LayerMask::Define(kShieldLayer, "Shield");
    LayerMask::Define(kBoxLayer, "Box");
    LayerMask::Define(kGroundLayer, "Ground");
    LayerMask::Define(kContainerLayer, "Container");
    LayerMask::Define(kPlayerBlockLayer, "PlayerBlock");
    // Runs over all 32 layers, so new layers are covered as well. The shield layer ignores every
    // layer, itself included, and PlayerBlock ignores all but the Player layer, so such a block
    // stops characters while boxes pass.
    for (int layer = 0; layer < 32; ++layer) {
        Physics2D::IgnoreLayerCollision(kShieldLayer, layer, true);
        if (layer != kPlayerLayer) Physics2D::IgnoreLayerCollision(kPlayerBlockLayer, layer, true);
    }
}

void BuildBlock(const char* name, Transform* stage, int c0, int r0, int c1, int r1) {
    Block(name, stage, c0, r0, c1, r1);
}

WorldText* BuildSign(Transform* stage, Vector3 position, const char* text, int fontSize) {
    return Sign(stage, position, text, fontSize);
}

// `width` is in tiles and `position` is the middle of the base. Spikes are half a unit wide, so 3
// tiles need 6 of them. The trigger is lifted by half its 0.45 height to stand on the base, not
// straddle it.
SceneObject* BuildSpikes(Transform* stage, Vector3 position, int width) {
    SceneObject* spikes = Piece("SpikePit", stage, Art::Spikes(2 * width), Color::white, Vector3::zero, 4);
    spikes->transform()->SetPosition(position);
    auto* trigger = spikes->AddComponent<BoxCollider2D>(Vector2(static_cast<float>(width), 0.45f));
    trigger->SetOffset(Vector2(0, 0.225f));
    trigger->SetIsTrigger(true);
    spikes->AddComponent<Trap>();
    return spikes;
}

// `position` is the foot of the flag: the trigger is 2 high and raised by 1, so it reaches up from
// there. No script is added here; the tag is what tells this trigger from others.
SceneObject* BuildCheckPoint(Transform* stage, Vector3 position) {
    SceneObject* flag = Piece("CheckPoint", stage, Art::Flag(), Color::white, Vector3::zero, 2);
    flag->tag = "CheckPoint";
    flag->transform()->SetPosition(position);
    auto* flagTrigger = flag->AddComponent<BoxCollider2D>(Vector2(0.6f, 2.0f));
    flagTrigger->SetOffset(Vector2(0, 1.0f));
    flagTrigger->SetIsTrigger(true);
    return flag;
}

// The exit door is the common frame plus DoorController. A door with another purpose starts from
// BuildDoorFrame, as the lobby's chooser door does.
SceneObject* BuildDoor(Transform* stage, Vector3 position) {
    SceneObject* door = BuildDoorFrame(stage, position);
    door->AddComponent<DoorController>();
    return door;
}

// Gives the door its looks, trigger and animator, but no script that reacts to a character; the
// caller adds that. The child must be called "Leaf", because the curves of DoorAnimator look it up
// by that name. The trigger covers y -0.2 to 1.8 from the base, so a character standing on the
// ground overlaps it.
SceneObject* BuildDoorFrame(Transform* stage, Vector3 position) {
    SceneObject* door = Piece("Door", stage, Art::DoorFrame(), Color::white, Vector3::zero, 2);
    door->transform()->SetPosition(position);
    Piece("Leaf", door->transform(), Art::DoorLeaf(), Color::white, Vector3(0, 1.9f, 0), 3);
    auto* trigger = door->AddComponent<BoxCollider2D>(Vector2(1.2f, 2.0f));
    trigger->SetOffset(Vector2(0, 0.8f));
    trigger->SetIsTrigger(true);
    door->AddComponent<Animator>(DoorAnimator());
    return door;
}

// The trigger lets characters pass through the key instead of bumping into it. The floating effect
// is handed to KeyController, which gives it a hold on the motion.
SceneObject* BuildKey(Transform* stage, Vector3 position) {
    SceneObject* key = Piece("Key", stage, Art::Key(), Color::white, Vector3::zero, 30);
    key->transform()->SetPosition(position);
    key->AddComponent<BoxCollider2D>(Vector2(0.7f, 0.5f))->SetIsTrigger(true);
    auto* floating = key->AddComponent<FloatingMovement>();
    floating->moveRange = 0.15f;
    floating->moveTime = 0.8f;
    key->AddComponent<KeyController>()->movementEffect = floating;
    return key;
}

// The index is captured by value because the builder can run after this call has returned. It is
// also part of the name, which keeps the four templates distinct.
engine::Template CharacterTemplate(int index) {
    return Template::Define("TandemtrekPlayer" + std::to_string(index),
                            [index] { return BuildCharacter(index); });
}

engine::Template PracticeStageTemplate() {
    return Template::Define("TandemtrekPracticeStage", [] { return BuildPracticeStage(); });
}

// A stage's place in this list is its number, with the lobby at 0. TandemtrekEarlierStageLists
// refers to these places, so inserting or moving a stage means renumbering the entries there.
std::vector<engine::Template> TandemtrekStages() {
    return {LobbyTemplate(),  PracticeStageTemplate(), Stage2Template(),
            Stage3Template(), Stage4Template(),        Stage5Template()};
}

// Each number is the place that a stage of an older list has in TandemtrekStages now. In {0, 1, 5}
// the third stage, number 2 in that list, is the one at index 5 today.
EarlierStageLists TandemtrekEarlierStageLists() {
    EarlierStageLists earlier;
    earlier.lists = {
        {0, 1},        // the lobby and the practice stage
        {0, 1, 5},     // then the laser stage
        {0, 1, 3, 5},  // then the lift stage before it
    };
    return earlier;
}

// Puts the whole game together from a given stage list, so another list can be run with the same
// managers and screens. Layers come first, because everything built later relies on their
// collision rules. The interface comes last, because it writes into the stage, menu and heart
// managers.
void BuildTandemtrekGame(std::vector<engine::Template> stageList, EarlierStageLists earlier) {
    DefineLayers();
    BuildCamera();
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    // Made before the stage manager, so the screen is landscape and the hearts, sounds and saves are
    // ready when the lobby wakes.
    auto* menus = SceneObject::Create("MenuManager")->AddComponent<MenuManager>();
    auto* input = SceneObject::Create("InputManager")->AddComponent<InputManager>();
    input->gameKeyCodes = SO_GameKeyCodes::Load();
    BuildSounds();
    auto* hearts = SceneObject::Create("PlayerHeart")->AddComponent<PlayerHeart>();
    hearts->life = PlayerHeart::kMaxLife;
    SceneObject::Create("SaveLoadManager")->AddComponent<SaveLoadManager>();
    auto* prefabs = SceneObject::Create("PlayerPrefab")->AddComponent<PlayerPrefab>();
    // All four characters are registered in index order, although the lobby and the practice stage
    // ask for only two.
    for (int i = 0; i < kCharacterCount; ++i) prefabs->playerPrefab.push_back(CharacterTemplate(i));
    auto* stages = SceneObject::Create("StageManager")->AddComponent<StageManager>();
    stages->endStageDelay = 1.0f;
    stages->unlockAll = false;
    // Both lists are taken by value and moved on, so the parameters must not be read after this.
    stages->Stages = std::move(stageList);
    stages->earlierStageLists = std::move(earlier);
    BuildInterface(stages, menus, hearts);
}

void BuildTandemtrekMainScene() {
    BuildTandemtrekGame(TandemtrekStages(), TandemtrekEarlierStageLists());
}

}  // namespace Tandemtrek
