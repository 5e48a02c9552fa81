// The hub: one card per game in a fixed order, each open or locked by the unlock date, and a
// settings panel that asks the consent question again.
#include <nlohmann/json.hpp>

#include "ads/AdsGameManager.h"
#include "app/NumScene.h"
#include "app/shell/ChangeScene.h"
#include "app/shell/ConfigModes.h"
#include "app/shell/ShellPalette.h"
#include "app/shell/ShellScenes.h"
#include "app/shell/ShowGameMain.h"
#include "app/shell/UIManager.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace AppShell {
namespace {

// Build index of the train game's menu (loaded by name inside that game).
constexpr int kRumbletonMenu = 20;

// The position in this table sets a card's place, its colour and its lock: ShowGameMain keeps
// indices 0 to 2 open whatever the date, here Wingtap, Nightpilfer and Polewalker. Reordering the
// entries therefore changes which games are free from the start.
const HubGame kGames[] = {
    {"Wingtap", "Flap through the pipes", static_cast<int>(NumScene::WingtapScene)},
    {"Nightpilfer", "Leap from roof to roof", static_cast<int>(NumScene::NightpilferScene)},
    {"Polewalker", "Grow a pole, bridge the gap", static_cast<int>(NumScene::PolewalkerScene)},
    {"Hoopglide", "Glide through the hoops", static_cast<int>(NumScene::HoopglideScene)},
    {"Orbshift", "Pass gates of your colour", static_cast<int>(NumScene::OB_StartMenu)},
    {"Tandemtrek", "Puzzle paths for two", static_cast<int>(NumScene::TandemtrekMainScene)},
    {"Digfuse", "Merge diggers, break the wall", static_cast<int>(NumScene::SplashDigfuseScene)},
    {"Rumbleton", "Hold the train till dawn", kRumbletonMenu},
};

// Read with the same index as kGames, so a ninth game needs a ninth colour; without it BuildCard
// would read past the end.
const Color kCardColors[] = {
    {0.20f, 0.60f, 0.86f, 1}, {0.42f, 0.33f, 0.78f, 1}, {0.90f, 0.49f, 0.13f, 1}, {0.91f, 0.30f, 0.24f, 1},
    {0.10f, 0.74f, 0.61f, 1}, {0.61f, 0.35f, 0.71f, 1}, {0.80f, 0.60f, 0.20f, 1}, {0.36f, 0.45f, 0.51f, 1},
};

// Copies the unlock moment from its resource into `config`. If the text is missing or is not a
// JSON object, the fields keep their zeros, which ConfigModes treats as a date that is not set.
void ApplyUnlockMoment(ConfigModes* config) {
    // The resource name comes from AdsGameManager, so the hub keeps no second copy of it.
    const auto text = Resources::LoadText(AdsGameManager::kUnlockResource);
    if (!text) return;
    const auto json = nlohmann::json::parse(*text, nullptr, false);
    // A failed parse gives a discarded value, which is not an object either, so this one test
    // covers malformed text and a wrong shape.
    if (!json.is_object()) return;
    // A missing key, a quoted number or a fraction such as 2.5 reads as 0. For year, month or day
    // that makes the date invalid, while for the hour it means midnight.
    auto read = [&](const char* key) { return json.contains(key) && json[key].is_number_integer() ? json[key].get<int>() : 0; };
    config->yearInput = read("yearInput");
    config->monthInput = read("monthInput");
    config->dateInput = read("dateInput");
    config->hourInput = read("hourInput");
}

// Builds one card with its lock cover, connects its button to the scene loader and hands the parts
// that change with the lock to `games`.
void BuildCard(Transform* list, int index, ShowGameMain* games, MainScene::ChangeScene* changer) {
    const HubGame& game = kGames[index];
    // Even indices go to the left column and odd ones to the right. The centres are 172 apart and
    // a card is 160 wide, which leaves a gap of 12.
    const float x = index % 2 == 0 ? -86.0f : 86.0f;
    // Whole-number division puts both cards of a pair in one row: indices 4 and 5 both give row 2,
    // so y is -224.
    const float y = -((index / 2) * 112.0f);
    // The object is named after the game, as in "buttonWingtap"; its own label stays empty because
    // the title and tagline are separate texts.
    Button* button = UiFactory::MakeButton(std::string("button") + game.title, list, Vector2(0.5f, 1),
                                           Vector2(x, y), Vector2(160, 100), "", kCardColors[index], Palette::kText);
    Transform* card = button->transform();
    UiFactory::MakeText("Title", card, Vector2(0.5f, 1), Vector2(0, -14), Vector2(150, 28), game.title, 20,
                        Palette::kText)
        ->fontStyle = FontStyle::Bold;
    // A tagline may take two lines; they end above the PLAY pill.
    UiFactory::MakeText("Tagline", card, Vector2(0.5f, 1), Vector2(0, -37), Vector2(150, 28), game.tagline,
                        11, Color(1, 1, 1, 0.85f));
    Image* banner = UiFactory::MakeImage("Banner", card, Vector2(0.5f, 0), Vector2(0, 6), Vector2(120, 22),
                                         Color::white, Image::Shape::RoundedRectangle);
    banner->cornerRadius = 13;
    // The pill lies on top of the button, so it must let presses through to it.
    banner->raycastTarget = false;
    UiFactory::MakeText("Play", banner->transform(), Vector2(0.5f, 0.5f), Vector2::zero, Vector2(120, 22),
                        "PLAY", 14, kCardColors[index])
        ->fontStyle = FontStyle::Bold;
    // A locked card is covered whole: its own dim title above "LOCKED", nothing of the card beneath.
    Image* lock = UiFactory::MakeImage("Lock", card, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(160, 100),
                                       Color(0.11f, 0.12f, 0.17f, 1.0f), Image::Shape::RoundedRectangle);
    // The cover does not stop presses either; a locked card is kept from opening by
    // `interactable`, which ShowGameMain::SetButton turns off.
    lock->raycastTarget = false;
    UiFactory::MakeText("LockTitle", lock->transform(), Vector2(0.5f, 1), Vector2(0, -14), Vector2(150, 28),
                        game.title, 20, Palette::kMuted)
        ->fontStyle = FontStyle::Bold;
    UiFactory::MakeText("LockLabel", lock->transform(), Vector2(0.5f, 0), Vector2(0, 34), Vector2(150, 22),
                        "LOCKED", 15, Palette::kText)
        ->fontStyle = FontStyle::Bold;
    UiFactory::MakeText("LockHint", lock->transform(), Vector2(0.5f, 0), Vector2(0, 14), Vector2(150, 18),
                        "opens soon", 12, Palette::kMuted);

    // Copied to a local so that the handler carries the build index by value.
    const int scene = game.scene;
    button->onClick.AddPersistentListener([ref = Ref<MainScene::ChangeScene>(changer), scene] {
        if (ref) ref->LoadSceneGame(scene);
    });
    // The three lists grow together, so one index finds the button, lock and banner of the same
    // card; SetButton relies on this.
    games->buttonGame.emplace_back(button);
    games->Locks.emplace_back(lock);
    games->Baners.emplace_back(banner);
}

// Builds the settings panel over the full canvas, with one button that asks for consent again and
// one that closes the panel.
void BuildSettings(Transform* root, UIManager* menu) {
    RectTransform* panel = UiFactory::MakeFill("panelMenu", root);
    panel->sceneObject()->AddComponent<Image>()->color = Palette::kDim;
    Image* card = UiFactory::MakeImage("Card", panel, Vector2(0.5f, 0.5f), Vector2::zero, Vector2(300, 230),
                                       Palette::kPanel, Image::Shape::RoundedRectangle);
    card->cornerRadius = 16;
    UiFactory::MakeText("Title", card->transform(), Vector2(0.5f, 1), Vector2(0, -18), Vector2(260, 34), "Settings",
                        22, Palette::kText)
        ->fontStyle = FontStyle::Bold;
    UiFactory::MakeText("Message", card->transform(), Vector2(0.5f, 1), Vector2(0, -56), Vector2(260, 50),
                        "Answer the ad-consent question again.", 14, Palette::kMuted, TextAnchor::UpperCenter);
    Button* ads = UiFactory::MakeButton("buttonAdsSettings", card->transform(), Vector2(0.5f, 0), Vector2(0, 72),
                                        Vector2(240, 44), "Ad settings", Palette::kAccent, Palette::kText, 18);
    // Goes through UIManager, which forgets the stored answer and returns to the start scene.
    ads->onClick.AddPersistentListener([ref = Ref<UIManager>(menu)] {
        if (ref) ref->OnUserClickAdsSettings();
    });
    Button* close = UiFactory::MakeButton("buttonClose", card->transform(), Vector2(0.5f, 0), Vector2(0, 18),
                                          Vector2(240, 40), "Close", Palette::kDecline, Palette::kText, 16);
    close->onClick.AddPersistentListener([ref = Ref<UIManager>(menu)] {
        if (ref) ref->HideMenu();
    });
    // ShowMenu and HideMenu reach the panel only through this reference and do nothing while it is
    // empty.
    menu->panelMenu = panel->sceneObject();
}

}  // namespace

// Creates the manager objects before the canvas, because each card needs the scene changer and the
// ShowGameMain lists while it is being built.
void BuildMainScene() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Palette::kBackground;

    // ShowGameMain asks this object whether the later games are open; without it they stay locked.
    SceneObject::Create("AdsGameManager")->AddComponent<AdsGameManager>();
    // These fields feed only the hub's own isUserMode flag. The cards follow AdsGameManager's
    // check, so changing the date here alone opens no game.
    ApplyUnlockMoment(SceneObject::Create("ConfigModes")->AddComponent<ConfigModes>());
    auto* changer = SceneObject::Create("ChangeScene")->AddComponent<MainScene::ChangeScene>();
    auto* games = SceneObject::Create("ShowGameMain")->AddComponent<ShowGameMain>();
    // White is also the colour the banners are built with, so an open card keeps its look and only
    // a locked one is tinted.
    games->color = Color::white;
    games->colorLock = Palette::kLocked;

    Canvas* canvas = UiFactory::MakeCanvas("Canvas");
    Transform* root = canvas->transform();
    // The top 50 pixels are left to the ad banner.
    UiFactory::MakeText("HubTitle", root, Vector2(0.5f, 1), Vector2(0, -58), Vector2(300, 40), "Game Hub", 28,
                        Palette::kText)
        ->fontStyle = FontStyle::Bold;
    UiFactory::MakeText("HubSubtitle", root, Vector2(0.5f, 1), Vector2(0, -96), Vector2(300, 22),
                        "Pick a game", 15, Palette::kMuted);
    // Sized for eight cards: four rows span 3 * 112 + 100 = 436 of the 450 in height, and two
    // columns span 172 + 160 = 332 of the 340 in width.
    RectTransform* list = UiFactory::MakeRect("GameList", root, Vector2(0.5f, 1), Vector2(0, -130),
                                              Vector2(340, 450));
    // A new table entry gets its card without a change here, but a fifth row would span 548 and no
    // longer fit the list's height.
    for (int i = 0; i < static_cast<int>(std::size(kGames)); ++i) BuildCard(list, i, games, changer);

    auto* menu = SceneObject::Create("UIManager")->AddComponent<UIManager>();
    Button* settings = UiFactory::MakeButton("buttonSettings", root, Vector2(1, 1), Vector2(-14, -62),
                                             Vector2(40, 40), "...", Palette::kPanel, Palette::kText, 18);
    settings->onClick.AddPersistentListener([ref = Ref<UIManager>(menu)] {
        if (ref) ref->ShowMenu();
    });
    // Comes after the cards and the settings button so that the open panel lies over them.
    BuildSettings(root, menu);
}

}  // namespace AppShell
