/*
 * Builds the shop scene: camera, sound object and character manager, then a canvas with the
 * labels, the scroll grid and the back button. The level manager on the grid's content is switched
 * to its character role and given the shop button as its template. The back button calls that same
 * manager, so it works only while the grid exists.
 */
#include "games/colourgate/menus/ShopScene.h"

#include "engine/ui/UiFactory.h"
#include "games/colourgate/course/CourseArt.h"
#include "games/colourgate/menus/CharacterArt.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/LevelButton.h"
#include "games/colourgate/menus/LevelManager.h"
#include "games/colourgate/menus/MenuKit.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

using MenuKit::Call;
using MenuKit::Label;

// Five cells of 58 with four gaps of 6 make a grid 314 wide.
constexpr Vector2 kCell{58, 66};
constexpr float kSpacing = 6;
constexpr int kColumns = 5;

// Defined once and shared by later calls. The names "PlayerImage", "LockPanel" and "Text" are
// those the level manager expects, so renaming a child here means changing that code too.
Template ShopButtonTemplate() {
    static const Template button = Template::Define("ShopButton", [] {
        Button* made = UiFactory::MakeButton("ShopButton", nullptr, Vector2(0.5f, 0.5f), Vector2::zero, kCell,
                                             "", CourseArt::kPanel, CourseArt::kText);
        SceneObject* object = made->sceneObject();
        object->AddComponent<LevelButton>();
        Image* picture = UiFactory::MakeImage("PlayerImage", object->transform(), Vector2(0.5f, 0.5f),
                                              Vector2::zero, Vector2(44, 44), CourseArt::kGateColors[0]);
        // Designs that are not square keep their shape inside the 44 by 44 box.
        picture->preserveAspect = true;
        picture->raycastTarget = false;
        // The padlock and the price label are both children of this panel, so showing or hiding
        // the panel switches them together.
        RectTransform* lock = UiFactory::MakeFill("LockPanel", object->transform(), 4);
        Image* padlock = UiFactory::MakeImage("Padlock", lock, Vector2(0.5f, 1), Vector2(0, -2),
                                              Vector2(34, 34), Color::white);
        padlock->sprite = MenuKit::TileSprite(Color(0.42f, 0.42f, 0.52f, 1), true);
        padlock->raycastTarget = false;
        Label("Text", lock, Vector2(0.5f, 0), Vector2(0, 2), Vector2(54, 20), "", 13,
              CourseArt::kGateColors[2], true);
        return object;
    });
    return button;
}

}  // namespace

void BuildSelectCharacterScene() {
    MenuKit::MakeCamera();
    MenuKit::MakeSoundObject("GameController");
    // The designs are handed over before the shop grid is made, so they are in place by the time
    // the level manager exists.
    SceneObject::Create("CharacterManager")->AddComponent<CharacterManager>()->characterSprites =
        CharacterArt::Designs();

    Canvas* canvas = UiFactory::MakeCanvas("CanvasShop", 1);
    Transform* root = canvas->transform();
    Label("ShopTitle", root, Vector2(0.5f, 1), Vector2(0, -54), Vector2(240, 34), "SHOP", 26,
          CourseArt::kText, true);
    Label("CoinLabel", root, Vector2(0.5f, 1), Vector2(0, -92), Vector2(200, 16), "COINS", 11,
          CourseArt::kMuted);
    Label("CoinText", root, Vector2(0.5f, 1), Vector2(0, -108), Vector2(200, 26), "0", 20,
          CourseArt::kGateColors[2], true);
    Label("ShopHint", root, Vector2(0.5f, 1), Vector2(0, -136), Vector2(320, 18),
          "Buy a ball with coins, or tap one you own to wear it", 11, CourseArt::kMuted);
    MenuKit::MakeSoundButton(root, Vector2(1, 0), Vector2(-10, 46));

    // Six rows of five give room for 30 designs. The content is 6 * 72 = 432 high in a view of
    // 372, so the last row is reached by scrolling.
    RectTransform* content =
        MenuKit::MakeScrollGrid("ShopGrid", root, Vector2(0, -32), 372, kCell, kSpacing, kColumns, 6);
    auto* shop = content->sceneObject()->AddComponent<LevelManager>();
    // The default type is the level select, so without this line the grid would not act as a shop.
    shop->levelType = LevelType::Character;
    shop->uiButton = ShopButtonTemplate();

    Button* back = UiFactory::MakeButton("buttonBack", root, Vector2(0.5f, 0), Vector2(0, 40),
                                         Vector2(160, 44), "BACK", CourseArt::kPanel, CourseArt::kText, 16);
    back->onClick.AddPersistentListener(Call(shop, &LevelManager::BackToPreviousScene));
}

}  // namespace Lumora::Modules::Orbshift
