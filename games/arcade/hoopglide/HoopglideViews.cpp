// Layouts of the hoop game's views: home, in-game, game over, tap, shop, stage and the test view.
#include "games/arcade/hoopglide/HoopglideViews.h"

#include <functional>
#include <string>

#include "engine/services/AdOverlay.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/UiFactory.h"
#include "framework/TemplateResources.h"
#include "games/arcade/hoopglide/HoopglidePalette.h"
#include "games/arcade/hoopglide/Panel_GameOverDunk.h"
#include "games/arcade/hoopglide/Panel_HomeDunk.h"
#include "games/arcade/hoopglide/Panel_InGameDunk.h"
#include "games/arcade/hoopglide/Panel_ShopDunk.h"
#include "games/arcade/hoopglide/Panel_StageDunk.h"
#include "games/arcade/hoopglide/Panel_TapDunk.h"
#include "games/arcade/hoopglide/TestView.h"

using namespace engine;

namespace Hoopglide {
namespace {

// Top controls sit below the strip the ad banner may occupy.
constexpr float kBelowBanner = -engine::AdOverlay::kBannerHeight;

// Anchors are fractions of the parent, with y growing upwards: this is its middle and kTop is the
// middle of its top edge. Offsets from kTop are therefore negative to move down, and those from a
// bottom anchor positive to move up.
const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.0f};

// Stretches the root over its whole parent: anchors at opposite corners with a zero size delta
// make the rect follow the parent's size. The cast holds because the object is created with a
// RectTransform as its transform.
RectTransform* ViewRoot(const std::string& name) {
    SceneObject* go = SceneObject::CreateWith<RectTransform>(name);
    go->layer = 5;
    auto* rect = static_cast<RectTransform*>(go->transform());
    rect->SetAnchorMin(Vector2::zero);
    rect->SetAnchorMax(Vector2::one);
    rect->SetSizeDelta(Vector2::zero);
    return rect;
}

// The name serves as both the template's own name and the last part of its address, so "TestView"
// ends up at Views/Hoopglide/TestView.
void Register(const std::string& name, const std::function<SceneObject*()>& build) {
    TemplateResources::Register("Views/Hoopglide/" + name, Template::Define(name, build));
}

// Callers add this before the card, so that it comes earlier among the root's children and the
// card lies over it.
Image* Dim(Transform* root) {
    RectTransform* fill = UiFactory::MakeFill("Dim", root);
    auto* image = fill->sceneObject()->AddComponent<Image>();
    image->color = Palette::kDim;
    return image;
}

// The object name "Card" is relied on later: the shop, stage and test builders look the card up by
// it to add their buttons.
Image* Card(Transform* root, Vector2 position, Vector2 size) {
    Image* card = UiFactory::MakeImage("Card", root, kCentre, position, size, Palette::kCard,
                                       Image::Shape::RoundedRectangle);
    card->cornerRadius = 18;
    return card;
}

// The text box grows with the font, 16 units taller than its size, so size 32 gets a box 48 high.
// y is measured from the parent's top edge, so it is negative for a title inside the card.
Text* Title(Transform* parent, const std::string& text, float y, int size, Color color) {
    Text* label = UiFactory::MakeText("Title", parent, kTop, Vector2(0, y), Vector2(300, size + 16.0f), text,
                                      size, color);
    label->fontStyle = FontStyle::Bold;
    return label;
}

Button* Action(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
               const std::string& label, Color color, int fontSize = 20) {
    Button* button =
        UiFactory::MakeButton(name, parent, anchor, position, size, label, color, Palette::kText, fontSize);
    // Half the height as radius turns the short ends into half circles: a button 64 high gets a
    // radius of 32. Deriving it from the size keeps the shape when a button is resized.
    if (auto* image = button->GetComponent<Image>()) image->cornerRadius = size.y / 2.0f;
    return button;
}

// A button bound by the scene to a view's own operation.
template <class View>
void Bind(Button* button, View* view, void (View::*operation)()) {
    // The listener keeps a Ref and not the bare pointer, and checks it at each click, so a click
    // that comes after the view is gone does nothing.
    button->onClick.AddPersistentListener([ref = Ref<View>(view), operation] {
        if (View* target = ref.get()) (target->*operation)();
    });
}

// The buttons are only created and stored in the view's fields here. Panel_HomeDunk::OnStart
// attaches their actions, so a field left unset here would leave that action without its button.
SceneObject* HomeView() {
    RectTransform* root = ViewRoot("Panel_HomeDunk");
    auto* view = root->sceneObject()->AddComponent<Panel_HomeDunk>();
    Text* title = UiFactory::MakeText("Title", root, kTop, Vector2(0, -150), Vector2(340, 70), "Hoopglide",
                                      50, Palette::kText);
    title->fontStyle = FontStyle::Bold;
    auto* shadow = title->sceneObject()->AddComponent<Shadow>();
    // The positive x and negative y below put the shadow to the right of and under the letters.
    shadow->effectColor = Color(0.42f, 0.22f, 0.46f, 0.8f);
    shadow->effectDistance = Vector2(3, -3);
    UiFactory::MakeText("Hint", root, kTop, Vector2(0, -212), Vector2(320, 48),
                        "Tap to flap. Glide through the hoops;\nclean passes in a row score more.", 15,
                        Palette::kTitle);
    view->buttonPlay =
        Action("buttonPlay", root, kCentre, Vector2(0, -90), Vector2(200, 64), "PLAY", Palette::kPlay, 28);
    // Shop and Stage mirror each other about the centre line: at 58 either side and 104 wide, they
    // leave a gap of 12 between them.
    view->buttonShop =
        Action("buttonShop", root, kCentre, Vector2(-58, -170), Vector2(104, 44), "Shop", Palette::kCalm, 18);
    view->buttonStage = Action("buttonStage", root, kCentre, Vector2(58, -170), Vector2(104, 44), "Stage",
                               Palette::kCalm, 18);
    return root->sceneObject();
}

SceneObject* InGameView() {
    RectTransform* root = ViewRoot("Panel_InGameDunk");
    auto* view = root->sceneObject()->AddComponent<Panel_InGameDunk>();
    // Seconds between the view's start and live play. Panel_InGameDunk::CountDown uses it up in
    // whole one-second waits, so 1 means a single wait.
    view->duration = 1.0f;
    // kBelowBanner is negative, so taking 14 more from it places the button 14 units under the
    // banner strip. The Restart button mirrors this from the right edge, which is why its x is
    // negative.
    view->buttonMain = Action("buttonMain", root, Vector2(0, 1), Vector2(14, kBelowBanner - 14),
                              Vector2(78, 34), "Home", Palette::kCalm, 15);
    view->buttonReplay = Action("buttonReplay", root, Vector2(1, 1), Vector2(-14, kBelowBanner - 14),
                                Vector2(78, 34), "Restart", Palette::kCalm, 15);
    return root->sceneObject();
}

// Builds a caption and its value side by side and returns just the value, the part the view
// rewrites later. Each is 120 wide and they sit 60 either side of the middle, so they meet there
// without overlapping and take up 240 of the card's 300. The "0" is shown until the view fills in
// a number.
Text* ScoreLine(Transform* card, const char* name, const char* caption, float y) {
    UiFactory::MakeText(std::string(name) + "Caption", card, kTop, Vector2(-60, y), Vector2(120, 30), caption,
                        18, Palette::kMuted);
    Text* value =
        UiFactory::MakeText(name, card, kTop, Vector2(60, y), Vector2(120, 40), "0", 30, Palette::kTitle);
    value->fontStyle = FontStyle::Bold;
    return value;
}

// The two texts and three buttons are handed to the view through its fields.
// Panel_GameOverDunk::OnStart then fills the texts and wires the buttons, so nothing is bound
// here.
SceneObject* GameOverView() {
    RectTransform* root = ViewRoot("Panel_GameOverDunk");
    auto* view = root->sceneObject()->AddComponent<Panel_GameOverDunk>();
    // A flap that lands as the view appears must not press its buttons.
    root->sceneObject()->AddComponent<PressGuard>();
    Dim(root);
    // Low enough that the run's score at the top stays whole above the card.
    Transform* card = Card(root, Vector2(0, -10), Vector2(300, 360))->transform();
    Title(card, "Game Over", -24, 32, Palette::kTitle);
    view->score = ScoreLine(card, "score", "Score", -84);
    view->highScore = ScoreLine(card, "highScore", "Best", -128);
    view->buttonReshowAds = Action("buttonReshowAds", card, Vector2(0.5f, 0), Vector2(0, 134),
                                   Vector2(240, 50), "Continue (ad)", Palette::kAd, 20);
    // Replay and Home together span the width of the continue button above: 116 wide at 62 either
    // side, they reach from -120 to 120, which is 240 with a gap of 8.
    view->buttonReplay = Action("buttonReplay", card, Vector2(0.5f, 0), Vector2(-62, 62), Vector2(116, 46),
                                "Replay", Palette::kPlay, 19);
    view->buttonHome = Action("buttonHome", card, Vector2(0.5f, 0), Vector2(62, 62), Vector2(116, 46), "Home",
                              Palette::kCalm, 19);
    return root->sceneObject();
}

SceneObject* TapView() {
    RectTransform* root = ViewRoot("Panel_TapDunk");
    auto* view = root->sceneObject()->AddComponent<Panel_TapDunk>();
    // An alpha of 0 hides the button's face and leaves just its label, so the game stays visible
    // behind it. The size is fixed at 360 by 640 around the centre and does not stretch with the
    // root.
    Button* tap = UiFactory::MakeButton("buttonTap", root, kCentre, Vector2::zero, Vector2(360, 640),
                                        "Tap to start", Color(1, 1, 1, 0), Palette::kTitle, 24);
    view->buttonTap = tap;
    return root->sceneObject();
}

// The shop, stage and test views are placeholders with the buttons their operations serve, and a
// close button so that opening one never strands the player.
template <class View>
SceneObject* PlaceholderView(const char* name, const char* heading, View*& out) {
    // The view type is deduced from the pointer the caller passes, which may be null on entry. It
    // is set to the new component before returning, so callers can bind further buttons to it.
    RectTransform* root = ViewRoot(name);
    out = root->sceneObject()->AddComponent<View>();
    Dim(root);
    Transform* card = Card(root, Vector2::zero, Vector2(280, 300))->transform();
    Title(card, heading, -24, 28, Palette::kTitle);
    UiFactory::MakeText("Soon", card, kTop, Vector2(0, -76), Vector2(240, 30), "Coming soon", 16,
                        Palette::kMuted);
    Button* close = Action("buttonClose", card, Vector2(0.5f, 0), Vector2(0, 22), Vector2(200, 42), "Close",
                           Palette::kPlay, 18);
    // The base class is named explicitly because Hide is taken from KVXView while out points to a
    // derived view. Deduction would find two different types for View and fail to compile.
    Bind<KVXUIManagerV2::KVXView>(close, out, &KVXUIManagerV2::KVXView::Hide);
    return root->sceneObject();
}

SceneObject* ShopView() {
    // Null only until PlaceholderView fills it in; its type is what selects the component to add.
    Panel_ShopDunk* view = nullptr;
    SceneObject* go = PlaceholderView("Panel_ShopDunk", "Shop", view);
    // PlaceholderView returns the root alone, so the card has to be found again by the name that
    // Card gives it. Changing that name in one place breaks the lookup here and in the two
    // builders below.
    Transform* card = go->transform()->Find("Card");
    // View is deduced from both the pointer and the operation, so the operation must be declared
    // in Panel_ShopDunk itself. One merely inherited from a base would need the explicit form used
    // for Hide.
    Bind(Action("buttonTestShop", card, Vector2(0.5f, 0), Vector2(-56, 84), Vector2(100, 40), "Shop",
                Palette::kCalm, 16),
         view, &Panel_ShopDunk::ShowTestShop);
    Bind(Action("buttonTestStage", card, Vector2(0.5f, 0), Vector2(56, 84), Vector2(100, 40), "Stage",
                Palette::kCalm, 16),
         view, &Panel_ShopDunk::ShowTestStage);
    return go;
}

// Follows ShopView, with a single button in the middle of the row.
SceneObject* StageView() {
    Panel_StageDunk* view = nullptr;
    SceneObject* go = PlaceholderView("Panel_StageDunk", "Stage", view);
    Transform* card = go->transform()->Find("Card");
    Bind(Action("buttonTestShop", card, Vector2(0.5f, 0), Vector2(0, 84), Vector2(140, 40), "Shop",
                Palette::kCalm, 16),
         view, &Panel_StageDunk::ShowTestShop);
    return go;
}

SceneObject* TestViewTemplate() {
    TestView* view = nullptr;
    SceneObject* go = PlaceholderView("TestView", "Test", view);
    Transform* card = go->transform()->Find("Card");
    // Three buttons share the row here, so they are narrower: 76 wide and 84 apart leaves gaps of
    // 8, and the row's 244 fits the card's 280.
    Bind(Action("buttonTestView", card, Vector2(0.5f, 0), Vector2(-84, 84), Vector2(76, 40), "Test",
                Palette::kCalm, 15),
         view, &TestView::ShowTestView);
    Bind(Action("buttonPanelShop", card, Vector2(0.5f, 0), Vector2(0, 84), Vector2(76, 40), "Shop",
                Palette::kCalm, 15),
         view, &TestView::ShowPanelShop);
    Bind(Action("buttonPanelStage", card, Vector2(0.5f, 0), Vector2(84, 84), Vector2(76, 40), "Stage",
                Palette::kCalm, 15),
         view, &TestView::ShowPanelStage);
    return go;
}

}  // namespace

// Each name here matches the root object name its builder uses. Renaming a view means changing
// both, along with the address table that points to the path.
void RegisterHoopglideViews() {
    Register("Panel_HomeDunk", HomeView);
    Register("Panel_InGameDunk", InGameView);
    Register("Panel_GameOverDunk", GameOverView);
    Register("Panel_TapDunk", TapView);
    Register("Panel_ShopDunk", ShopView);
    Register("Panel_StageDunk", StageView);
    Register("TestView", TestViewTemplate);
}

}  // namespace Hoopglide
