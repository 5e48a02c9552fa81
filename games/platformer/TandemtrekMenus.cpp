/*
 * Builds the stage flow's screens and links each widget to the manager that drives it. The title,
 * popup and consent panel sit on the canvas passed in, while the chooser and the fade have
 * canvases of order 20 and 30. BuildMenus runs the steps in turn and fills public fields of
 * StageManager, MenuManager and PlayerHeart, which must all be non-null. MenuManager and
 * PlayerHeart are given the same popup objects, so a change one of them makes to a button or
 * picture shows for the other too. The popup, consent panel and chooser start hidden, and the fade
 * starts transparent.
 */
#include "games/platformer/TandemtrekMenus.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/shell/AppSettings.h"
#include "engine/anim/Animator.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/UiFactory.h"
#include "games/platformer/TandemtrekArt.h"
#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/flow/TransitionCanvas.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/lobby/ChooseStageManager.h"
#include "games/platformer/lobby/UIStageDoor.h"

using namespace engine;

namespace Tandemtrek {
namespace {

// The fade clip's length, the end of its alpha curve and the time of its event all derive from
// this value, so they stay in step when it changes.
constexpr float kFadeSeconds = 0.6f;
const Color kGreen{0.3f, 0.7f, 0.4f, 1};
const Color kBlue{0.3f, 0.5f, 0.9f, 1};
const Color kDoorWood{0.55f, 0.36f, 0.22f, 1};

// Positions and sizes in these screens are written for a 640 x 360 reference, so a canvas with
// another one would scale them wrongly.
Canvas* ScreenCanvas(const char* name, int order) {
    Canvas* canvas = UiFactory::MakeCanvas(name, order);
    canvas->GetComponent<CanvasScale>()->referenceResolution = Vector2(640.0f, 360.0f);
    return canvas;
}

// Labels take no raycasts, so a press on the words reaches the graphic beneath, such as a stage
// door's number over its button.
Text* Label(const char* name, Transform* parent, Vector2 position, Vector2 size, const std::string& text,
            int fontSize, Color color = Art::kText) {
    Text* label =
        UiFactory::MakeText(name, parent, Vector2(0.5f, 0.5f), position, size, text, fontSize, color);
    label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    return label;
}

Button* MenuButton(const char* name, Transform* parent, Vector2 position, const char* label, Color color,
                   float width = 104) {
    return UiFactory::MakeButton(name, parent, Vector2(0.5f, 0.5f), position, Vector2(width, 34), label,
                                 color, Color::white, 14);
}

std::shared_ptr<Sprite> Star() {
    std::vector<Vector2> points;
    for (int i = 0; i < 10; ++i) {
        const float angle = math::PI / 2 + static_cast<float>(i) * math::PI / 5;
        const float radius = i % 2 == 0 ? 0.5f : 0.21f;
        points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return Sprite::Polygon(points, 48);
}

// A thin jagged outline as tall as a unit sprite. Painted in the panel's colour over the grey
// heart, it reads as a gap through which the panel shows.
std::shared_ptr<Sprite> Crack() {
    return Sprite::Polygon({{-0.02f, 0.5f},
                            {0.1f, 0.5f},
                            {-0.04f, 0.12f},
                            {0.12f, -0.1f},
                            {0.0f, -0.5f},
                            {-0.04f, -0.1f},
                            {-0.14f, 0.14f}},
                           48);
}

Image* Picture(const char* name, Transform* parent, Vector2 position, float size,
               std::shared_ptr<Sprite> sprite, Color color) {
    Image* image =
        UiFactory::MakeImage(name, parent, Vector2(0.5f, 0.5f), position, Vector2(size, size), color);
    image->sprite = std::move(sprite);
    image->raycastTarget = false;
    return image;
}

void BuildPopup(Transform* ui, MenuManager* menus, PlayerHeart* hearts) {
    Image* panel = UiFactory::MakeImage("menuObject", ui, Vector2(0.5f, 0.5f), Vector2(0, 0),
                                        Vector2(360, 230), Art::kPanel, Image::Shape::RoundedRectangle);
    panel->cornerRadius = 16;
    Transform* p = panel->transform();
    menus->headerText =
        Label("headerText", p, Vector2(0, 92), Vector2(320, 26), "STAGE 1", 18, Color(1, 0.85f, 0.4f, 1));

    // The fields called FailText and PassText hold pictures here, not words. They share one spot,
    // so the star starts off and the broken heart on; the crack is a child of the heart and is
    // shown and hidden with it.
    Image* broken = Picture("FailText", p, Vector2(0, 54), 44, Art::Heart(), Color(0.55f, 0.52f, 0.6f, 1));
    Picture("Crack", broken->transform(), Vector2::zero, 44, Crack(), Art::kPanel);
    Image* star = Picture("PassText", p, Vector2(0, 54), 46, Star(), Art::kGold);
    star->sceneObject()->SetActive(false);

    menus->contentText =
        Label("contentText", p, Vector2(0, 6), Vector2(330, 50), "", 13, Color(0.9f, 0.92f, 1, 1));

    Button* moreHeart = MenuButton("buttonMoreHeart", p, Vector2(-62, -38), "+1 HEART", Art::kHeart, 116);
    Button* revival = MenuButton("buttonRevival", p, Vector2(62, -38), "REVIVE", Art::kHeart, 116);
    Button* menu = MenuButton("buttonMenu", p, Vector2(-116, -84), "MENU", kBlue);
    // REPLAY and CONTINUE lie on the same spot, so only one of them may be active at a time.
    Button* replay = MenuButton("buttonReplay", p, Vector2(0, -84), "REPLAY", kGreen);
    Button* resume = MenuButton("buttonContinue", p, Vector2(0, -84), "CONTINUE", kGreen);
    Button* next = MenuButton("buttonNext", p, Vector2(116, -84), "NEXT", kGreen);

    // Only the two heart buttons get their click listeners here; the other four are just handed to
    // the managers. The listeners hold a Ref, so a click does nothing once PlayerHeart is gone.
    engine::Ref<PlayerHeart> heartHandle(hearts);
    moreHeart->onClick.AddPersistentListener([heartHandle] {
        if (PlayerHeart* h = heartHandle.get()) h->MoreHeart();
    });
    revival->onClick.AddPersistentListener([heartHandle] {
        if (PlayerHeart* h = heartHandle.get()) h->Revival();
    });

    menus->menuObject = panel->sceneObject();
    menus->buttonMenu = menu;
    menus->buttonReplay = replay;
    menus->buttonNext = next;
    menus->buttonContinue = resume;
    menus->buttonMoreHeart = moreHeart;
    menus->buttonRevival = revival;
    menus->FailText = broken->sceneObject();
    menus->PassText = star->sceneObject();

    // The hearts share the popup.
    hearts->menuObject = panel->sceneObject();
    hearts->FailText = broken->sceneObject();
    hearts->PassText = star->sceneObject();
    hearts->moreHeart = moreHeart->sceneObject();
    hearts->revival = revival;
    hearts->buttonRetry = replay->sceneObject();
    hearts->buttonNext = next->sceneObject();
    hearts->buttonContinue = resume->sceneObject();

    // Each button is switched off on its own as well as with the panel. Opening the popup
    // therefore takes two steps: activate the panel, then the buttons that suit the case.
    for (Button* button : {moreHeart, revival, menu, replay, resume, next})
        button->sceneObject()->SetActive(false);
    panel->sceneObject()->SetActive(false);
}

void BuildConsentPanel(Transform* ui, MenuManager* menus) {
    Image* panel = UiFactory::MakeImage("GDPRObject", ui, Vector2(0.5f, 0.5f), Vector2::zero,
                                        Vector2(360, 180), Art::kPanel, Image::Shape::RoundedRectangle);
    panel->cornerRadius = 16;
    Transform* p = panel->transform();
    Label("Text", p, Vector2(0, 36), Vector2(320, 70),
          "May our ad partners use your data to show ads that suit you?", 13);
    menus->buttonAccept = MenuButton("buttonAccept", p, Vector2(-60, -30), "YES", kGreen);
    menus->buttonCancel = MenuButton("buttonCancel", p, Vector2(60, -30), "NO", kBlue);
    menus->buttonPrivacyPolicy = MenuButton("buttonPrivacyPolicy", p, Vector2(0, -70), "PRIVACY", kBlue, 140);
    menus->GDPRObject = panel->sceneObject();
    // The address is read once, while the scene is built, so a later change in the settings does
    // not reach this field.
    menus->privacyPolicyUrl = AppSettings::PrivacyPolicyUrl();
    panel->sceneObject()->SetActive(false);
}

// Builds one door with no parent, as the builder of the chooser's template. The number "1" is only
// a starting text; doorNumberText gives access to it.
SceneObject* BuildStageDoor() {
    Image* door = UiFactory::MakeImage("StageDoor", nullptr, Vector2(0.5f, 0.5f), Vector2::zero,
                                       Vector2(64, 80), kDoorWood, Image::Shape::RoundedRectangle);
    door->cornerRadius = 10;
    auto* button = door->sceneObject()->AddComponent<UIStageDoor>();
    button->targetGraphic = door;
    button->doorNumberText = Label("Number", door->transform(), Vector2(0, 8), Vector2(60, 30), "1", 22);
    Image* lock = UiFactory::MakeImage("Lock", door->transform(), Vector2(0.5f, 0.5f), Vector2(0, -22),
                                       Vector2(26, 22), Art::kSteel, Image::Shape::RoundedRectangle);
    lock->cornerRadius = 4;
    lock->raycastTarget = false;
    // The shackle hangs from the lock's top edge as its child, so switching off doorCloseImages,
    // which is the lock, hides both.
    Image* shackle = UiFactory::MakeImage("Shackle", lock->transform(), Vector2(0.5f, 1), Vector2(0, 4),
                                          Vector2(14, 12), Art::kSteel, Image::Shape::RoundedRectangle);
    shackle->cornerRadius = 6;
    shackle->raycastTarget = false;
    button->doorCloseImages = lock->sceneObject();
    return door->sceneObject();
}

void BuildChooser() {
    Canvas* canvas = ScreenCanvas("ChooseStageCanvas", 20);
    Image* back = canvas->sceneObject()->AddComponent<Image>();
    back->color = Color(0.1f, 0.14f, 0.24f, 0.96f);
    Transform* c = canvas->transform();
    Label("Title", c, Vector2(0, 120), Vector2(400, 36), "CHOOSE A STAGE", 24, Color(1, 0.85f, 0.4f, 1));
    RectTransform* grid =
        UiFactory::MakeRect("StageDoors", c, Vector2(0.5f, 0.5f), Vector2(0, -10), Vector2(520, 200));
    auto* layout = grid->sceneObject()->AddComponent<GridLayout>();
    // Six columns take 6 x 64 + 5 x 20 = 484 of the grid's 520 units, and two rows take 2 x 80 +
    // 20 = 180 of its 200. A third row would run past the rectangle.
    layout->cellSize = Vector2(64, 80);
    layout->spacing = Vector2(20, 20);
    layout->constraint = GridLayout::Constraint::FixedColumnCount;
    layout->constraintCount = 6;
    layout->childAlignment = TextAnchor::MiddleCenter;

    // The manager sits on an object of its own because the canvas is switched off below; as a
    // component of the canvas it would be inactive with it.
    auto* chooser = SceneObject::Create("ChooseStageManager")->AddComponent<ChooseStageManager>();
    chooser->chooseStageCanvas = canvas->sceneObject();
    chooser->stageDoorContainer = grid->sceneObject();
    chooser->stageDoorPrefab = Template::Define("TandemtrekStageDoor", [] { return BuildStageDoor(); });
    canvas->sceneObject()->SetActive(false);
}

// Two states drive the alpha of the Image on the animator's own object, which is what the empty
// curve path addresses. Idle holds it at 0; Fade starts opaque and eases to clear, then falls back
// to Idle.
std::shared_ptr<AnimatorController> FadeAnimator() {
    const auto alpha = [](SceneObject* fade, float value) {
        if (Image* image = fade->GetComponent<Image>()) image->color.a = value;
    };
    auto idle = AnimationClip::Create("TransitionIdle", 1.0f, WrapMode::Loop);
    idle->SetCallbackCurve("", AnimationCurve::Constant(0, 1, 0.0f), alpha);
    auto fade = AnimationClip::Create("TransitionFade", kFadeSeconds, WrapMode::ClampForever);
    fade->SetCallbackCurve("", AnimationCurve::EaseInOut(0, 1.0f, kFadeSeconds, 0.0f), alpha);
    // The event comes at 0.58 s of 0.6 s, just inside the clip, so it is reached before the exit
    // transition leaves the state.
    fade->AddEvent(AnimationEvent{kFadeSeconds - 0.02f, "ResumeGame", {}});

    auto controller = AnimatorController::Create("TandemtrekTransition");
    controller->AddParameter("isTransition", AnimatorControllerParameterType::Trigger);
    AnimatorControllerLayer& layer = controller->baseLayer();
    layer.AddState("Idle", idle);
    AnimatorStateTransition& done = layer.AddState("Fade", fade).AddTransition("Idle");
    done.hasExitTime = true;
    done.exitTime = 1.0f;
    // Starting from any state lets the trigger begin a fade without waiting for Idle.
    layer.AddAnyStateTransition("Fade").AddCondition(AnimatorConditionMode::If, 0, "isTransition");
    return controller;
}

Animator* BuildTransition() {
    Canvas* canvas = ScreenCanvas("TransitionCanvas", 30);
    Image* fade = canvas->sceneObject()->AddComponent<Image>();
    fade->color = Color(0.05f, 0.05f, 0.09f, 0.0f);
    // The image covers the whole screen even when transparent, so it must let presses through to
    // the screens below.
    fade->raycastTarget = false;
    auto* animator = canvas->sceneObject()->AddComponent<Animator>(FadeAnimator());
    // With scaled time the fade would stand still while the game's time is stopped, and its
    // ResumeGame event would not come.
    animator->updateMode = AnimatorUpdateMode::UnscaledTime;
    canvas->sceneObject()->AddComponent<TransitionCanvas>();
    return animator;
}

}  // namespace

void BuildMenus(Transform* ui, StageManager* stages, MenuManager* menus, PlayerHeart* hearts) {
    Text* title = UiFactory::MakeText("stageTitle", ui, Vector2(0.5f, 1), Vector2(0, -64), Vector2(240, 28),
                                      "STAGE 1", 20, Art::kText);
    title->fontStyle = FontStyle::Bold;
    title->raycastTarget = false;
    stages->stageTitle = title;
    BuildPopup(ui, menus, hearts);
    BuildConsentPanel(ui, menus);
    BuildChooser();
    stages->transitionCanvas = BuildTransition();
}

}  // namespace Tandemtrek
