// The start menu: the endless run, a way into each level mode (its next level, until the level
// select exists), sharing for lives, the about screen and the way back to the hub.
#include "games/colourgate/menus/StartMenuScene.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/SafeMath.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiFactory.h"
#include "games/colourgate/actors/RorateScript.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/course/GameController.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/menus/GUIManager.h"
#include "games/colourgate/menus/StartManager.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"
#include "games/colourgate/services/ServiceManager.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

struct ModeEntry {
    GameMode mode;
    const char* button;
    std::string_view title;
    std::string_view scene;
};

const ModeEntry kModes[] = {
    {GameMode::ChallengeMode, "buttonChallenge", Constants::CHALLENGE_TITLE, Constants::CHALLENGE_SCENE_NAME},
    {GameMode::ReservedMode, "buttonReserved", Constants::RESERVED_TITLE, Constants::RESERVED_SCENE_NAME},
    {GameMode::CaveMode, "buttonCave", Constants::CAVE_TITLE, Constants::CAVE_SCENE_NAME},
    {GameMode::FlyMode, "buttonFly", Constants::COLOR_FLY_TITLE, Constants::COLOR_FLY_SCENE_NAME},
    {GameMode::SplitMode, "buttonSplit", Constants::SPLIT_TITLE, Constants::SPLIT_SCENE_NAME},
};

// Opens the mode's next level: the one after the highest finished, never past the table's end.
void PlayNextLevel(const ModeEntry& entry, GUIManager* gui) {
    const std::string name = GameController::ModeName(entry.mode);
    int length = Constants::CHALLENGE_LEVEL_LENGTH;
    if (SaveLoad::savedGame) {
        if (const GameInfo::Levels* table = SaveLoad::savedGame->LevelTable(name); table && *table)
            length = static_cast<int>((*table)->size());
        SaveLoad::savedGame->lastGameMode = entry.mode;
    }
    SaveLoad::SaveActiveLevel(std::clamp(AddClamped(SaveLoad::GetCurrentLevel(name), 1), 1, std::max(1, length)));
    if (gui && gui->soundSource && gui->soundLoad) {
        if (auto* source = gui->soundSource->GetComponent<AudioSource>()) source->PlayOneShot(gui->soundLoad);
    }
    Scenes::LoadScene(entry.scene);
}

void Decoration(Transform* parent, Vector3 at, float scale, float speed) {
    SceneObject* ring = SceneObject::Create("MenuRing", parent);
    ring->transform()->SetLocalPosition(at);
    ring->transform()->SetLocalScale(Vector3(scale, scale, 1));
    ring->AddComponent<RorateScript>()->speed = speed;
    for (int i = 0; i < 4; ++i) {
        SceneObject* arc = SceneObject::Create("Arc" + std::to_string(i), ring->transform());
        arc->AddComponent<SpriteRenderer>(Sprite::Polygon(CourseArt::ArcPoints(1.31f, 1.55f, 90.0f * i, 90.0f * (i + 1))),
                                          CourseArt::kGateColors[static_cast<std::size_t>(i)]);
    }
}

Text* Label(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
            const std::string& text, int fontSize, Color color, bool bold = false) {
    Text* label = UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize, color);
    if (bold) label->fontStyle = FontStyle::Bold;
    label->raycastTarget = false;
    return label;
}

template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    return [ref = Ref<T>(target), method] {
        if (ref) (ref.get()->*method)();
    };
}

}  // namespace

void BuildStartMenuScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition(Vector3(0, 0, -10));
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = CourseArt::kBackground;
    SceneObject* world = SceneObject::Create("MenuArt");
    Decoration(world->transform(), Vector3(0, 1.75f, 0), 0.85f, 60);
    Decoration(world->transform(), Vector3(0, 1.75f, 0), 0.62f, -90);

    SceneObject* sound = SceneObject::Create("MenuSound");
    sound->tag = "GameController";
    sound->AddComponent<AudioSource>()->playWhenEnabled = false;
    auto* start = SceneObject::Create("StartManager")->AddComponent<StartManager>();
    start->livesInNMode = 10;
    start->livesInLMode = 5;
    start->daysInLives = 0;
    start->isSetLivesEngine = true;
    SceneObject::Create("ServiceManager")->AddComponent<ServiceManager>();
    auto* gui = SceneObject::Create("GUIManager")->AddComponent<GUIManager>();
    gui->soundLoad = art.soundClick;
    gui->loadDelay = 0.4f;

    Canvas* menu = UiFactory::MakeCanvas("CanvasMenu", 1);
    menu->sceneObject()->tag = std::string(Constants::CANVAS_MENU_TAG);
    Transform* root = menu->transform();
    Label("Title", root, Vector2(0.5f, 1), Vector2(0, -60), Vector2(320, 50), "ORBSHIFT", 40, CourseArt::kText, true);
    Label("Tagline", root, Vector2(0.5f, 1), Vector2(0, -102), Vector2(320, 22), "Pass the gates of your colour", 14,
          CourseArt::kMuted);
    const int best = SaveLoad::GetHighcore();
    Label("BestLabel", root, Vector2(0.5f, 0.5f), Vector2(0, 130), Vector2(120, 18), "BEST", 11, CourseArt::kMuted);
    Label("BestText", root, Vector2(0.5f, 0.5f), Vector2(0, 110), Vector2(120, 28), std::to_string(best), 24,
          CourseArt::kGateColors[2], true);
    Label("CoinText", root, Vector2(0.5f, 0.5f), Vector2(0, 6), Vector2(320, 22),
          "COINS " + std::to_string(SaveLoad::GetCoin()), 14, CourseArt::kMuted);

    Button* play = UiFactory::MakeButton("buttonPlay", root, Vector2(0.5f, 0.5f), Vector2(0, -36), Vector2(220, 60),
                                         "PLAY", CourseArt::kGateColors[1], CourseArt::kText, 26);
    play->onClick.AddPersistentListener(Call(gui, &GUIManager::LoadLevel));
    for (int i = 0; i < 5; ++i) {
        const ModeEntry& entry = kModes[i];
        const float x = i < 3 ? -112.0f + 112.0f * static_cast<float>(i) : -56.0f + 112.0f * static_cast<float>(i - 3);
        const float y = i < 3 ? -112.0f : -162.0f;
        Button* button = UiFactory::MakeButton(entry.button, root, Vector2(0.5f, 0.5f), Vector2(x, y), Vector2(104, 42),
                                               std::string(entry.title), CourseArt::kPanel, CourseArt::kText, 13);
        button->onClick.AddPersistentListener([&entry, ref = Ref<GUIManager>(gui)] { PlayNextLevel(entry, ref.get()); });
    }
    Button* share = UiFactory::MakeButton("buttonShare", root, Vector2(0.5f, 0), Vector2(-80, 70), Vector2(140, 42),
                                          "SHARE +1 LIFE", CourseArt::kGateColors[3], CourseArt::kText, 13);
    share->onClick.AddPersistentListener(Call(gui, &GUIManager::OpenShareUIForLives));
    gui->buttonShare = share;
    Button* about = UiFactory::MakeButton("buttonAbout", root, Vector2(0.5f, 0), Vector2(80, 70), Vector2(140, 42),
                                          "ABOUT", CourseArt::kPanel, CourseArt::kText, 14);
    about->onClick.AddPersistentListener(Call(gui, &GUIManager::OpenCanvasAbout));
    Button* home = UiFactory::MakeButton("buttonHome", root, Vector2(0.5f, 0), Vector2(0, 22), Vector2(120, 34),
                                         "GAME HUB", CourseArt::kPanel, CourseArt::kText, 12);
    home->onClick.AddPersistentListener(Call(gui, &GUIManager::LoadMenuHomeGame));

    Canvas* aboutCanvas = UiFactory::MakeCanvas("CanvasAbout", 2);
    aboutCanvas->sceneObject()->tag = std::string(Constants::CANVAS_ABOUT_TAG);
    Transform* aboutRoot = aboutCanvas->transform();
    UiFactory::MakeFill("Dim", aboutRoot)->sceneObject()->AddComponent<Image>()->color = CourseArt::kDim;
    Label("AboutTitle", aboutRoot, Vector2(0.5f, 0.5f), Vector2(0, 120), Vector2(300, 40), "ORBSHIFT", 30,
          CourseArt::kText, true);
    Label("AboutText", aboutRoot, Vector2(0.5f, 0.5f), Vector2(0, 30), Vector2(290, 120),
          "Tap to jump. Pass only through the pieces of your own colour; the colour switch gives you a new one.", 15,
          CourseArt::kMuted);
    Button* close = UiFactory::MakeButton("buttonCloseAbout", aboutRoot, Vector2(0.5f, 0.5f), Vector2(0, -80),
                                          Vector2(180, 48), "BACK", CourseArt::kGateColors[0], CourseArt::kText, 18);
    close->onClick.AddPersistentListener(Call(gui, &GUIManager::CloseCanvasAbout));
    aboutCanvas->sceneObject()->SetActive(false);
    gui->canvasMenu = menu->sceneObject();
    gui->canvasAbout = aboutCanvas->sceneObject();
    gui->circlePanel = world;
}

}  // namespace Lumora::Modules::Orbshift
