/*
 * Builds the whole menu in code: canvas, backdrop, title, buttons, window size list and a message
 * line. The buttons call into a MainMenu component placed on the canvas, while the size list
 * drives its own ResolutionChanger. Feedback from forgetting level changes goes through the
 * FadeMessage static text rather than a captured pointer.
 */
#include "kits/shooter/menu/KitMenuScene.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/props/FadeMessage.h"
#include "kits/shooter/props/MainMenu.h"
#include "kits/shooter/props/ResolutionChanger.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

using engine::Color;
using engine::UiFactory;
using engine::Vector2;

namespace {

// The range's build index.
constexpr int kDemoLevel = 23;

const Color kBackdrop(0.13f, 0.15f, 0.13f);
const Color kButton(0.32f, 0.38f, 0.27f);
const Color kLabel(0.93f, 0.92f, 0.86f);
const Vector2 kTop(0.5f, 1);

// Anchored to the top centre, so a more negative y puts the button lower.
engine::Button* MenuButton(const char* name, engine::Transform* parent, float y, const char* label) {
    return UiFactory::MakeButton(name, parent, kTop, {0, y}, {240, 34}, label, kButton, kLabel, 17);
}

// Lays out the label at y and the list 20 units below it, then ties the list to a
// ResolutionChanger.
void WindowSizes(engine::Transform* parent, float y) {
    engine::Text* title =
        UiFactory::MakeText("WindowSizeLabel", parent, kTop, {0, y}, {240, 18}, "Window size", 12, kLabel);
    // The label takes no pointer hits; the same is done for the caption, so a click there reaches
    // the list box.
    title->raycastTarget = false;
    engine::Image* box = UiFactory::MakeImage("Resolutions", parent, kTop, {0, y - 20}, {240, 30}, kLabel);
    auto* dropdown = box->sceneObject()->AddComponent<engine::Dropdown>();
    engine::Text* caption = UiFactory::MakeText("Label", box->transform(), {0.5f, 0.5f}, {0, 0}, {220, 30},
                                                "", 15, Color(0.15f, 0.15f, 0.15f));
    caption->raycastTarget = false;
    dropdown->captionText = caption;
    dropdown->itemHeight = 26;
    dropdown->itemFontSize = 14;
    auto* changer = box->sceneObject()->AddComponent<ResolutionChanger>();
    changer->fullscreen = false;
    changer->dropdown = dropdown;
    // The raw pointer held by the listener stays good because the changer lives on the same object
    // as the dropdown that calls it. The chosen index is ignored here; the changer has its own
    // pointer to the dropdown.
    dropdown->onValueChanged.AddPersistentListener([changer](int) { changer->ChangeResolution(); });
}

}  // namespace

void BuildKitMenu() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
    // Cursor state is global, so the menu frees and shows the pointer whatever state it was left
    // in.
    engine::Cursor::SetLockState(engine::CursorLockMode::None);
    engine::Cursor::SetVisible(true);

    engine::Canvas* canvas = UiFactory::MakeCanvas("Menu");
    // All offsets and sizes below are in these 640 by 360 units; the lowest button, at -240, fits
    // within the height.
    canvas->GetComponent<engine::CanvasScale>()->referenceResolution = Vector2(640, 360);
    engine::Transform* root = canvas->transform();
    engine::Image* backdrop = UiFactory::MakeImage("Backdrop", root, {0, 0}, {0, 0}, {0, 0}, kBackdrop);
    auto* fill = static_cast<engine::RectTransform*>(backdrop->transform());
    // Anchors at opposite corners with no extra size stretch the backdrop over the canvas at any
    // window shape.
    fill->SetAnchorMin({0, 0});
    fill->SetAnchorMax({1, 1});
    fill->SetSizeDelta({0, 0});

    UiFactory::MakeText("Title", root, kTop, {0, -24}, {400, 40}, "Mossgate Range", 30, kLabel)
        ->raycastTarget = false;

    // Lives on the canvas above the buttons, so the listeners can capture it by plain pointer.
    auto* menu = canvas->sceneObject()->AddComponent<MainMenu>();
    menu->demoLevelId = kDemoLevel;
    MenuButton("PlayButton", root, -84, "Play")->onClick.AddPersistentListener([menu] {
        menu->LoadDemoLevel();
    });
    WindowSizes(root, -130);
    MenuButton("ForgetButton", root, -194, "Forget level changes")->onClick.AddPersistentListener([] {
        MGInventory::SaveData::ClearScenePersistence();
        // The message line is made further down, so it is looked up at click time and skipped if
        // there is none.
        if (FadeMessage::_text) FadeMessage::_text->text = "Every level is back as it was built";
    });
    MenuButton("QuitButton", root, -240, "Quit")->onClick.AddPersistentListener([menu] { menu->Quit(); });

    // Anchored to the bottom centre, so here a positive y lifts the text off the edge. It starts
    // empty.
    engine::Text* news = UiFactory::MakeText("Message", root, {0.5f, 0}, {0, 24}, {420, 22}, "", 14, kLabel);
    news->raycastTarget = false;
    news->sceneObject()->AddComponent<FadeMessage>()->fadeSpeed = 0.4f;
}

}  // namespace MossgateFPS
