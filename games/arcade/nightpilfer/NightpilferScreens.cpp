// The column game's screens: the playing panel (score, pause, restart, home, tap to start), the
// pause panel and the lose panel, on a portrait canvas; then the score keeper, which must wake
// after the UI root has read the carried score.
#include "engine/ui/PressGuard.h"
#include "engine/ui/UiFactory.h"
#include "games/arcade/nightpilfer/NLGameManager.h"
#include "games/arcade/nightpilfer/NLPanel.h"
#include "games/arcade/nightpilfer/NLScore.h"
#include "games/arcade/nightpilfer/NightpilferSceneParts.h"
#include "games/arcade/nightpilfer/UIManager.h"

using namespace engine;

namespace Nightpilfer {

namespace {

const Color kText(0.96f, 0.96f, 0.99f);
const Color kMuted(0.70f, 0.73f, 0.86f);
const Color kCard(0.12f, 0.13f, 0.25f, 0.97f);
const Color kDim(0.02f, 0.02f, 0.06f, 0.6f);
const Color kGold(1.0f, 0.78f, 0.26f);
const Color kPlain(0.27f, 0.30f, 0.48f);
const Color kChip(0.10f, 0.11f, 0.22f, 0.75f);

// The position is an offset from the given anchor corner. The height is fixed at 40 and the
// default width of 64 suits a short word; the pause button passes 44 for its two strokes.
Button* SmallButton(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position,
                    const std::string& label, float width = 64) {
    return UiFactory::MakeButton(name, parent, anchor, position, Vector2(width, 40), label, kChip, kText, 15);
}

// Anchored to the bottom centre of the card, so `y` counts up from the lower edge. The callers use
// 18, 74 and 130: steps of 56 with a height of 46 leave 10 units between neighbours, so a taller
// button needs wider steps.
Button* WideButton(const std::string& name, Transform* parent, float y, const std::string& label, Color color,
                   Color labelColor) {
    return UiFactory::MakeButton(name, parent, Vector2(0.5f, 0), Vector2(0, y), Vector2(230, 46), label,
                                 color, labelColor, 18);
}

// The card sits 10 units above the middle of the panel. Titles, captions and buttons are made as
// its children, so they are placed against its edges and follow it when its size changes.
Image* Card(Transform* panel, Vector2 size) {
    Image* card = UiFactory::MakeImage("Card", panel, Vector2(0.5f, 0.5f), Vector2(0, 10), size, kCard,
                                       Image::Shape::RoundedRectangle);
    card->cornerRadius = 18;
    return card;
}

// Hung from the top edge of the card, so it keeps its distance from that edge on the 250 and the
// 360 high card alike.
Text* Title(Transform* card, const std::string& text) {
    Text* title = UiFactory::MakeText("Title", card, Vector2(0.5f, 1), Vector2(0, -18), Vector2(260, 40),
                                      text, 28, kText);
    title->fontStyle = FontStyle::Bold;
    return title;
}

// The shared base of the three panels: a fill of the canvas with an `NLPanel`, to which each
// caller adds its own panel component. Only the pause and lose panels ask for the dark layer; the
// playing panel goes without so that the game stays fully visible.
RectTransform* Panel(const std::string& name, Transform* root, bool dim) {
    RectTransform* panel = UiFactory::MakeFill(name, root);
    panel->sceneObject()->AddComponent<NLPanel>();
    if (dim) panel->sceneObject()->AddComponent<Image>()->color = kDim;
    return panel;
}

// Builds the controls and stores them in the component's fields; nothing is wired here.
// `UIManager::OnCreate` does that later and also supplies the link to the pause panel, which does
// not exist yet at this point.
NLPlayingPanel* PlayingPanel(Transform* root, NLGameManager* manager, NLCameraPlay* camera) {
    RectTransform* panel = Panel("PlayingPanel", root, false);
    auto* playing = panel->sceneObject()->AddComponent<NLPlayingPanel>();

    // Beneath the corner buttons, so that they keep their taps while it covers the screen.
    Button* tap = UiFactory::MakeButton("TapLick", panel, Vector2(0.5f, 0.5f), Vector2::zero,
                                        Vector2(360, 640), "", Color(0, 0, 0, 0), kText);
    // The title and both hints are children of the tap button, so they disappear together with it
    // when its object is switched off. The button has an alpha of 0 and no label, which leaves
    // these texts as the visible part of it.
    UiFactory::MakeText("TapTitle", tap->transform(), Vector2(0.5f, 0.5f), Vector2(0, 150), Vector2(320, 50),
                        "NIGHTPILFER", 34, kGold)
        ->fontStyle = FontStyle::Bold;
    UiFactory::MakeText("TapHint", tap->transform(), Vector2(0.5f, 0.5f), Vector2(0, 108), Vector2(320, 26),
                        "Tap to start", 20, kText);
    UiFactory::MakeText("TapHelp", tap->transform(), Vector2(0.5f, 0.5f), Vector2(0, 80), Vector2(320, 40),
                        "Tap to jump, tap again in the air to double jump.\nDon't hit a wall.", 12, kMuted);

    Text* score = UiFactory::MakeText("ScoreText", panel, Vector2(0.5f, 1), Vector2(0, -92), Vector2(200, 64),
                                      "0", 48, kText);
    score->fontStyle = FontStyle::Bold;
    // Home and Retry start 72 units apart and are 64 wide, which leaves a gap of 8. A wider label
    // means moving the second button too.
    playing->HomeButton = SmallButton("HomeButton", panel, Vector2(0, 1), Vector2(12, -60), "Home");
    playing->RestartButton = SmallButton("RestartButton", panel, Vector2(0, 1), Vector2(84, -60), "Retry");
    // In from the corner: before the tap the camera stands low and left, and the moon fills the corner.
    playing->PauseButton = SmallButton("PauseButton", panel, Vector2(1, 1), Vector2(-84, -60), "II", 44);
    playing->TapLick = tap;
    playing->ScoreText = score;
    playing->Cam = camera;
    playing->gameManager = manager;
    return playing;
}

// The field names differ from the labels: `ExitButton` holds the gold "Resume" button and
// `ResetButton` holds "Restart". Go by the field when changing what a button does.
NLPausePanel* PausePanel(Transform* root) {
    RectTransform* panel = Panel("PausePanel", root, true);
    auto* pause = panel->sceneObject()->AddComponent<NLPausePanel>();
    Image* card = Card(panel, Vector2(290, 250));
    Title(card->transform(), "Paused");
    pause->ExitButton =
        WideButton("ExitButton", card->transform(), 130, "Resume", kGold, Color(0.12f, 0.1f, 0.05f));
    pause->ResetButton = WideButton("ResetButton", card->transform(), 74, "Restart", kPlain, kText);
    pause->HomeButton = WideButton("HomeButton", card->transform(), 18, "Home", kPlain, kText);
    return pause;
}

// Carries the two number texts out of `LosePanel`, because `NLScore` is the one that receives them
// and it is created only after the panels.
struct LoseLabels {
    Text* score = nullptr;
    Text* best = nullptr;
};

// Needs the playing panel's object, so that panel has to be built first. The two number texts go
// back through `labels` instead of being stored on the lose panel.
NLLosePanel* LosePanel(Transform* root, NLGameManager* manager, SceneObject* playingPanel,
                       LoseLabels& labels) {
    RectTransform* panel = Panel("LosePanel", root, true);
    auto* lose = panel->sceneObject()->AddComponent<NLLosePanel>();
    // A jump tap that lands as the panel appears must not press its buttons.
    panel->sceneObject()->AddComponent<PressGuard>();
    Image* card = Card(panel, Vector2(300, 360));
    Transform* c = card->transform();
    Title(c, "Caught!");
    // Captions and numbers form two columns centred on -70 and 70. With a width of 120 each, 20
    // units stay free between them, so a number may grow to the full width without touching its
    // neighbour.
    UiFactory::MakeText("ScoreCaption", c, Vector2(0.5f, 1), Vector2(-70, -70), Vector2(120, 22), "SCORE", 13,
                        kMuted);
    UiFactory::MakeText("BestCaption", c, Vector2(0.5f, 1), Vector2(70, -70), Vector2(120, 22), "BEST", 13,
                        kMuted);
    labels.score = UiFactory::MakeText("TextScore", c, Vector2(0.5f, 1), Vector2(-70, -94), Vector2(120, 50),
                                       "0", 40, kText);
    labels.score->fontStyle = FontStyle::Bold;
    labels.best = UiFactory::MakeText("TextHighScore", c, Vector2(0.5f, 1), Vector2(70, -94),
                                      Vector2(120, 50), "0", 40, kGold);
    labels.best->fontStyle = FontStyle::Bold;
    lose->ContinueButton =
        WideButton("ContinueButton", c, 130, "Continue (watch ad)", kGold, Color(0.12f, 0.1f, 0.05f));
    lose->RestartButton = WideButton("RestartButton", c, 74, "Play again", kPlain, kText);
    lose->HomeButton = WideButton("HomeButton", c, 18, "Home", kPlain, kText);
    lose->PlayingPanel = playingPanel;
    lose->gameManager = manager;
    return lose;
}

}  // namespace

// Builds the canvas from the root down and returns the UI root. All three panel fields must be
// filled before `UIManager::OnCreate` runs, since with one missing it wires none of them.
UIManager* BuildScreens(NLGameManager* manager, NLCameraPlay* camera) {
    Canvas* canvas = UiFactory::MakeCanvas("Canvas");
    Transform* root = canvas->transform();
    auto* ui = canvas->sceneObject()->AddComponent<UIManager>();
    // Must stay ahead of the lose panel, which is given `ui->PlayingPanel->sceneObject()` below
    // and would otherwise read an empty reference.
    ui->PlayingPanel = PlayingPanel(root, manager, camera);
    ui->PausePanel = PausePanel(root);
    LoseLabels labels;
    ui->LosePanel = LosePanel(root, manager, ui->PlayingPanel->sceneObject(), labels);

    auto* score = SceneObject::Create("NLScore")->AddComponent<NLScore>();
    score->textScore = labels.score;
    score->textHighScore = labels.best;
    score->gameManager = manager;
    // The manager's player is read right here, so `manager` must not be null and its `Player` has
    // to be set before `BuildScreens` is called. A thief assigned later would not reach the score
    // keeper.
    score->player = manager->Player;
    score->uiManager = ui;
    return ui;
}

}  // namespace Nightpilfer
