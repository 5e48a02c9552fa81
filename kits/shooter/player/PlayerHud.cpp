/*
 * Creates the HUD's widgets in code and hands their pointers to the components that drive them.
 * BuildPlayerHud makes the canvas, then calls Stats, Crosshair and, for touch, TouchControls,
 * which share the small helpers Bar, Label, Piece and RoundButton. PlayerStats receives the bars,
 * numbers, flash and death notice, and ActionWait its panel and text. Creation order matters where
 * widgets overlap, since later ones lie over earlier ones.
 */
#include "kits/shooter/player/PlayerHud.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/player/ActionWait.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/Joystick.h"
#include "kits/shooter/player/PlayerStats.h"
#include "kits/shooter/player/ReticleAnimation.h"
#include "kits/shooter/player/TouchField.h"

namespace MossgateFPS {

using engine::Color;
using engine::Image;
using engine::RectTransform;
using engine::SceneObject;
using engine::Text;
using engine::TextAnchor;
using engine::Transform;
using engine::UiFactory;
using engine::Vector2;

namespace {

const Vector2 kBottomLeft(0, 0);
const Vector2 kTopLeft(0, 1);
const Vector2 kCentre(0.5f, 0.5f);
const Vector2 kBottomRight(1, 0);

// The cast is unchecked, so the component must sit on a UI object whose transform really is a
// RectTransform.
RectTransform* RectOf(engine::Component* c) {
    return static_cast<RectTransform*>(c->transform());
}

// A bar of 0..100 with a dark track and a coloured fill.
engine::Slider* Bar(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Color color) {
    Image* track = UiFactory::MakeImage(name, parent, anchor, position, {110, 9}, Color(0, 0, 0, 0.45f));
    // Track and fill ignore pointers and the slider is not interactable, so a bar only shows a
    // value and can't be dragged.
    track->raycastTarget = false;
    auto* slider = track->sceneObject()->AddComponent<engine::Slider>();
    slider->interactable = false;
    RectTransform* area = UiFactory::MakeFill("Fill Area", track->transform(), 1);
    Image* fill = UiFactory::MakeImage("Fill", area, kBottomLeft, {0, 0}, {0, 0}, color);
    fill->raycastTarget = false;
    // The range is widened to 100 before the value is set, so that a full bar of 100 lies within
    // it. The value is set without notifying listeners.
    slider->SetMaxValue(100);
    slider->SetFillRect(RectOf(fill));
    slider->SetValueWithoutNotify(100);
    return slider;
}

Text* Label(const char* name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
            const std::string& text, int fontSize, TextAnchor alignment = TextAnchor::MiddleLeft) {
    Text* label =
        UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize, Color::white, alignment);
    label->raycastTarget = false;
    return label;
}

Image* Piece(const char* name, Transform* parent, Vector2 position, Vector2 size, Color color,
             Image::Shape shape = Image::Shape::Rectangle) {
    Image* image = UiFactory::MakeImage(name, parent, kCentre, position, size, color, shape);
    // The pivot moves to the middle, then the position is set again so that it places the piece's
    // centre, measured from the parent's centre.
    RectOf(image)->SetPivot(kCentre);
    RectOf(image)->SetAnchoredPosition(position);
    image->raycastTarget = false;
    return image;
}

void Stats(PlayerStats* stats, Transform* parent, bool mobileInput) {
    // Touch builds keep the bottom corners for the thumbs.
    const Vector2 anchor = mobileInput ? kTopLeft : kBottomLeft;
    // Offsets count from the chosen corner: up from the bottom, or down from the top as negative
    // numbers. Rows are 14 apart, so the bars lie at 58, 44, 30 and 16, or on touch, with 9 more
    // taken off, at -23, -37, -51 and -65.
    const float y0 = mobileInput ? -14 : 58;
    struct Row {
        const char* name;
        const char* title;
        Color color;
    };
    // The row order is a contract with the assignments after the loop, which pick bars and numbers
    // by index. Moving a row here without moving its index there would show one stat on another's
    // bar.
    const Row rows[] = {{"Health", "HP", Color(0.86f, 0.24f, 0.22f)},
                        {"Stamina", "ST", Color(0.95f, 0.78f, 0.25f)},
                        {"Hunger", "FD", Color(0.85f, 0.5f, 0.2f)},
                        {"Thirst", "WT", Color(0.3f, 0.6f, 0.95f)}};
    engine::Slider* bars[4];
    Text* numbers[4];
    for (int i = 0; i < 4; ++i) {
        const float y = y0 - 14.0f * static_cast<float>(i);
        const Vector2 at(36, mobileInput ? y - 9 : y);
        // The x offsets 10, 36 and 150 leave room for a title 24 wide and a bar 110 wide. Both
        // texts sit 3 below the bar's offset to line up with it.
        Label((std::string(rows[i].name) + "Title").c_str(), parent, anchor, {10, at.y - 3}, {24, 14},
              rows[i].title, 10);
        bars[i] = Bar((std::string(rows[i].name) + "Bar").c_str(), parent, anchor, at, rows[i].color);
        numbers[i] = Label((std::string(rows[i].name) + "Value").c_str(), parent, anchor, {150, at.y - 3},
                           {40, 14}, "100", 10);
    }
    stats->healthUISlider = bars[0];
    stats->staminaUISlider = bars[1];
    stats->hungerSlider = bars[2];
    stats->thirstSlider = bars[3];
    stats->healthUIText = numbers[0];
    stats->staminaUIText = numbers[1];
    stats->hungerUIText = numbers[2];
    stats->thirstUIText = numbers[3];
}

void Crosshair(Transform* parent) {
    SceneObject* holder = UiFactory::MakeRect("Crosshair", parent, kCentre, {0, 0}, {0, 0})->sceneObject();
    auto* reticle = holder->AddComponent<ReticleAnimation>();
    // The same 9 is used below as each piece's distance from the centre; keep the two equal so
    // that the pieces start where the reticle's rest value says.
    reticle->startPosValue = 9;
    reticle->shiftAmount = 20;
    reticle->maxShift = 20;
    reticle->coolSpeed = 8;
    const Color c(1, 1, 1, 0.85f);
    reticle->top = RectOf(Piece("Top", holder->transform(), {0, 9}, {2, 7}, c));
    reticle->bottom = RectOf(Piece("Bottom", holder->transform(), {0, -9}, {2, 7}, c));
    reticle->left = RectOf(Piece("Left", holder->transform(), {-9, 0}, {7, 2}, c));
    reticle->right = RectOf(Piece("Right", holder->transform(), {9, 0}, {7, 2}, c));
}

engine::Button* RoundButton(const char* name, Transform* parent, Vector2 anchor, Vector2 position, float size,
                            const std::string& label) {
    engine::Button* button = UiFactory::MakeButton(name, parent, anchor, position, {size, size}, label,
                                                   Color(1, 1, 1, 0.28f), Color::white, 12);
    // A button without an Image on its own object keeps its default shape.
    if (auto* image = button->GetComponent<Image>()) image->shape = Image::Shape::Circle;
    return button;
}

void TouchControls(Transform* parent, FPSController* controller) {
    // The look area takes the right 55 % of the screen, under the buttons.
    RectTransform* look = UiFactory::MakeRect("TouchField", parent, kBottomRight, {0, 0}, {0, 0});
    // The anchors span the area and the zero size delta adds nothing to it, so it scales with the
    // screen: on a canvas 640 wide it runs from 288 to 640.
    look->SetAnchorMin({0.45f, 0});
    look->SetAnchorMax({1, 1});
    look->SetSizeDelta({0, 0});
    look->SetAnchoredPosition({0, 0});
    Image* lookArea = look->sceneObject()->AddComponent<Image>();
    // Fully transparent, yet unlike the pieces and labels it does not switch raycastTarget off, as
    // the TouchField on this object needs something for the pointer to hit.
    lookArea->color = Color(1, 1, 1, 0);
    look->sceneObject()->AddComponent<MobileInput::TouchField>();

    Image* background = UiFactory::MakeImage("Joystick", parent, kBottomLeft, {24, 24}, {140, 140},
                                             Color(1, 1, 1, 0.18f), Image::Shape::Circle);
    // The handle is a Piece and so ignores pointers; a press on it reaches the background, which
    // carries the Joystick component.
    Image* handle = Piece("Handle", background->transform(), {0, 0}, {56, 56}, Color(1, 1, 1, 0.45f),
                          Image::Shape::Circle);
    auto* stick = background->sceneObject()->AddComponent<MobileInput::Joystick>();
    stick->background = RectOf(background);
    stick->handle = RectOf(handle);
    stick->handleLimit = 1;

    engine::Button* jump = RoundButton("JumpButton", parent, kBottomRight, {-24, 28}, 64, "Jump");
    // The listeners hold the bare controller pointer, so the controller must live as long as the
    // buttons can be pressed.
    jump->onClick.AddPersistentListener([controller] { controller->JumpBtn(); });
    engine::Button* crouch = RoundButton("CrouchButton", parent, kBottomRight, {-100, 18}, 60, "Crouch");
    crouch->onClick.AddPersistentListener([controller] { controller->CrouchMobile(); });
    RoundButton("UseButton", parent, kCentre, {90, -20}, 56, "Use");
}

}  // namespace

// stats and actionWait are written to without a check and must not be null. The controller is used
// for the touch buttons alone.
PlayerHud* BuildPlayerHud(PlayerStats* stats, ActionWait* actionWait, FPSController* controller,
                          bool mobileInput) {
    engine::Canvas* canvas = UiFactory::MakeCanvas("HUD", 10);
    // Relies on MakeCanvas having put a CanvasScale on the canvas. The sizes and offsets in this
    // builder are in units of this 640 by 360 layout.
    canvas->GetComponent<engine::CanvasScale>()->referenceResolution = Vector2(640, 360);
    Transform* root = canvas->transform();
    auto* hud = canvas->sceneObject()->AddComponent<PlayerHud>();
    hud->canvas = canvas;

    hud->flash = UiFactory::MakeImage("DamageFlash", root, kBottomLeft, {0, 0}, {0, 0}, Color::clear);
    RectTransform* flash = RectOf(hud->flash);
    // Anchors from corner to corner with no extra size stretch the flash over the whole canvas. It
    // starts clear and ignores pointers, so it neither shows nor blocks the controls.
    flash->SetAnchorMin({0, 0});
    flash->SetAnchorMax({1, 1});
    flash->SetSizeDelta({0, 0});
    hud->flash->raycastTarget = false;
    stats->damageScreenFX = hud->flash;
    stats->damageScreenColor = Color(0.85f, 0.1f, 0.08f, 0.55f);

    // Touch controls come before the stats, crosshair and panels, which therefore lie over the
    // look area.
    if (mobileInput) TouchControls(root, controller);
    Stats(stats, root, mobileInput);
    Crosshair(root);

    Image* cursor = Piece("UseCursor", root, {0, 0}, {14, 14}, Color(1, 1, 1, 0.9f), Image::Shape::Circle);
    Text* useLabel = Label("UseLabel", cursor->transform(), kCentre, {-100, -26}, {200, 18}, "", 13,
                           TextAnchor::MiddleCenter);
    // With the pivot now in the middle, this offset replaces the one given at creation and centres
    // the label under the dot. As a child of the cursor the label moves and hides with it.
    RectOf(useLabel)->SetPivot(kCentre);
    RectOf(useLabel)->SetAnchoredPosition({0, -22});

    Image* panel = Piece("ActionPanel", root, {0, 70}, {200, 34}, Color(0, 0, 0, 0.55f));
    Text* actionLabel = Label("ActionLabel", panel->transform(), kCentre, {0, 0}, {200, 34}, "", 16,
                              TextAnchor::MiddleCenter);
    RectOf(actionLabel)->SetPivot(kCentre);
    RectOf(actionLabel)->SetAnchoredPosition({0, 0});
    // Hidden until needed. The label is the panel's child, so switching this one object shows or
    // hides both.
    panel->sceneObject()->SetActive(false);
    actionWait->ActionPanelUI = panel->sceneObject();
    actionWait->ActionTextUI = actionLabel;

    Image* died = Piece("UIG", root, {0, 20}, {300, 60}, Color(0.1f, 0, 0, 0.7f));
    Text* diedLabel = Label("DeathLabel", died->transform(), kCentre, {0, 0}, {300, 60}, "You died: press T",
                            22, TextAnchor::MiddleCenter);
    RectOf(diedLabel)->SetPivot(kCentre);
    RectOf(diedLabel)->SetAnchoredPosition({0, 0});
    died->sceneObject()->SetActive(false);
    // The stats and the HUD component point at the same notice, so a change made through either is
    // seen by both.
    stats->UIG = died->sceneObject();
    hud->deathNotice = died->sceneObject();
    return hud;
}

}  // namespace MossgateFPS
