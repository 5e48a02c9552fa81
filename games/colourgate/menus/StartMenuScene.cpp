// The start menu: the endless run, the mode screen, the shop, the prize wheel, the platform's
// leaderboard and achievements, sound, sharing for lives, the about screen and the way back to the hub.
#include "games/colourgate/menus/StartMenuScene.h"

#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFactory.h"
#include "games/colourgate/actors/RorateScript.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/menus/GUIManager.h"
#include "games/colourgate/menus/MenuKit.h"
#include "games/colourgate/menus/StartManager.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"
#include "games/colourgate/services/ServiceManager.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

using MenuKit::Call;
using MenuKit::Label;

// Four quarter arcs hang under one ring object, so a single position, scale and turning component
// acts on the whole ring and the arcs need no movement of their own.
void Decoration(Transform* parent, Vector3 at, float scale, float speed) {
    SceneObject* ring = SceneObject::Create("MenuRing", parent);
    ring->transform()->SetLocalPosition(at);
    ring->transform()->SetLocalScale(Vector3(scale, scale, 1));
    ring->AddComponent<RorateScript>()->speed = speed;
    // Arc i runs from 90i to 90(i + 1) degrees, so i = 2 covers 180 to 270 and the four together
    // close the circle. The same index picks the colour, so kGateColors must hold at least four
    // entries.
    for (int i = 0; i < 4; ++i) {
        SceneObject* arc = SceneObject::Create("Arc" + std::to_string(i), ring->transform());
        arc->AddComponent<SpriteRenderer>(Sprite::Polygon(CourseArt::ArcPoints(1.31f, 1.55f, 90.0f * i, 90.0f * (i + 1))),
                                          CourseArt::kGateColors[static_cast<std::size_t>(i)]);
    }
}

}  // namespace

// Puts the scene together in dependency order: the managers first, because the buttons bind to
// gui, then the menu canvas, then the about canvas, and last the references that gui needs back to
// them.
void BuildStartMenuScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    MenuKit::MakeCamera();
    SceneObject* world = SceneObject::Create("MenuArt");
    // Both rings share one centre and differ in scale. The arcs' radii of 1.31 to 1.55 become
    // about 1.11 to 1.32 here and 0.81 to 0.96 for the second ring, so a gap stays between them.
    // The opposite signs of the speeds give them opposite turns.
    Decoration(world->transform(), Vector3(0, 1.75f, 0), 0.85f, 60);
    Decoration(world->transform(), Vector3(0, 1.75f, 0), 0.62f, -90);

    MenuKit::MakeSoundObject("MenuSound");
    auto* start = SceneObject::Create("StartManager")->AddComponent<StartManager>();
    start->livesInNMode = 10;
    start->livesInLMode = 5;
    start->daysInLives = 0;
    start->isSetLivesEngine = true;
    SceneObject::Create("ServiceManager")->AddComponent<ServiceManager>();
    // One GUIManager receives the clicks of the buttons made in this function, so it has to exist
    // before the first of them is wired.
    auto* gui = SceneObject::Create("GUIManager")->AddComponent<GUIManager>();
    gui->soundLoad = art.soundClick;
    gui->loadDelay = 0.4f;

    Canvas* menu = UiFactory::MakeCanvas("CanvasMenu", 1);
    menu->sceneObject()->tag = std::string(Constants::CANVAS_MENU_TAG);
    Transform* root = menu->transform();
    Label("Title", root, Vector2(0.5f, 1), Vector2(0, -60), Vector2(320, 50), "ORBSHIFT", 40, CourseArt::kText, true);
    Label("Tagline", root, Vector2(0.5f, 1), Vector2(0, -102), Vector2(320, 22), "Pass the gates of your colour", 14,
          CourseArt::kMuted);
    // The best score and the coins further down are read once, while the scene is built. No
    // reference to either label is kept here, so a value that changes later needs the scene built
    // again or another lookup to show.
    const int best = SaveLoad::GetHighcore();
    Label("BestLabel", root, Vector2(0.5f, 0.5f), Vector2(0, 130), Vector2(120, 18), "BEST", 11, CourseArt::kMuted);
    Label("BestText", root, Vector2(0.5f, 0.5f), Vector2(0, 110), Vector2(120, 28), std::to_string(best), 24,
          CourseArt::kGateColors[2], true);
    Label("CoinText", root, Vector2(0.5f, 0.5f), Vector2(0, 6), Vector2(320, 22),
          "COINS " + std::to_string(SaveLoad::GetCoin()), 14, CourseArt::kMuted);

    Button* play = UiFactory::MakeButton("buttonPlay", root, Vector2(0.5f, 0.5f), Vector2(0, -36), Vector2(220, 60),
                                         "PLAY", CourseArt::kGateColors[1], CourseArt::kText, 26);
    play->onClick.AddPersistentListener(Call(gui, &GUIManager::LoadLevel));
    // A row pairs a button's name and caption with a pointer to the member it calls, so the three
    // scene buttons can share one loop and differ only in data.
    struct Entry {
        const char* name;
        const char* label;
        void (GUIManager::*handler)();
    };
    const Entry entries[] = {{"buttonModes", "MODES", &GUIManager::LoadGameModeScene},
                             {"buttonShop", "SHOP", &GUIManager::GoToShopScene},
                             {"buttonWheel", "WHEEL", &GUIManager::LoadWheelPrizeScene}};
    // The centres fall at x = -112, 0 and 112. With a width of 104 that leaves 8 units between
    // neighbours. The bound must match the number of rows in entries.
    for (int i = 0; i < 3; ++i) {
        Button* button = UiFactory::MakeButton(entries[i].name, root, Vector2(0.5f, 0.5f),
                                               Vector2(-112.0f + 112.0f * static_cast<float>(i), -112.0f),
                                               Vector2(104, 42), entries[i].label, CourseArt::kPanel, CourseArt::kText,
                                               14);
        button->onClick.AddPersistentListener(Call(gui, entries[i].handler));
    }
    // This button and the next are 160 wide with centres 168 apart, which leaves the same gap of 8
    // as in the row above.
    Button* board = UiFactory::MakeButton("buttonLeaderboard", root, Vector2(0.5f, 0.5f), Vector2(-84, -162),
                                          Vector2(160, 36), "LEADERBOARD", CourseArt::kPanel, CourseArt::kMuted, 12);
    board->onClick.AddPersistentListener(Call(gui, &GUIManager::ShowLeaderBoard));
    Button* achievements = UiFactory::MakeButton("buttonAchievements", root, Vector2(0.5f, 0.5f), Vector2(84, -162),
                                                 Vector2(160, 36), "ACHIEVEMENTS", CourseArt::kPanel,
                                                 CourseArt::kMuted, 12);
    achievements->onClick.AddPersistentListener(Call(gui, &GUIManager::ShowAchievement));
    MenuKit::MakeSoundButton(root, Vector2(0.5f, 0), Vector2(128, 23));
    Button* share = UiFactory::MakeButton("buttonShare", root, Vector2(0.5f, 0), Vector2(-80, 70), Vector2(140, 42),
                                          "SHARE +1 LIFE", CourseArt::kGateColors[3], CourseArt::kText, 13);
    share->onClick.AddPersistentListener(Call(gui, &GUIManager::OpenShareUIForLives));
    // The share button is also stored in gui, which lets GUIManager reach it after the build; the
    // other buttons made here need nothing beyond their listener.
    gui->buttonShare = share;
    Button* about = UiFactory::MakeButton("buttonAbout", root, Vector2(0.5f, 0), Vector2(80, 70), Vector2(140, 42),
                                          "ABOUT", CourseArt::kPanel, CourseArt::kText, 14);
    about->onClick.AddPersistentListener(Call(gui, &GUIManager::OpenCanvasAbout));
    Button* home = UiFactory::MakeButton("buttonHome", root, Vector2(0.5f, 0), Vector2(0, 22), Vector2(120, 34),
                                         "GAME HUB", CourseArt::kPanel, CourseArt::kText, 12);
    home->onClick.AddPersistentListener(Call(gui, &GUIManager::LoadMenuHomeGame));

    // The about page is a second canvas in this same scene, built in full now and kept hidden, so
    // its objects already exist when GUIManager opens it.
    Canvas* aboutCanvas = UiFactory::MakeCanvas("CanvasAbout", 2);
    aboutCanvas->sceneObject()->tag = std::string(Constants::CANVAS_ABOUT_TAG);
    Transform* aboutRoot = aboutCanvas->transform();
    // The fill gets its Image here, which carries the dimming colour. It is created before the
    // texts and the button, so it comes first among the children of the about canvas.
    UiFactory::MakeFill("Dim", aboutRoot)->sceneObject()->AddComponent<Image>()->color = CourseArt::kDim;
    Label("AboutTitle", aboutRoot, Vector2(0.5f, 0.5f), Vector2(0, 120), Vector2(300, 40), "ORBSHIFT", 30,
          CourseArt::kText, true);
    Label("AboutText", aboutRoot, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(290, 120),
          "Tap to jump. Pass only through the pieces of your own colour; the colour switch gives you a new one.", 15,
          CourseArt::kMuted);
    Button* close = UiFactory::MakeButton("buttonCloseAbout", aboutRoot, Vector2(0.5f, 0.5f), Vector2(0, -80),
                                          Vector2(180, 48), "BACK", CourseArt::kGateColors[0], CourseArt::kText, 18);
    close->onClick.AddPersistentListener(Call(gui, &GUIManager::CloseCanvasAbout));
    // Switched off only after its children are attached, so the scene starts with the menu canvas
    // alone.
    aboutCanvas->sceneObject()->SetActive(false);
    // These go in last because the objects did not exist when gui was created. A new canvas that
    // GUIManager has to show or hide needs the same hand-over.
    gui->canvasMenu = menu->sceneObject();
    gui->canvasAbout = aboutCanvas->sceneObject();
    // The parent of both rings is passed, so whatever is done to this one object reaches all eight
    // arcs.
    gui->circlePanel = world;
}

}  // namespace Lumora::Modules::Orbshift
