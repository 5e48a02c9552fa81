// The play scenes share one layout: a camera that rises (or flies) with the ball and carries the
// kill zone, the round controller with its three screens, the pool of the mode's sections, the ball
// and the first section. What differs by mode is in the Mode table below.
#include "games/colourgate/course/PlayScenes.h"

#include <cmath>

#include "ads/AdsGameManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics2d/Body2D.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiFactory.h"
#include "games/colourgate/actors/MovingObject.h"
#include "games/colourgate/actors/ObstacleBlock.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/actors/PlayerController2.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/course/GameController.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/menus/CharacterArt.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/GUIManager.h"
#include "games/colourgate/menus/MenuKit.h"
#include "games/colourgate/menus/PauseScript.h"
#include "games/colourgate/menus/TextByPlatform.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"
#include "games/colourgate/services/MoveCamera.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

using MenuKit::Call;
using MenuKit::Label;

// One value holds what sets a mode apart, and BuildPlayScene turns it into a whole scene. The
// builders start it as {mode, title}, so those two fields must stay first and in this order. A
// field a builder leaves alone keeps the default written here.
struct ModeSetup {
    GameMode mode;
    std::string title;
    // Handed to the round controller as its pool of candidates. The order is kept, and the
    // challenge level depends on it.
    std::vector<Spawn> sections;
    // Left empty by the endless and challenge builders: the first has no finish, and the second
    // carries its finish line inside `sections`.
    std::optional<Spawn> finish;
    // Where the ball and the first section start.
    Vector3 ballStart;
    // The section the course grows from; a start section when unset.
    std::optional<Spawn> first;
    Vector3 firstAt;
    // The ball's physics, passed on by MakeBall. The defaults suit the upward climb, and the other
    // modes override what they need.
    float gravityScale = 1.5f;
    float jumpPower = 6;
    // Given to the first ball as it stands and to the second ball with its sign turned.
    float velocityX = 0;
    float velocityY = 0;
};

// Wraps the factory button so that the play screens share one text colour, and hooks up the click
// in the same call.
Button* MakeButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                   const std::string& label, Color color, std::function<void()> onClick, int fontSize = 20) {
    Button* button =
        UiFactory::MakeButton(name, parent, anchor, position, size, label, color, CourseArt::kText, fontSize);
    button->onClick.AddPersistentListener(std::move(onClick));
    return button;
}

// Follows the ball it is given. In the split mode that is the first ball, and the second is not
// tracked.
SceneObject* MakeCamera(const ModeSetup& setup, SceneObject* ball) {
    SceneObject* cameraObject = MenuKit::MakeCamera();
    auto* mover = cameraObject->AddComponent<MoveCamera>();
    mover->playerObject = ball;
    mover->smoothTime = setup.mode == GameMode::FlyMode ? 2.0f : 0.35f;
    // The strip is a child of the camera, so its height is counted from the camera and it travels
    // with the view. It is a trigger, so it reports contact without holding the ball up like a
    // floor.
    auto killZone = [&](const char* name, float y) {
        SceneObject* zone = SceneObject::Create(name, cameraObject->transform());
        zone->transform()->SetLocalPosition(Vector3(0, y, 10));
        zone->AddComponent<BoxCollider2D>(Vector2(12, 0.6f))->SetIsTrigger(true);
        zone->AddComponent<ObstacleBlock>();
    };
    killZone("KillZone", -5.6f);
    // A flying ball can leave the view upward as well as downward, so this mode closes both edges,
    // at equal distances from the camera's centre.
    if (setup.mode == GameMode::FlyMode) killZone("KillZoneTop", 5.6f);
    return cameraObject;
}

// Builds the ball as a root that carries the tag, body, collider and controller, with the picture
// on a child named "Base". The controller gets a pointer to that picture so it can recolour it.
// Both balls of the split mode come from here and differ in their controller class and in the
// direction of their sideways speed.
SceneObject* MakeBall(const std::string& name, Vector3 at, const ModeSetup& setup, bool second) {
    const SectionTemplates& art = SectionTemplates::Get();
    SceneObject* ball = SceneObject::Create(name);
    ball->tag = "Player";
    ball->transform()->SetPosition(at);
    SceneObject* base = SceneObject::Create("Base", ball->transform());
    auto* picture = base->AddComponent<SpriteRenderer>(Sprite::Circle(0.4f), CourseArt::kGateColors[0]);
    picture->sortingOrder = 4;
    auto* body = ball->AddComponent<Body2D>();
    body->SetGravityScale(setup.gravityScale);
    // Contacts can push the ball but cannot spin it.
    body->SetFreezeRotation(true);
    ball->AddComponent<CircleCollider2D>(0.2f);
    // The two controllers are different classes, so both are cast to the base they share. That
    // gives the conditional one type and lets the lines below fill either ball.
    BallBase* controller = second ? static_cast<BallBase*>(ball->AddComponent<PlayerController2>())
                                  : static_cast<BallBase*>(ball->AddComponent<PlayerController>());
    controller->coloredObject = picture;
    controller->jumpPower = setup.jumpPower;
    // The split mode sets -60, so the first ball gets -60 and the second 60, and the halves move
    // in opposite directions.
    controller->velocityX = second ? -setup.velocityX : setup.velocityX;
    controller->velocityY = setup.velocityY;
    controller->deathEffect = art.ballBurst;
    controller->soundJump = art.soundJump;
    return ball;
}

// Every mode's sections get a bin, not only this scene's: the first play scene of a visit sets up
// the pool that the later scenes share, whichever mode the player opens next.
void MakePool() {
    // Eleven templates with two copies each make 22 pooled sections. A section newly added to a
    // mode's list needs an entry here as well. The start section is missing on purpose of the
    // layout: PlaceFirst instantiates it directly.
    const SectionTemplates& art = SectionTemplates::Get();
    SceneObject* poolObject = SceneObject::Create("TrashMan");
    auto* pool = poolObject->AddComponent<TrashMan>();
    for (const Spawn* entry :
         {&art.ringGate, &art.ringGateFast, &art.crossGate, &art.barGate, &art.finishLine, &art.flyWall,
          &art.flyWallTight, &art.flyObstacle, &art.finishWall, &art.splitCenter, &art.splitSides}) {
        TrashManRecycleBin bin;
        bin.templateObject = entry->spawnObject;
        bin.instancesToPreallocate = 2;
        // The level scenes of one visit share the pool that came first.
        bin.persistBetweenScenes = true;
        pool->recycleBinCollection.push_back(std::move(bin));
    }
}

// Gates pass under the play labels; a rim in the backdrop colour keeps the labels readable on them.
void Rim(Text* label) {
    auto* rim = label->sceneObject()->AddComponent<Outline>();
    rim->effectColor = CourseArt::kBackground;
    rim->effectDistance = Vector2(1.5f, -1.5f);
}

// The score label is stored in the round controller, which writes the running figure into it. The
// level label is written once here and not kept.
SceneObject* MakeGameCanvas(GameController* round, const ModeSetup& setup) {
    Canvas* canvas = UiFactory::MakeCanvas("GameCanvas", 1);
    Transform* root = canvas->transform();
    round->scoreText = Label("ScoreText", root, Vector2(0, 1), Vector2(20, -54), Vector2(160, 56), "0", 40,
                             CourseArt::kText, true);
    round->scoreText->alignment = TextAnchor::MiddleLeft;
    Rim(round->scoreText);
    if (setup.mode != GameMode::NormalMode) {
        // A stored level of zero or less is shown as level 1. With a title of "CAVE" and level 3
        // the label reads "CAVE  LEVEL 3".
        const int level = std::max(1, SaveLoad::GetActiveLevel());
        Text* levelLabel = Label("LevelLabel", root, Vector2(0, 1), Vector2(20, -100), Vector2(240, 24),
                                 setup.title + "  LEVEL " + std::to_string(level), 14, CourseArt::kMuted);
        levelLabel->alignment = TextAnchor::MiddleLeft;
        Rim(levelLabel);
    }
    // Pause needs its showMenu argument, so this is a lambda and not a Call binding like the other
    // buttons. The Ref is tested at the click, so a press after the controller is gone does
    // nothing.
    MakeButton(
        "buttonPause", root, Vector2(1, 1), Vector2(-34, -68), Vector2(44, 44), "II", CourseArt::kPanel,
        [ref = Ref<GameController>(round)] {
            if (ref) ref->Pause(true);
        },
        18);
    return canvas->sceneObject();
}

// Resume goes to the round controller, which owns the pause, while leaving for the menu goes to
// the GUI manager, which handles scene changes.
SceneObject* MakePauseCanvas(GameController* round, GUIManager* gui) {
    Canvas* canvas = UiFactory::MakeCanvas("PauseCanvas", 3);
    Transform* root = canvas->transform();
    UiFactory::MakeFill("Dim", root)->sceneObject()->AddComponent<Image>()->color = CourseArt::kDim;
    Label("PausedText", root, Vector2(0.5f, 0.5f), Vector2(0, 110), Vector2(260, 50), "PAUSED", 34,
          CourseArt::kText, true);
    MakeButton("buttonResume", root, Vector2(0.5f, 0.5f), Vector2(0, 20), Vector2(200, 52), "RESUME",
               CourseArt::kGateColors[0], Call(round, &GameController::Unpause));
    MakeButton("buttonMenu", root, Vector2(0.5f, 0.5f), Vector2(0, -48), Vector2(200, 52), "MENU",
               CourseArt::kPanel, Call(gui, &GUIManager::GoToHomeScene));
    MenuKit::MakeSoundButton(root, Vector2(0.5f, 0.5f), Vector2(0, -110));
    return canvas->sceneObject();
}

// Builds one of two layouts on a shared frame of buttons: score and best score for the endless
// mode, level number and outcome for the others. The texts are placeholders to be filled when the
// round ends. GameController reaches labels by path, so object names and their parents matter here
// and should change only together with the code that looks them up.
SceneObject* MakeGameOverCanvas(GameController* round, GUIManager* gui, const ModeSetup& setup) {
    Canvas* canvas = UiFactory::MakeCanvas("GameOverCanvas", 4);
    Transform* root = canvas->transform();
    UiFactory::MakeFill("Dim", root)->sceneObject()->AddComponent<Image>()->color = CourseArt::kDim;
    RectTransform* panel =
        UiFactory::MakeRect("Panel", root, Vector2(0.5f, 0.5f), Vector2(0, 0), Vector2(320, 560));
    const bool endless = setup.mode == GameMode::NormalMode;
    if (endless) {
        Label("Title", panel, Vector2(0.5f, 1), Vector2(0, -40), Vector2(300, 40), "GAME OVER", 28,
              CourseArt::kMuted, true);
        Label("ScoreText", panel, Vector2(0.5f, 1), Vector2(0, -90), Vector2(300, 80), "0", 64,
              CourseArt::kText, true);
        Label("BestLabel", panel, Vector2(0.5f, 1), Vector2(0, -170), Vector2(300, 24), "BEST", 14,
              CourseArt::kMuted);
        Label("BestScoreText", panel, Vector2(0.5f, 1), Vector2(0, -194), Vector2(300, 34), "0", 26,
              CourseArt::kGateColors[2], true);
        Label("CoinText", panel, Vector2(0.5f, 1), Vector2(0, -240), Vector2(300, 30), "0", 20,
              CourseArt::kText);
    } else {
        RectTransform* levelPanel =
            UiFactory::MakeRect("LevelPanel", panel, Vector2(0.5f, 1), Vector2(0, -40), Vector2(300, 80));
        Label("LevelTitle", levelPanel, Vector2(0.5f, 1), Vector2(0, 0), Vector2(300, 24),
              setup.title + " LEVEL", 14, CourseArt::kMuted);
        Label("GameLevelText", levelPanel, Vector2(0.5f, 1), Vector2(0, -24), Vector2(300, 56), "000", 48,
              CourseArt::kText, true);
        Label("GameStateText", panel, Vector2(0.5f, 1), Vector2(0, -140), Vector2(300, 40), "", 30,
              CourseArt::kGateColors[2], true);
        // This label hangs from the canvas root here but from the panel in the endless layout, so
        // its path differs between the two. The height agrees: the panel is 560 tall and centred,
        // so its top is 280 above the middle, and 280 - 240 gives the same 40.
        Label("CoinText", root, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(300, 30), "0", 20,
              CourseArt::kText);
    }
    Label("CoinLabel", panel, Vector2(0.5f, 1), Vector2(0, -268), Vector2(300, 20), "COINS", 12,
          CourseArt::kMuted);
    MakeButton("ButtonReplay", panel, Vector2(0.5f, 0), Vector2(0, 190), Vector2(220, 56), "REPLAY",
               CourseArt::kGateColors[1], Call(gui, &GUIManager::RestartLevel), 22);
    // Takes the same place and the same handler as the replay button and starts hidden. Whoever
    // shows it must hide the replay button, or the two overlap. Since both call RestartLevel, the
    // choice of level is not made by the button.
    MakeButton("ButtonPlayNext", panel, Vector2(0.5f, 0), Vector2(0, 190), Vector2(220, 56), "NEXT LEVEL",
               CourseArt::kGateColors[0], Call(gui, &GUIManager::RestartLevel), 22)
        ->sceneObject()
        ->SetActive(false);
    MakeButton("ButtonHome", panel, Vector2(0.5f, 0), Vector2(0, 120), Vector2(220, 50), "MENU",
               CourseArt::kPanel, Call(gui, &GUIManager::GoToHomeScene));
    // The amount is read from the controller once, while the canvas is built: the default of 30
    // gives "+30 COINS  (VIDEO)". A later change to videoAdsCoin does not reach this text.
    MakeButton("buttonVideoCoins", panel, Vector2(0.5f, 0), Vector2(0, 52), Vector2(220, 50),
               "+" + std::to_string(round->videoAdsCoin) + " COINS  (VIDEO)", CourseArt::kGateColors[3],
               Call(round, &GameController::ExchangeVideoAds), 16);
    round->ctr = Label("VideoCoinText", panel, Vector2(0.5f, 0), Vector2(0, 16), Vector2(220, 22), "", 13,
                       CourseArt::kMuted);
    return canvas->sceneObject();
}

// Where the start hint sits: clear of the ball and of the first section, which lie elsewhere per mode
// (the reserved course runs downward from a ball near the top; the fly course comes in from the right).
struct HintPlace {
    Vector2 anchor;
    Vector2 position;
    TextAnchor alignment;
};

// The offset counts from the anchor: 250 down from the top edge for the reserved mode, 84 up from
// the bottom for the rest. A new mode falls through to the bottom centre unless it gets its own
// case.
HintPlace StartHintPlace(GameMode mode) {
    if (mode == GameMode::ReservedMode) return {Vector2(0.5f, 1), Vector2(0, -250), TextAnchor::MiddleCenter};
    if (mode == GameMode::FlyMode) return {Vector2(0, 0), Vector2(20, 84), TextAnchor::MiddleLeft};
    return {Vector2(0.5f, 0), Vector2(0, 84), TextAnchor::MiddleCenter};
}

// Covers the screen with one large button, so a tap anywhere starts the round. `second` is null
// outside the split mode.
void MakeStartCanvas(PlayerController* ball, PlayerController2* second, GameMode mode) {
    Canvas* canvas = UiFactory::MakeCanvas("StartCanvas", 2);
    Transform* root = canvas->transform();
    auto* pause = canvas->sceneObject()->AddComponent<PauseScript>();
    RectTransform* fill = UiFactory::MakeFill("buttonStart", root);
    // Almost fully transparent, so the scene shows through while the fill still gives the button
    // its full-screen area.
    fill->sceneObject()->AddComponent<Image>()->color = Color(0, 0, 0, 0.01f);
    auto* button = fill->sceneObject()->AddComponent<Button>();
    const HintPlace place = StartHintPlace(mode);
    Text* hint =
        Label("StartText", root, place.anchor, place.position, Vector2(300, 34), "", 22, CourseArt::kText, true);
    hint->alignment = place.alignment;
    hint->sceneObject()->AddComponent<TextByPlatform>();
    // The pause component sits on the canvas that is switched off next, so it is resumed first.
    // The tap that starts the round also counts as the first jump. An empty Ref is skipped, which
    // covers the modes with a single ball.
    button->onClick.AddPersistentListener(
        [pause = Ref<PauseScript>(pause), canvas = Ref<SceneObject>(canvas->sceneObject()),
         ball = Ref<PlayerController>(ball), second = Ref<PlayerController2>(second)] {
            if (pause) pause->Resume();
            if (canvas) canvas->SetActive(false);
            if (ball) ball->Jump();
            if (second) second->Jump();
        });
}

// Puts down the section that the rest of the course is measured from. A null parent leaves it at
// the top of the scene, and the split mode passes its moving background instead.
void PlaceFirst(const ModeSetup& setup, GameController* round, Transform* parent) {
    const SectionTemplates& art = SectionTemplates::Get();
    // The fly and split modes leave `first` unset and so begin with the plain start section.
    SceneObject* first = Instantiate(setup.first ? setup.first->spawnObject : art.startSection, setup.firstAt,
                                     Quaternion::identity, parent);
    if (setup.mode == GameMode::ReservedMode) {
        // The course runs downward: the colour switch waits below the gate.
        if (Transform* item = first->transform()->Find("ColorItem")) {
            Vector3 local = item->localPosition();
            // Taking the absolute value first makes the result negative whatever the template
            // holds: 2 becomes -2, and -2 stays -2.
            local.y = -std::fabs(local.y);
            item->SetLocalPosition(local);
        }
    }
    round->firstSection = first;
}

// Assembles the scene in order of need. The balls come before the camera that follows them, the
// controllers before the canvases whose buttons call them, and the moving background before the
// first section placed under it. Keep that order when adding a step.
void BuildPlayScene(const ModeSetup& setup) {
    const SectionTemplates& art = SectionTemplates::Get();
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    // Before the round controller, which dresses the ball when it wakes.
    SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>()->characterSprites =
        CharacterArt::Designs();
    MakePool();

    SceneObject* ball = MakeBall("Ball", setup.ballStart, setup, false);
    SceneObject* ball2 = nullptr;
    if (setup.mode == GameMode::SplitMode) {
        ball2 = MakeBall("Ball2", setup.ballStart, setup, true);
        // The two halves of the split ball overlap at rest.
        Physics2D::IgnoreCollision(ball->GetComponent<CircleCollider2D>(),
                                   ball2->GetComponent<CircleCollider2D>());
    }
    SceneObject* cameraObject = MakeCamera(setup, ball);
    // A second camera that draws the plain backdrop colour. It starts inactive, and the round
    // controller receives it along with the main camera so that it can switch between them.
    SceneObject* cameraUI = SceneObject::Create("CameraUI");
    auto* uiCamera = cameraUI->AddComponent<Camera>();
    uiCamera->clearFlags = ClearMode::SolidColor;
    uiCamera->backgroundColor = CourseArt::kBackground;
    cameraUI->SetActive(false);

    SceneObject* roundObject = SceneObject::Create("GameController");
    // The same text as the controller's default soundSourceTag, and the audio source is added to
    // this object. Change the tag and that default together.
    roundObject->tag = "GameController";
    MenuKit::PlayMusic(roundObject->AddComponent<AudioSource>());
    auto* guiObject = SceneObject::Create("GUIManager");
    auto* gui = guiObject->AddComponent<GUIManager>();
    gui->soundLoad = art.soundClick;
    auto* round = roundObject->AddComponent<GameController>();
    round->gameMode = setup.mode;
    round->playerObject = ball;
    // Null in every mode but the split one.
    round->playerObject2 = ball2;
    round->colorList = CourseArt::kGateColors;
    round->sections = setup.sections;
    round->sectionFinished = setup.finish;
    round->soundGameOver = art.soundGameOver;
    round->cameraUI = cameraUI;
    round->mainCamera = cameraObject;

    Transform* courseParent = nullptr;
    if (setup.mode == GameMode::SplitMode) {
        // In the split mode the course moves and the balls have no gravity. Sections hang under
        // this object, which heads for a point 100000 units down at speed 3, so about 33333 time
        // units pass before it would arrive.
        SceneObject* background = SceneObject::Create("ObstacleBG");
        auto* mover = background->AddComponent<MovingObject>();
        mover->waypoints = {Waypoint{Vector2(0, -100000), 0}};
        mover->moveSpeed = 3;
        round->obstacleBG = background;
        courseParent = background->transform();
    }
    PlaceFirst(setup, round, courseParent);

    round->gameCanvas = MakeGameCanvas(round, setup);
    round->pauseCanvas = MakePauseCanvas(round, gui);
    // This call also sets the controller's `ctr` label, besides returning the canvas.
    round->gameOverCanvas = MakeGameOverCanvas(round, gui, setup);
    MakeStartCanvas(ball->GetComponent<PlayerController>(),
                    ball2 ? ball2->GetComponent<PlayerController2>() : nullptr, setup.mode);
}

ModeSetup Upward(GameMode mode, std::string title) {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup{mode, std::move(title)};
    setup.ballStart = Vector3(0, -2.6f, 0);
    setup.first = art.ringGate;
    setup.firstAt = Vector3(0, 1.6f, 0);
    return setup;
}

}  // namespace

// Leaves `finish` unset, so the controller gets no finish section and the course has no end of its
// own.
void BuildGameScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup = Upward(GameMode::NormalMode, "ENDLESS");
    setup.sections = {art.ringGate, art.crossGate, art.barGate, art.ringGateFast};
    BuildPlayScene(setup);
}

void BuildGameChallengeScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup = Upward(GameMode::ChallengeMode, std::string(Constants::CHALLENGE_TITLE));
    // The finish stands first among the rare sections, so each rare draw ends the level.
    setup.sections = {art.finishLine, art.ringGateFast, art.ringGate, art.crossGate, art.barGate};
    BuildPlayScene(setup);
}

// Draws on the same four gates as the endless mode but hands over a finish line, which the
// controller places after its set number of sections.
void BuildGameCaveScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup = Upward(GameMode::CaveMode, std::string(Constants::CAVE_TITLE));
    setup.sections = {art.ringGate, art.barGate, art.crossGate, art.ringGateFast};
    setup.finish = art.finishLine;
    BuildPlayScene(setup);
}

// Mirrors the upward start: the ball is at 2.6 and the gate at -1.6, the same 4.2 apart but
// downward. Gravity and jump are both weaker than the defaults, 0.9 against 1.5 and 4 against 6.
// PlaceFirst moves the first gate's colour switch to match.
void BuildGameReservedScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup{GameMode::ReservedMode, std::string(Constants::RESERVED_TITLE)};
    setup.ballStart = Vector3(0, 2.6f, 0);
    setup.first = art.ringGate;
    setup.firstAt = Vector3(0, -1.6f, 0);
    setup.gravityScale = 0.9f;
    setup.jumpPower = 4;
    setup.sections = {art.ringGate, art.barGate, art.crossGate, art.ringGateFast};
    setup.finish = art.finishLine;
    BuildPlayScene(setup);
}

// The one mode with a forward speed and a set vertical speed for the ball. `first` stays unset, so
// the flight begins from the start section, and jumpPower keeps its default of 6.
void BuildGameColorFlyScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup{GameMode::FlyMode, std::string(Constants::COLOR_FLY_TITLE)};
    setup.ballStart = Vector3(-1.5f, 0, 0);
    // Behind the ball, so the first column is placed as the flight begins.
    setup.firstAt = Vector3(-4, 0, 0);
    setup.gravityScale = 1.2f;
    setup.velocityX = 2.6f;
    setup.velocityY = 5;
    setup.sections = {art.flyWall, art.flyWallTight, art.flyObstacle};
    setup.finish = art.finishWall;
    BuildPlayScene(setup);
}

// Both balls start at the same point, two units below the start section. With gravity at zero they
// do not fall, and the course is brought down to them by the moving background.
void BuildGameSplitScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    ModeSetup setup{GameMode::SplitMode, std::string(Constants::SPLIT_TITLE)};
    setup.ballStart = Vector3(0, -2, 0);
    setup.firstAt = Vector3(0, 0, 0);
    setup.gravityScale = 0;
    setup.jumpPower = 9;
    setup.velocityX = -60;
    setup.sections = {art.splitCenter, art.splitSides};
    setup.finish = art.finishLine;
    BuildPlayScene(setup);
}

}  // namespace Lumora::Modules::Orbshift
