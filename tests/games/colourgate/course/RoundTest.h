#pragma once
// Helpers of the colour-gate round scenarios: a whole app per test, a play scene opened directly,
// the start tap, and a little player that jumps until a condition holds.
#include <gtest/gtest.h>

#include <functional>
#include <string_view>

#include "ads/AdsGameManager.h"
#include "engine/core/Engine.h"
#include "engine/physics2d/Body2D.h"
#include "engine/ui/Text.h"
#include "games/colourgate/actors/Block.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/course/GameController.h"
#include "tests/support/TestApp.h"

namespace colourgate_rounds {

using namespace engine;
using namespace Lumora::Modules::Orbshift;

// Opens a play scene and taps its start screen away.
inline void OpenAndStart(testing_support::TestApp& app, std::string_view scene) {
    ASSERT_TRUE(Scenes::LoadSceneNow(scene));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonStart"));
    app.Frames(1);
}

// Gives every gate piece under `section` the colour `color`, and stops its turning.
inline void Recolor(SceneObject* section, int color) {
    for (Block* block : section->GetComponentsInChildren<Block>(true)) {
        block->colorIndex = color;
        block->ApplyColor();
    }
}

// Taps (away from the buttons) every `period` seconds until `done` holds or `seconds` pass.
inline bool JumpUntil(testing_support::TestApp& app, const std::function<bool()>& done, float seconds,
                      float period = 0.3f) {
    for (float t = 0; t < seconds; t += period) {
        if (done()) return true;
        app.Tap(180, 520);
        app.Seconds(period);
    }
    return done();
}

inline bool GameOverShown() {
    SceneObject* canvas = SceneObject::Find("GameOverCanvas");
    return canvas != nullptr && canvas->activeInHierarchy();
}

inline std::string LabelText(std::string_view path) {
    SceneObject* canvas = SceneObject::Find("GameOverCanvas");
    if (!canvas) return "<no canvas>";
    Transform* found = canvas->transform()->Find(path);
    auto* text = found ? found->sceneObject()->GetComponent<Text>() : nullptr;
    return text ? text->text : "<no label>";
}

}  // namespace colourgate_rounds
