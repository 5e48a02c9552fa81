// The pipes game's views: home, tap-to-start, in-game and game over, each a template at the path
// the game's view address table gives for its class.
#include "games/arcade/wingtap/WingtapViews.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/services/AdOverlay.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiFactory.h"
#include "framework/TemplateResources.h"
#include "games/arcade/wingtap/Panel_GameOverBird.h"
#include "games/arcade/wingtap/Panel_HomeBird.h"
#include "games/arcade/wingtap/Panel_InGameBird.h"
#include "games/arcade/wingtap/Panel_TapBird.h"
#include "games/arcade/wingtap/WingtapPalette.h"

using namespace engine;

namespace Wingtap {
namespace {

// Top controls sit below the strip the ad banner may occupy.
constexpr float kBelowBanner = -engine::AdOverlay::kBannerHeight;

// Seconds between the in-game view's first frame and the start of the run.
constexpr float kStartWait = 0.3f;

// Makes a bold label placed from its parent's centre. The box is 320 wide and 16 higher than the
// text size, so size 52 gets a height of 68.
Text* Title(const char* name, Transform* parent, Vector2 position, const std::string& text, int size,
            Color color = Palette::kText) {
    Text* label = UiFactory::MakeText(name, parent, Vector2(0.5f, 0.5f), position, Vector2(320, size + 16.0f),
                                      text, size, color);
    label->fontStyle = FontStyle::Bold;
    // A label that took taps would block a button lying beneath it, such as the full-screen one in
    // TapView.
    label->raycastTarget = false;
    return label;
}

// Adds one shadow, 2 to the right and 3 down, which keeps light text readable over the bright sky.
void Outline(Graphic* graphic) {
    auto* shadow = graphic->sceneObject()->AddComponent<Shadow>();
    shadow->effectColor = Color(0.25f, 0.17f, 0.1f, 0.85f);
    shadow->effectDistance = Vector2(2, -3);
}

// Draws the border as a larger rounded rectangle behind a smaller one: the face is 8 less in both
// directions, which leaves a rim of 4. The edge is returned, so content added later becomes a
// sibling of the face and is drawn over it.
Image* Card(const char* name, Transform* parent, Vector2 position, Vector2 size) {
    Image* edge = UiFactory::MakeImage(name, parent, Vector2(0.5f, 0.5f), position, size, Palette::kCardEdge,
                                       Image::Shape::RoundedRectangle);
    edge->cornerRadius = 18;
    Image* face =
        UiFactory::MakeImage("Face", edge->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                             Vector2(size.x - 8, size.y - 8), Palette::kCard, Image::Shape::RoundedRectangle);
    face->cornerRadius = 15;
    face->raycastTarget = false;
    return edge;
}

// Makes a centre-anchored button with a bold label. The label is a child of the button, so it has
// to be looked up, and a button without one is left as it is.
Button* Action(const char* name, Transform* parent, Vector2 position, Vector2 size, const char* label,
               Color color) {
    Button* button = UiFactory::MakeButton(name, parent, Vector2(0.5f, 0.5f), position, size, label, color,
                                           Palette::kText, 20);
    if (auto* text = button->GetComponentInChildren<Text>()) text->fontStyle = FontStyle::Bold;
    return button;
}

// Creates a parentless root with the view component on it. The object is the return value and the
// component comes back through `view`, whose pointer type also selects the class, so callers name
// no template argument.
template <class View>
SceneObject* ViewRoot(const char* name, View*& view) {
    RectTransform* root = UiFactory::MakeFill(name, nullptr);
    view = root->sceneObject()->AddComponent<View>();
    return root->sceneObject();
}

// Builds the title, two buttons and the best score popup, and hands the view the parts it works
// with.
SceneObject* HomeView() {
    Panel_HomeBird* view = nullptr;
    SceneObject* root = ViewRoot("Panel_HomeBird", view);
    Transform* t = root->transform();
    Outline(Title("Title", t, Vector2(0, 150), "WINGTAP", 52));
    Outline(Title("Subtitle", t, Vector2(0, 104), "Flap through the pipes", 18));
    view->buttonPlay = Action("buttonPlay", t, Vector2(0, -90), Vector2(190, 58), "PLAY", Palette::kPlay);
    view->buttonHighScore =
        Action("buttonHighScore", t, Vector2(0, -160), Vector2(190, 46), "BEST SCORE", Palette::kCalm);

    // Created after the buttons, so it is drawn over them, and sized to the full 360 by 640 layout
    // so that the home screen darkens as a whole.
    Image* dim = UiFactory::MakeImage("highScore", t, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(360, 640),
                                      Palette::kDim);
    Image* card = Card("Card", dim->transform(), Vector2(0, 20), Vector2(260, 230));
    Title("Label", card->transform(), Vector2(0, 70), "BEST SCORE", 22, Palette::kCardEdge);
    view->textHighScore = Title("textHighScore", card->transform(), Vector2(0, 10), "0", 56, Palette::kPlay);
    view->buttonHide =
        Action("buttonHide", card->transform(), Vector2(0, -70), Vector2(150, 44), "CLOSE", Palette::kGo);
    // The popup's card, number and close button hang under the dim, so switching this one object
    // shows or hides them together.
    view->highScore = dim->sceneObject();
    return root;
}

// Shows the prompt over one large button, so a tap anywhere in the 360 by 640 layout reaches
// `buttonTap`.
SceneObject* TapView() {
    Panel_TapBird* view = nullptr;
    SceneObject* root = ViewRoot("Panel_TapBird", view);
    Transform* t = root->transform();
    // An alpha of 0 makes the button invisible while it still receives taps. It is created first,
    // so the hints are drawn above it.
    Button* tap = UiFactory::MakeButton("buttonTap", t, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(360, 640),
                                        "", Color(1, 1, 1, 0), Palette::kText);
    view->buttonTap = tap;
    Outline(Title("GetReady", t, Vector2(0, 150), "Get Ready!", 40, Palette::kPlay));
    Image* hand = UiFactory::MakeImage("Hand", t, Vector2(0.5f, 0.5f), Vector2(0, -110), Vector2(54, 54),
                                       Color(1, 1, 1, 0.9f), Image::Shape::Circle);
    // Hand and dot lie above the button, so they must let taps through, as the titles already do;
    // otherwise a tap on the drawn hand would be lost.
    hand->raycastTarget = false;
    Image* dot = UiFactory::MakeImage("Dot", hand->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                      Vector2(22, 22), Palette::kPlay, Image::Shape::Circle);
    dot->raycastTarget = false;
    Outline(Title("Hint", t, Vector2(0, -165), "Tap to flap", 20));
    return root;
}

// Leaves the middle of the screen free for the run and gives the view its start delay and two
// small buttons.
SceneObject* InGameView() {
    Panel_InGameBird* view = nullptr;
    SceneObject* root = ViewRoot("Panel_InGameBird", view);
    Transform* t = root->transform();
    view->duration = kStartWait;
    // Anchored to the upper left corner, as RETRY is to the upper right with a mirrored offset, so
    // both keep to their edges on a wider screen. The banner height is part of the offset, which
    // puts them below the ad strip.
    view->buttonMain =
        UiFactory::MakeButton("buttonMain", t, Vector2(0, 1), Vector2(44, kBelowBanner - 30), Vector2(72, 36),
                              "HOME", Color(0, 0, 0, 0.3f), Palette::kText, 14);
    view->buttonReplay =
        UiFactory::MakeButton("buttonReplay", t, Vector2(1, 1), Vector2(-44, kBelowBanner - 30),
                              Vector2(72, 36), "RETRY", Color(0, 0, 0, 0.3f), Palette::kText, 14);
    return root;
}

// Two states, neither given a motion here. The transition starts from any state, so the IsClose
// trigger leads to Close whatever is playing. The trigger's name must be the same in the parameter
// and the condition.
std::shared_ptr<AnimatorController> GameOverAnimator() {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddParameter("IsClose", AnimatorControllerParameterType::Trigger);
    AnimatorControllerLayer& layer = controller->AddLayer("Base Layer");
    layer.AddState("Open");
    layer.AddState("Close");
    layer.AddAnyStateTransition("Close").AddCondition(AnimatorConditionMode::If, 0, "IsClose");
    return controller;
}

// Lays out the dim, the score card, a group of buttons and a countdown, in drawing order from back
// to front, and hands the view the parts it changes.
SceneObject* GameOverView() {
    Panel_GameOverBird* view = nullptr;
    SceneObject* root = ViewRoot("Panel_GameOverBird", view);
    // A flap that lands as the view appears must not press its buttons.
    root->AddComponent<PressGuard>();
    Transform* t = root->transform();
    UiFactory::MakeImage("Dim", t, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(360, 640), Palette::kDim);
    Outline(Title("Title", t, Vector2(0, 150), "GAME OVER", 44, Palette::kPlay));
    // Below the score label of the run, which stays on screen beneath the dim.
    Image* card = Card("Card", t, Vector2(0, 46), Vector2(270, 170));
    Title("ScoreLabel", card->transform(), Vector2(-62, 48), "SCORE", 18, Palette::kCardEdge);
    view->score = Title("score", card->transform(), Vector2(-62, 2), "0", 44, Palette::kInk);
    Title("BestLabel", card->transform(), Vector2(62, 48), "BEST", 18, Palette::kCardEdge);
    view->highScore = Title("highScore", card->transform(), Vector2(62, 2), "0", 44, Palette::kPlay);
    // Title makes its labels bold, so the hint is set back to normal afterwards.
    Title("Medal", card->transform(), Vector2(0, -56), "Tap CONTINUE to fly on", 14, Palette::kMuted)
        ->fontStyle = FontStyle::Normal;

    // The buttons share one parent so that they can be switched as a group. The countdown is
    // centred only 10 units higher, over the same area, which is why the two groups are separate
    // objects.
    RectTransform* banner =
        UiFactory::MakeRect("banner", t, Vector2(0.5f, 0.5f), Vector2(0, -146), Vector2(300, 200));
    view->replayButton =
        Action("replayButton", banner, Vector2(0, 60), Vector2(230, 54), "CONTINUE  (AD)", Palette::kGo);
    // Two buttons 110 wide, 60 to either side of the centre, leave 10 between them and together
    // match the 230 of CONTINUE above.
    view->resetButton =
        Action("resetButton", banner, Vector2(-60, -10), Vector2(110, 46), "RESTART", Palette::kPlay);
    view->homeButton =
        Action("homeButton", banner, Vector2(60, -10), Vector2(110, 46), "HOME", Palette::kCalm);
    view->banner = banner->sceneObject();

    Image* countdown = UiFactory::MakeImage("countdown", t, Vector2(0.5f, 0.5f), Vector2(0, -136),
                                            Vector2(120, 120), Palette::kCard, Image::Shape::Circle);
    view->textCountdown =
        Title("textCountdown", countdown->transform(), Vector2::zero, "3", 60, Palette::kPlay);
    Outline(Title("GetReady", countdown->transform(), Vector2(0, -92), "Get ready!", 20));
    // The circle is the parent of the number and its caption, so this object stands for the whole
    // countdown.
    view->countdown = countdown->sceneObject();

    view->animatorGameOver = root->AddComponent<Animator>(GameOverAnimator());
    return root;
}

// Wraps a builder function as a named template and files it under its resource path. A plain
// function pointer is enough, since the builders capture nothing.
void Register(const char* path, const char* name, SceneObject* (*make)()) {
    TemplateResources::Register(path, Template::Define(name, make));
}

}  // namespace

// Has to run before a view is requested. The paths are the ones the view address table uses, so a
// path changed here must be changed there too.
void RegisterWingtapViews() {
    Register("Views/Wingtap/Panel_HomeBird", "Panel_HomeBird", HomeView);
    Register("Views/Wingtap/Panel_TapBird", "Panel_TapBird", TapView);
    Register("Views/Wingtap/Panel_InGameBird", "Panel_InGameBird", InGameView);
    Register("Views/Wingtap/Panel_GameOverBird", "Panel_GameOverBird", GameOverView);
}

}  // namespace Wingtap
