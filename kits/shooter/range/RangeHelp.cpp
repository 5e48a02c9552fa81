/*
 * Builds the help canvas: a key list in the top right corner, left out for touch input, and a
 * fading message line near the top centre. One helper makes both texts, so they share the outline
 * and let the pointer through.
 */
#include "kits/shooter/range/RangeHelp.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasScale.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "kits/shooter/props/FadeMessage.h"
#include "kits/shooter/props/HideMessage.h"

namespace MossgateFPS {

namespace {

// Plain text, not derived from the input bindings, so a changed key has to be changed here too.
// The sixteen lines at size 11 have to fit the panel's height of 240.
constexpr const char* kKeys =
    "F1  show or hide these keys\n"
    "W A S D, arrows  walk\n"
    "Mouse  look\n"
    "Left Shift  run\n"
    "Space  jump\n"
    "C  crouch\n"
    "Q, E  lean\n"
    "F  use what is under the cursor\n"
    "Tab  inventory\n"
    "Left mouse  fire\n"
    "Right mouse  aim\n"
    "R  reload\n"
    "B, V  automatic, single fire\n"
    "1 to 6  draw a weapon, G  grenade\n"
    "T  start again\n"
    "F5  save, F9  load";

engine::Text* Line(const char* name, engine::Transform* parent, engine::Vector2 anchor,
                   engine::Vector2 position, engine::Vector2 size, const char* text, int fontSize,
                   engine::TextAnchor alignment) {
    engine::Text* line = engine::UiFactory::MakeText(name, parent, anchor, position, size, text, fontSize,
                                                     engine::Color::white, alignment);
    // The text does not catch the pointer, so controls behind it still get their clicks.
    line->raycastTarget = false;
    line->sceneObject()->AddComponent<engine::Outline>()->effectColor = engine::Color(0, 0, 0, 0.8f);
    return line;
}

}  // namespace

void BuildRangeHelp(bool mobileInput, const char* welcome) {
    engine::Canvas* canvas = engine::UiFactory::MakeCanvas("Help", 11);
    canvas->GetComponent<engine::CanvasScale>()->referenceResolution = engine::Vector2(640, 360);
    engine::Transform* root = canvas->transform();
    if (!mobileInput) {
        engine::Text* keys =
            Line("KeysHelp", root, {1, 1}, {-10, -10}, {230, 240}, kKeys, 11, engine::TextAnchor::UpperRight);
        keys->sceneObject()->AddComponent<HideMessage>();
    }
    engine::Text* news =
        Line("Message", root, {0.5f, 1}, {0, -70}, {360, 24}, "", 16, engine::TextAnchor::MiddleCenter);
    // Slow enough to read: a line shows for about four seconds.
    news->sceneObject()->AddComponent<FadeMessage>()->fadeSpeed = 0.25f;
    // On desktop the default welcome gives "Welcome to the range: F1 hides the keys"; touch shows
    // the welcome alone, as it has no key panel.
    news->text = mobileInput ? std::string(welcome) : std::string(welcome) + ": F1 hides the keys";
}

}  // namespace MossgateFPS
