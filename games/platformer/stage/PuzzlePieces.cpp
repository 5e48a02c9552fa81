/*
 * Assembles puzzle pieces from components in code: a builder creates an object under the stage,
 * places it, adds its parts, fills in their fields and returns the object or its main controller.
 * Platforms share one template that lays the tiles first, after which the caller adds the
 * behaviour. Order matters throughout, because generators read sizes, packs and containers that
 * must be assigned before they run. The box material and the sprite packs are function statics
 * shared by the pieces that use them.
 */
#include "games/platformer/stage/PuzzlePieces.h"

#include <string>

#include "engine/core/LayerMask.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "games/platformer/TandemtrekArt.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/carry/BoxCountController.h"
#include "games/platformer/carry/BoxGenerator.h"
#include "games/platformer/carry/CarryController.h"
#include "games/platformer/carry/PlatformCountController.h"
#include "games/platformer/carry/PlatformCountGenerator.h"
#include "games/platformer/carry/PlatformGenerator.h"
#include "games/platformer/carry/StickyObject.h"
#include "games/platformer/carry/StickyPlatform.h"
#include "games/platformer/physics/GravityController.h"
#include "games/platformer/platforms/ButtonChangeSize.h"
#include "games/platformer/platforms/ButtonDontPushController.h"
#include "games/platformer/platforms/CoinController.h"
#include "games/platformer/platforms/CoinManager.h"
#include "games/platformer/platforms/JumpPadController.h"
#include "games/platformer/platforms/LazerController.h"
#include "games/platformer/platforms/PlatformActivatedByButtons.h"
#include "games/platformer/platforms/PlatformAutoMoveController.h"
#include "games/platformer/platforms/PlatformBlinkController.h"
#include "games/platformer/platforms/PlatformMoveWhenTouchController.h"

using namespace engine;

namespace Tandemtrek::Pieces {
namespace {

// Colliders are given the address of this material, so it has to outlive them; a function static
// does, and one instance serves all boxes.
const PhysicsMaterial2D& BoxMaterial() {
    static const PhysicsMaterial2D material{"Box", 0.4f, 0.0f};
    return material;
}

// The last argument of PlatformTile picks the variant: 2 for a tile standing alone, -1 for the
// left end, 0 for the middle and 1 for the right end.
std::shared_ptr<SO_PlatformSpritePack> Pack(Color top, Color body) {
    auto pack = std::make_shared<SO_PlatformSpritePack>();
    pack->Single = Art::PlatformTile(top, body, 2);
    pack->Left = Art::PlatformTile(top, body, -1);
    pack->Center = Art::PlatformTile(top, body, 0);
    pack->Right = Art::PlatformTile(top, body, 1);
    return pack;
}

// Leaves the text to the caller. Anchor and alignment are both centred, so placing the sign places
// the middle of its text. Its sorting order of 20 lies above the buttons (3) and lasers (7 and 8)
// and below the coins (25).
WorldText* Label(Transform* parent, int fontSize) {
    SceneObject* sign = SceneObject::Create("Sign", parent);
    auto* label = sign->AddComponent<WorldText>();
    label->fontSize = fontSize;
    label->anchor = TextAnchor::MiddleCenter;
    label->alignment = TextAlignment::Center;
    label->fontStyle = FontStyle::Bold;
    label->color = Color::white;
    label->sortingOrder = 20;
    return label;
}

// A kinematic body with one box collider on its own object under `parent`, on `layer`.
SceneObject* KinematicStrip(const char* name, Transform* parent, int layer) {
    SceneObject* strip = SceneObject::Create(name, parent);
    strip->layer = layer;
    strip->AddComponent<Body2D>()->SetBodyType(BodyType2D::Kinematic);
    strip->AddComponent<BoxCollider2D>(Vector2(1, 0.1f));
    return strip;
}

// Generator can be any component with the fields assigned below and a GenerateAllPlatforms()
// method; PlatformGenerator and PlatformCountGenerator are used here. The tiles exist when this
// returns, so callers add only movement, signs or timing.
template <class Generator>
SceneObject* PlatformObject(const char* name, Transform* stage, Vector3 position, int length,
                            std::shared_ptr<SO_PlatformSpritePack> pack, Direction direction, bool moving) {
    SceneObject* platform = SceneObject::Create(name, stage);
    platform->layer = kGroundLayer;
    platform->transform()->SetPosition(position);
    // Only a platform that travels gets a body, and a kinematic one, so scripts move it and forces
    // do not. A still platform has just its collider.
    if (moving) platform->AddComponent<Body2D>()->SetBodyType(BodyType2D::Kinematic);
    platform->AddComponent<BoxCollider2D>(Vector2(1, 0.5f));
    auto* generator = platform->AddComponent<Generator>();
    generator->spritePack = std::move(pack);
    generator->platformLength = length;
    generator->platformHeight = 0.5f;
    generator->direction = direction;
    // The four containers are children of the platform, so whatever is put in them travels along
    // with it.
    generator->containerUp = SceneObject::Create("Up", platform->transform())->transform();
    generator->containerDown = SceneObject::Create("Down", platform->transform())->transform();
    generator->containerLeft = SceneObject::Create("Left", platform->transform())->transform();
    generator->containerRight = SceneObject::Create("Right", platform->transform())->transform();
    platform->AddComponent<StickyPlatform>();
    // Comes after the assignments above because it works from the length, pack, direction and
    // containers.
    generator->GenerateAllPlatforms();
    return platform;
}

// The marker hangs under the stage and not under the platform; as a child of the platform it would
// move along and never be reached.
Transform* Target(Transform* stage, Vector3 destination) {
    SceneObject* target = SceneObject::Create("Destination", stage);
    target->transform()->SetPosition(destination);
    return target->transform();
}

}  // namespace

// The tiles are drawn on the first call and then reused. Callers get a shared pointer to the same
// pack, so changing it through one platform changes it for the others too.
std::shared_ptr<SO_PlatformSpritePack> GroundPack() {
    static auto pack = Pack(Color(0.40f, 0.74f, 0.28f, 1), Color(0.60f, 0.43f, 0.29f, 1));
    return pack;
}

std::shared_ptr<SO_PlatformSpritePack> StonePack() {
    static auto pack = Pack(Color(0.80f, 0.82f, 0.86f, 1), Color(0.55f, 0.57f, 0.63f, 1));
    return pack;
}

std::shared_ptr<SO_PlatformSpritePack> MovingPack() {
    static auto pack = Pack(Color(1.0f, 0.80f, 0.30f, 1), Color(0.35f, 0.45f, 0.70f, 1));
    return pack;
}

// The strips and the sign are built before the controllers because CarryController and
// BoxGenerator take references to them. Both components point at the same two strips: the carry
// container is passed to one as a transform and to the other as a collider.
BoxCountController* Box(Transform* stage, Vector3 position, int width, int height, int count) {
    SceneObject* box = SceneObject::Create("Box", stage);
    box->tag = "Dynamic";
    box->layer = kBoxLayer;
    box->transform()->SetPosition(position);
    auto* body = box->AddComponent<Body2D>();
    // Scale 0 takes the box out of the engine's own gravity, so any fall has to be driven by a
    // component.
    body->SetGravityScale(0.0f);
    // Keeps the box upright when it is pushed or hit off centre, and with it the tiles and the
    // sign.
    body->SetFreezeRotation(true);
    body->SetMass(2.0f);
    box->AddComponent<BoxCollider2D>(Vector2(1, 1))->SetSharedMaterial(&BoxMaterial());
    Transform* t = box->transform();

    SceneObject* tiles = SceneObject::Create("Tiles", t);
    WorldText* label = Label(t, 5);
    SceneObject* container = KinematicStrip("CarryContainer", t, kContainerLayer);
    SceneObject* block = KinematicStrip("PlayerBlock", t, kPlayerBlockLayer);

    auto* gravity = box->AddComponent<GravityController>();
    gravity->groundCheckWidthRatio = 0.9f;
    auto* count_ = box->AddComponent<BoxCountController>();
    count_->weight = count;
    count_->initialForce = 0;
    count_->isBox = true;
    auto* carry = box->AddComponent<CarryController>();
    carry->carryContainer = container->transform();
    carry->PlayerBlock = block->GetComponent<BoxCollider2D>();
    box->AddComponent<StickyObject>();
    auto* generator = box->AddComponent<BoxGenerator>();
    generator->boxWidth = width;
    generator->boxHeight = height;
    generator->tilePrefab = Art::CrateTile();
    generator->tilesContainer = tiles->transform();
    generator->signRig = label->transform();
    generator->carryContainer = container->GetComponent<BoxCollider2D>();
    generator->playerBlock = block->GetComponent<BoxCollider2D>();
    // Needs the size, the tile prefab and all the references above, so it stays behind them.
    generator->GenerateBox();
    // The sign shows the number that went into weight: a count of 3 gives weight 3 and the text
    // "3".
    label->text = std::to_string(count);
    return count_;
}

// The only platform builder here that lets the caller choose the tiles and the facing; the others
// fix both.
SceneObject* Platform(Transform* stage, Vector3 position, int length,
                      std::shared_ptr<SO_PlatformSpritePack> pack, Direction direction) {
    return PlatformObject<PlatformGenerator>("Platform", stage, position, length, std::move(pack), direction,
                                             false);
}

PlatformAutoMoveController* Shuttle(Transform* stage, Vector3 position, Vector3 destination, int length) {
    SceneObject* platform = PlatformObject<PlatformGenerator>("Shuttle", stage, position, length,
                                                              MovingPack(), Direction::Up, true);
    auto* move = platform->AddComponent<PlatformAutoMoveController>();
    move->Destination = Target(stage, destination);
    move->speed = kPlatformSpeed;
    move->delayBeforeMove = kPlatformDelay;
    return move;
}

// The return speed and delay are filled in even when `returns` is false; isReturn alone carries
// the choice. Both ways use the same speed and delay.
PlatformMoveWhenTouchController* StepOnPlatform(Transform* stage, Vector3 position, Vector3 destination,
                                                int length, bool returns) {
    SceneObject* platform = PlatformObject<PlatformGenerator>("StepOn", stage, position, length, MovingPack(),
                                                              Direction::Up, true);
    auto* move = platform->AddComponent<PlatformMoveWhenTouchController>();
    move->Destination = Target(stage, destination);
    move->speed = kPlatformSpeed;
    move->delayBeforeGo = kPlatformDelay;
    move->isReturn = returns;
    move->returnSpeed = kPlatformSpeed;
    move->delayBeforeReturn = kPlatformDelay;
    return move;
}

PlatformActivatedByButtons* ButtonPlatform(Transform* stage, Vector3 position, Vector3 destination,
                                           int length, const std::vector<ButtonIngameController*>& buttons) {
    SceneObject* platform = PlatformObject<PlatformGenerator>("ButtonPlatform", stage, position, length,
                                                              MovingPack(), Direction::Up, true);
    auto* move = platform->AddComponent<PlatformActivatedByButtons>();
    move->Destination = Target(stage, destination);
    move->speed = kPlatformSpeed;
    // The buttons must be built before the platform, since it is handed pointers to them. An empty
    // list leaves it with no related button.
    for (ButtonIngameController* button : buttons) move->RelatedButtons.emplace_back(button);
    return move;
}

// Travel and counting are separate components on one object: SelfMovableObject holds the
// destination and speed, PlatformCountController the weight and whether it can return. The
// controller is added last, when the mover and the sign are already in place.
PlatformCountController* CountedPlatform(Transform* stage, Vector3 position, Vector3 destination, int length,
                                         int count, bool canReturn) {
    SceneObject* platform = PlatformObject<PlatformCountGenerator>("CountedPlatform", stage, position, length,
                                                                   StonePack(), Direction::Up, true);
    auto* move = platform->AddComponent<SelfMovableObject>();
    move->Destination = Target(stage, destination);
    move->speed = kPlatformSpeed;
    WorldText* label = Label(platform->transform(), 4);
    label->text = std::to_string(count);
    auto* generator = platform->GetComponent<PlatformCountGenerator>();
    generator->signRig = label->transform();
    // The tiles were generated inside PlatformObject, before the sign existed, so the sign is
    // centred by a call of its own.
    generator->MoveSignToCenter();
    // Shifts the sign from where the centring left it, so it must follow that call. The 0.25 is
    // half of the platform height of 0.5.
    label->transform()->SetLocalPosition(label->transform()->localPosition() + Vector3(0, -0.25f, 0));
    auto* counted = platform->AddComponent<PlatformCountController>();
    counted->weight = count;
    counted->canReturn = canReturn;
    return counted;
}

PlatformBlinkController* BlinkPlatform(Transform* stage, Vector3 position, int length, float startDelay) {
    SceneObject* platform = PlatformObject<PlatformGenerator>("BlinkPlatform", stage, position, length,
                                                              StonePack(), Direction::Up, false);
    auto* blink = platform->AddComponent<PlatformBlinkController>();
    blink->appearTime = 2.0f;
    blink->intervalTime = 1.5f;
    blink->startDelay = startDelay;
    // Starts equal to startDelay, the one timing the caller chooses; the other two are the same
    // for each platform built here.
    blink->currentDelay = startDelay;
    return blink;
}

// The kind selects the component, the cap colour and the flags. Grow and Shrink share
// ButtonChangeSize and differ in isBigger; Plain and Hold share the base controller and differ in
// isHold. Hold, for example, gets the amber cap, falls to the last branch and ends with isHold
// true.
ButtonIngameController* Button(Transform* stage, Vector3 position, ButtonKind kind) {
    SceneObject* object = SceneObject::Create("FloorButton", stage);
    object->transform()->SetPosition(position);
    // The red cap is the one Plain keeps. At most one of the tests below matches, so their order
    // does not matter.
    Color cap(0.95f, 0.35f, 0.30f, 1);
    if (kind == ButtonKind::Grow) cap = Color(0.35f, 0.80f, 0.40f, 1);
    if (kind == ButtonKind::Shrink) cap = Color(0.35f, 0.60f, 0.95f, 1);
    if (kind == ButtonKind::Forbidden) cap = Color(0.20f, 0.20f, 0.22f, 1);
    if (kind == ButtonKind::Hold) cap = Color(0.95f, 0.75f, 0.25f, 1);
    object->AddComponent<SpriteRenderer>(Art::FloorButton(cap, false))->sortingOrder = 3;
    auto* trigger = object->AddComponent<BoxCollider2D>(Vector2(0.8f, 0.3f));
    // Half the trigger's height of 0.3, so the zone runs from the base at 0 up to 0.3 instead of
    // reaching below the floor.
    trigger->SetOffset(Vector2(0, 0.15f));
    trigger->SetIsTrigger(true);
    ButtonIngameController* button = nullptr;
    if (kind == ButtonKind::Grow || kind == ButtonKind::Shrink) {
        auto* size = object->AddComponent<ButtonChangeSize>();
        size->minSize = 0.6f;
        size->maxSize = 1.6f;
        size->speed = 1.0f;
        size->isBigger = kind == ButtonKind::Grow;
        button = size;
    } else if (kind == ButtonKind::Forbidden) {
        button = object->AddComponent<ButtonDontPushController>();
        Label(object->transform(), 4)->text = "X";
        // Finds the label by the object name that Label() gives it, so the two strings must stay
        // the same.
        object->transform()->Find("Sign")->SetLocalPosition(Vector3(0, 0.6f, 0));
    } else {
        button = object->AddComponent<ButtonIngameController>();
    }
    button->isHold = kind == ButtonKind::Hold;
    button->idleSprite = Art::FloorButton(cap, false);
    button->pressedSpite = Art::FloorButton(cap, true);
    return button;
}

// The trigger collider reports touches without blocking movement. No link to the coin keeper is
// made here; that object comes from Coins().
SceneObject* Coin(Transform* stage, Vector3 position) {
    SceneObject* coin = SceneObject::Create("Coin", stage);
    coin->transform()->SetPosition(position);
    coin->AddComponent<SpriteRenderer>(Art::Coin())->sortingOrder = 25;
    coin->AddComponent<BoxCollider2D>(Vector2(0.5f, 0.5f))->SetIsTrigger(true);
    coin->AddComponent<CoinController>();
    return coin;
}

SceneObject* Coins(Transform* stage) {
    SceneObject* keeper = SceneObject::Create("CoinManager", stage);
    keeper->AddComponent<CoinManager>();
    return keeper;
}

SceneObject* JumpPad(Transform* stage, Vector3 position, int jumpHeight) {
    SceneObject* pad = SceneObject::Create("JumpPad", stage);
    pad->transform()->SetPosition(position);
    pad->AddComponent<SpriteRenderer>(Art::JumpPad())->sortingOrder = 3;
    auto* trigger = pad->AddComponent<BoxCollider2D>(Vector2(1.0f, 0.35f));
    // Half of 0.35, which puts the bottom of the zone level with the pad's base.
    trigger->SetOffset(Vector2(0, 0.175f));
    trigger->SetIsTrigger(true);
    pad->AddComponent<JumpPadController>()->jumpHeight = jumpHeight;
    return pad;
}

// The emitter carries the controller and its child carries the drawn line. `length` sets both the
// line's first extent and the controller's maximum, so they agree at the start.
LazerController* Laser(Transform* stage, Vector3 position, Direction direction, float length) {
    SceneObject* emitter = SceneObject::Create("Laser", stage);
    emitter->transform()->SetPosition(position);
    emitter->AddComponent<SpriteRenderer>(Art::LaserEmitter())->sortingOrder = 8;
    SceneObject* beamObject = SceneObject::Create("Beam", emitter->transform());
    beamObject->transform()->SetLocalPosition(Vector3(-LazerController::kBeamBack, 0, 0));
    auto* beam = beamObject->AddComponent<LineRenderer>();
    // Local points make the beam follow the emitter when it moves or turns. With a length of 20
    // the line runs along local x from 0 to 20, seen from a start point kBeamBack behind the
    // emitter.
    beam->useWorldSpace = false;
    beam->SetPositions({Vector3::zero, Vector3(length, 0, 0)});
    beam->startWidth = 0.12f;
    beam->endWidth = 0.12f;
    beam->startColor = Color(1.0f, 0.15f, 0.1f, 0.9f);
    beam->endColor = Color(1.0f, 0.15f, 0.1f, 0.9f);
    beam->sortingOrder = 7;
    auto* laser = emitter->AddComponent<LazerController>();
    laser->lazerBeam = beam;
    // One bit for each layer. The carry container and player block strips of a box sit on layers
    // that are not listed here.
    laser->interactableLayers =
        LayerMask((1 << kPlayerLayer) | (1 << kBoxLayer) | (1 << kGroundLayer) | (1 << kShieldLayer));
    laser->maxLazerLength = length;
    laser->lazerWidth = 0.3f;
    laser->direction = direction;
    // Comes after the direction is assigned, so it works with the requested value and not the
    // default.
    laser->UpdateLazerDirection();
    return laser;
}

}  // namespace Tandemtrek::Pieces
