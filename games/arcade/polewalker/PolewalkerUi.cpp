/*
 * Builds the start, in-play and end screens on one canvas and connects their buttons to the game
 * manager. Each panel function returns its root object and writes the controls that others need
 * into the shared Panels struct, which BuildPanels hands back complete. BindButtons is a separate
 * step because the panels are built before the manager exists. The two in-play buttons take
 * another route: they are stored on the PWPlayingPanel component and do not appear in Panels.
 */
#include "games/arcade/polewalker/PolewalkerUi.h"

#include "engine/services/AdOverlay.h"
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiFactory.h"
#include "games/arcade/polewalker/GameManager.h"
#include "games/arcade/polewalker/PWPlayingPanel.h"
#include "games/arcade/polewalker/PolewalkerArt.h"

using namespace engine;

namespace Polewalker::Ui {

namespace {

// Top controls sit below the strip the ad banner may occupy.
constexpr float kBelowBanner = -engine::AdOverlay::kBannerHeight;

// Anchors are fractions of the parent with y pointing up, so offsets from the top edge are
// negative to move down.
const Vector2 kTop(0.5f, 1.0f);
const Vector2 kCentre(0.5f, 0.5f);
const Color kButton(0.98f, 0.62f, 0.22f);
const Color kButtonQuiet(0.26f, 0.27f, 0.42f);
const Color kButtonAd(0.2f, 0.62f, 0.45f);
const Color kButtonLabel(0.08f, 0.07f, 0.12f);

// Adds a font style to what UiFactory::MakeText offers, by setting it once the text exists.
// Alignment is not passed through, so text that needs its own alignment calls the factory
// directly.
Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 at, Vector2 size, const char* text,
            int fontSize, Color color = Art::kPanelText, FontStyle style = FontStyle::Normal) {
    Text* label = UiFactory::MakeText(name, parent, anchor, at, size, text, fontSize, color);
    label->fontStyle = style;
    return label;
}

SceneObject* StartPanel(Transform* canvas, Panels& panels) {
    SceneObject* panel = UiFactory::MakeFill("startPanel", canvas)->sceneObject();
    Transform* root = panel->transform();
    Label("Title", root, kTop, Vector2(0, -120), Vector2(340, 60), "POLEWALKER", 40, Art::kAccent,
          FontStyle::Bold);
    Label("Hint", root, kTop, Vector2(0, -180), Vector2(320, 60),
          "Hold to grow the pole,\nlet go to lay it across.", 16);
    panels.playButton = UiFactory::MakeButton("buttonPlay", root, kCentre, Vector2(0, 40), Vector2(170, 58),
                                              "PLAY", kButton, kButtonLabel, 24);
    return panel;
}

SceneObject* ScorePanel(Transform* canvas, Panels& panels) {
    SceneObject* panel = UiFactory::MakeFill("scorePanel", canvas)->sceneObject();
    Transform* root = panel->transform();
    // The offset is added to kBelowBanner, so the score moves down with the controls beside it if
    // the banner height changes.
    panels.scoreText = Label("scoreText", root, kTop, Vector2(0, kBelowBanner - 60), Vector2(200, 80), "0",
                             60, Art::kPanelText, FontStyle::Bold);
    const Vector2 corner(1.0f, 1.0f);
    UiFactory::MakeImage("DiamondIcon", root, corner, Vector2(-16, kBelowBanner - 20), Vector2(18, 18),
                         Art::kDiamond, Image::Shape::Circle);
    // Right alignment keeps the last digit next to the icon, and a growing count extends to the
    // left, away from it.
    panels.diamondsText =
        UiFactory::MakeText("diamondsText", root, corner, Vector2(-42, kBelowBanner - 16), Vector2(80, 26),
                            "0", 20, Art::kPanelText, TextAnchor::MiddleRight);
    auto* playing = panel->AddComponent<PWPlayingPanel>();
    playing->HomeButton =
        UiFactory::MakeButton("HomeButton", root, Vector2(0, 1), Vector2(12, kBelowBanner - 12),
                              Vector2(64, 30), "HOME", kButtonQuiet, Art::kPanelText, 13);
    // Starts 72 to the right of the home button, which is 64 wide, so a gap of 8 remains between
    // the two.
    playing->RePlayButton =
        UiFactory::MakeButton("RePlayButton", root, Vector2(0, 1), Vector2(84, kBelowBanner - 12),
                              Vector2(64, 30), "RETRY", kButtonQuiet, Art::kPanelText, 13);
    return panel;
}

SceneObject* EndPanel(Transform* canvas, Panels& panels) {
    SceneObject* panel = UiFactory::MakeFill("endPanel", canvas)->sceneObject();
    // A hold that ends as the panel appears must not press its buttons.
    panel->AddComponent<PressGuard>();
    // A translucent layer over the whole panel dims the game behind the card, which is itself
    // almost opaque.
    panel->AddComponent<Image>()->color = Color(0.0f, 0.0f, 0.05f, 0.45f);
    Image* card = UiFactory::MakeImage("Card", panel->transform(), kCentre, Vector2(0, 0), Vector2(280, 420),
                                       Color(0.12f, 0.12f, 0.22f, 0.96f), Image::Shape::RoundedRectangle);
    card->cornerRadius = 18.0f;
    // From here on the parent is the card, so the anchors and offsets below refer to its 280 by
    // 420 area and not to the screen.
    Transform* root = card->transform();
    Label("GameOver", root, kTop, Vector2(0, -22), Vector2(260, 44), "GAME OVER", 30, Art::kHeadband,
          FontStyle::Bold);
    Label("ScoreLabel", root, kTop, Vector2(0, -76), Vector2(120, 22), "SCORE", 14);
    panels.scoreEndText = Label("scoreEndText", root, kTop, Vector2(0, -96), Vector2(200, 56), "0", 46,
                                Art::kPanelText, FontStyle::Bold);
    Label("BestLabel", root, kTop, Vector2(0, -156), Vector2(120, 22), "BEST", 14, Art::kAccent);
    panels.highScoreText = Label("highScoreText", root, kTop, Vector2(0, -178), Vector2(200, 40), "0", 30,
                                 Art::kAccent, FontStyle::Bold);
    const Vector2 bottom(0.5f, 0.0f);
    // The buttons are stacked up from the card's bottom edge. This one sits 56 above the next and
    // both are 44 tall, which leaves 12 between them.
    panels.replayButton = UiFactory::MakeButton("buttonReplay", root, bottom, Vector2(0, 128),
                                                Vector2(220, 44), "REPLAY", kButton, kButtonLabel, 20);
    panels.continueButton =
        UiFactory::MakeButton("buttonContinue", root, bottom, Vector2(0, 72), Vector2(220, 44),
                              "WATCH AD, PLAY NOW", kButtonAd, Art::kPanelText, 16);
    panels.homeButton = UiFactory::MakeButton("buttonHome", root, bottom, Vector2(0, 24), Vector2(220, 40),
                                              "HOME", kButtonQuiet, Art::kPanelText, 16);
    return panel;
}

}  // namespace

// Every pointer in the result is set by the time it returns, which BindButtons relies on, since it
// uses the buttons without checking them.
Panels BuildPanels() {
    Panels panels;
    Transform* canvas = UiFactory::MakeCanvas("Canvas", 10)->transform();
    panels.startPanel = StartPanel(canvas, panels);
    panels.scorePanel = ScorePanel(canvas, panels);
    panels.endPanel = EndPanel(canvas, panels);
    return panels;
}

void BindButtons(const Panels& panels, GameManager* manager) {
    const Ref<GameManager> owner(manager);
    const auto bind = [&owner](Button* button, void (GameManager::*operation)()) {
        // The listener outlives this function, so it holds its own copies of the reference and the
        // method pointer. The reference is tested on each press, so a press after the manager is
        // gone does nothing.
        button->onClick.AddPersistentListener([owner, operation] {
            if (owner) (owner.get()->*operation)();
        });
    };
    bind(panels.playButton, &GameManager::GameStart);
    // The names are easy to mix up: the replay button runs SceneRestart, while the continue
    // button, labelled as the ad option, runs GameRestart.
    bind(panels.replayButton, &GameManager::SceneRestart);
    bind(panels.continueButton, &GameManager::GameRestart);
    bind(panels.homeButton, &GameManager::GameHomeMain);
}

}  // namespace Polewalker::Ui
