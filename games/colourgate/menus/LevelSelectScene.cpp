/*
 * Builds the mode screen: camera, sound object and GUI manager first, then one canvas whose root
 * takes the tabs, the labels, the level grid and the buttons. A tab's index picks both its place
 * and its handler on the GUI manager, while the continue and unlock buttons act on the level
 * manager that sits on the grid. That manager gets its template, pictures and labels right after
 * it is added. The click handlers hold references instead of bare pointers, so a click that
 * outlives its target does nothing.
 */
#include "games/colourgate/menus/LevelSelectScene.h"

#include "ads/AdsManager.h"
#include "engine/ui/UiFactory.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/menus/GUIManager.h"
#include "games/colourgate/menus/GameModeScript.h"
#include "games/colourgate/menus/LevelButton.h"
#include "games/colourgate/menus/LevelManager.h"
#include "games/colourgate/menus/LevelModes.h"
#include "games/colourgate/menus/MenuKit.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

using MenuKit::Call;
using MenuKit::Label;

// Five cells of 54 with four gaps of 8 make a grid 302 wide.
constexpr float kCell = 54;
constexpr float kSpacing = 8;
constexpr int kColumns = 5;

// The tab handlers of the GUI manager, in the order of the level modes.
constexpr void (GUIManager::*kTabHandlers[])() = {
    &GUIManager::LoadChallengeModeScene, &GUIManager::LoadReservedModeScene, &GUIManager::LoadCaveModeScene,
    &GUIManager::LoadFlyModeScene, &GUIManager::LoadSplitModeScene};

// The template is defined on the first call and kept in a static, so later calls hand out the same
// one. The child names are part of the contract with the level manager, which expects "Text" and
// "Checked".
Template LevelButtonTemplate() {
    static const Template button = Template::Define("LevelButton", [] {
        Button* made = UiFactory::MakeButton("LevelButton", nullptr, Vector2(0.5f, 0.5f), Vector2::zero,
                                             Vector2(kCell, kCell), "", Color::white, CourseArt::kText);
        SceneObject* object = made->sceneObject();
        object->AddComponent<LevelButton>();
        Text* number = Label("Text", object->transform(), Vector2(0.5f, 0.5f), Vector2(0, 2),
                             Vector2(kCell, 30), "", 18, CourseArt::kBackground, true);
        // The number and the check mark both start hidden, so a fresh button shows neither until
        // its level's state is known.
        number->sceneObject()->SetActive(false);
        Image* check = UiFactory::MakeImage("Checked", object->transform(), Vector2(1, 0), Vector2(-2, 2),
                                            Vector2(20, 20), CourseArt::kBackground);
        check->sprite = MenuKit::CheckSprite();
        // The mark lies over a corner of the button and must not catch the tap meant for it.
        check->raycastTarget = false;
        check->sceneObject()->SetActive(false);
        return object;
    });
    return button;
}

// Places three tabs in the upper row and the rest, centred, in the lower one. Indexes 0 to 2 give
// x = -114, 0 and 114; indexes 3 and 4 give -57 and 57. Tabs are 108 wide, so 6 stays free between
// neighbours.
void ModeTab(const LevelMode& mode, int index, Transform* root, GUIManager* gui) {
    const float x = index < 3 ? -114.0f + 114.0f * static_cast<float>(index)
                              : -57.0f + 114.0f * static_cast<float>(index - 3);
    const float y = index < 3 ? -92.0f : -144.0f;
    const std::string label(mode.label);
    Button* tab = UiFactory::MakeButton("button" + label, root, Vector2(0.5f, 1), Vector2(x, y),
                                        Vector2(108, 46), "", CourseArt::kPanel, CourseArt::kText);
    // The index is not checked here: the handler table needs an entry for each level mode, in the
    // same order, or a tab opens the wrong mode.
    tab->onClick.AddPersistentListener(Call(gui, kTabHandlers[index]));
    Transform* t = tab->transform();
    // Four colours serve five tabs, so index 4 wraps round to colour 0.
    Label("Title", t, Vector2(0.5f, 1), Vector2(0, -4), Vector2(104, 18), std::string(mode.title), 12,
          CourseArt::kGateColors[static_cast<std::size_t>(index % 4)], true);
    // Both progress labels carry the mode's label in their name, for example "CavePercentText" and
    // "CaveLevelText". Their first texts are placeholders.
    Text* percent = Label(label + "PercentText", t, Vector2(0, 0), Vector2(6, 4), Vector2(46, 22), "0%", 15,
                          CourseArt::kText, true);
    percent->alignment = TextAnchor::MiddleLeft;
    Text* levels = Label(label + "LevelText", t, Vector2(1, 0), Vector2(-6, 4), Vector2(56, 22), "0/0", 11,
                         CourseArt::kMuted);
    levels->alignment = TextAnchor::MiddleRight;
}

// Twenty rows of 62 make a content 1240 high behind a view of 258, so most rows are reached by
// scrolling.
LevelManager* MakeGrid(Transform* root) {
    // Rows enough for a hundred levels.
    RectTransform* content = MenuKit::MakeScrollGrid("LevelGrid", root, Vector2(0, -72), 258,
                                                     Vector2(kCell, kCell), kSpacing, kColumns, 20);
    return content->sceneObject()->AddComponent<LevelManager>();
}

}  // namespace

void BuildSelectGameLevelScene() {
    const SectionTemplates& art = SectionTemplates::Get();
    MenuKit::MakeCamera();
    MenuKit::MakeSoundObject("GameController");
    auto* gui = SceneObject::Create("GUIManager")->AddComponent<GUIManager>();
    gui->soundLoad = art.soundClick;
    gui->loadDelay = 0.2f;

    Canvas* canvas = UiFactory::MakeCanvas("CanvasModes", 1);
    Transform* root = canvas->transform();
    Label("ModesTitle", root, Vector2(0.5f, 1), Vector2(0, -54), Vector2(240, 34), "MODES", 26,
          CourseArt::kText, true);
    MenuKit::MakeSoundButton(root, Vector2(1, 0), Vector2(-10, 16));
    // Sits on the canvas root, above all the tabs, and is kept for the unlock button, which
    // refreshes the progress through it.
    auto* progress = root->sceneObject()->AddComponent<GameModeScript>();
    for (std::size_t i = 0; i < kLevelModes.size(); ++i)
        ModeTab(kLevelModes[i], static_cast<int>(i), root, gui);
    Label("StatText", root, Vector2(0.5f, 1), Vector2(0, -194), Vector2(300, 18), "", 12, CourseArt::kMuted);

    Text* title = Label("LevelTitle", root, Vector2(0.5f, 1), Vector2(0, -214), Vector2(300, 26), "", 20,
                        CourseArt::kText, true);
    Text* count = Label("LevelCount", root, Vector2(0.5f, 1), Vector2(0, -239), Vector2(300, 18), "", 13,
                        CourseArt::kMuted);
    LevelManager* levels = MakeGrid(root);
    // Anything that runs inside AddComponent still sees the default fields, as they are filled
    // from here on.
    levels->levelType = LevelType::GamePlay;
    levels->uiLevelButton = LevelButtonTemplate();
    levels->activeSprite = MenuKit::TileSprite(CourseArt::kGateColors[2]);
    levels->unlockSprite = MenuKit::TileSprite(CourseArt::kGateColors[0]);
    // The closed picture is the one with a padlock, drawn in a darker shade of its own grey.
    levels->lockSprite = MenuKit::TileSprite(Color(0.30f, 0.30f, 0.38f, 1), true);
    levels->titleText = title;
    levels->levelText = count;

    Button* next =
        UiFactory::MakeButton("buttonContinue", root, Vector2(0.5f, 0), Vector2(-80, 62), Vector2(150, 44),
                              "CONTINUE", CourseArt::kGateColors[1], CourseArt::kText, 16);
    next->onClick.AddPersistentListener(Call(levels, &LevelManager::ContinuePlay));
    Button* unlock =
        UiFactory::MakeButton("buttonUnlockLevel", root, Vector2(0.5f, 0), Vector2(80, 62), Vector2(150, 44),
                              "UNLOCK LEVEL", CourseArt::kGateColors[3], CourseArt::kText, 14);
    // Without an ads manager, or once the grid is gone, the click does nothing. The reward
    // callback runs later, so it captures references and tests the tabs again before use. The
    // unlock comes before ShowProgress, so that the tabs are refreshed after the level's state has
    // changed.
    unlock->onClick.AddPersistentListener(
        [ref = Ref<LevelManager>(levels), tabs = Ref<GameModeScript>(progress)] {
            auto* ads = Orvik::Ads::AdsManager::Instance();
            if (!ref || !ads) return;
            auto reward = Orvik::Ads::OwnedAction<LevelManager>(ref.get(), [ref, tabs] {
                ref->UnlockByVideoAds();
                if (tabs) tabs->ShowProgress();
            });
            ads->ShowRewardedAd(reward, nullptr, 0, Orvik::LevelDifficulty::Normal, "");
        });
    Button* back = UiFactory::MakeButton("buttonBack", root, Vector2(0.5f, 0), Vector2(0, 12),
                                         Vector2(140, 40), "BACK", CourseArt::kPanel, CourseArt::kText, 15);
    back->onClick.AddPersistentListener(Call(gui, &GUIManager::GoToHomeScene));
}

}  // namespace Lumora::Modules::Orbshift
