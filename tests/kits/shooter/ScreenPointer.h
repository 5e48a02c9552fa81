#pragma once
// The pointer on the range's screens as a player's mouse: where a UI object is, presses, drags and
// clicks (left or right) at test app pointer pixels (origin top left).
#include "engine/core/Application.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"
#include "tests/support/TestApp.h"

namespace kit_test {

class ScreenPointer {
  public:
    explicit ScreenPointer(testing_support::TestApp& app) : app_(app) {}

    // The centre of a UI object's rectangle.
    static engine::Vector2 At(const engine::Component* c) {
        const auto* rect = dynamic_cast<const engine::RectTransform*>(c->transform());
        const engine::Vector2 centre = engine::ScreenQuad::Of(*rect).center();
        return {centre.x, static_cast<float>(engine::Screen::height()) - centre.y};
    }

    // Presses on `from`, moves over `to` for a few frames and lets go there (or keeps holding).
    void DragTo(engine::Vector2 from, engine::Vector2 to, bool release = true) {
        app_.PointerDown(0, from.x, from.y);
        app_.Frames(1);
        for (int i = 1; i <= 4; ++i) {
            const engine::Vector2 p = engine::Vector2::Lerp(from, to, static_cast<float>(i) / 4);
            app_.PointerMove(0, p.x, p.y);
            app_.Frames(1);
        }
        // A second drag event over the same cell colours it.
        app_.PointerMove(0, to.x + 1, to.y);
        app_.Frames(1);
        if (release) Release(to);
    }

    // Lets go and waits for the entry to glide to its place.
    void Release(engine::Vector2 at) {
        app_.PointerUp(0, at.x, at.y);
        app_.Frames(1);
        app_.Seconds(0.6f);
    }

    void Click(engine::Vector2 at, int times = 1, bool right = false) {
        for (int i = 0; i < times; ++i) {
            if (!right) {
                app_.Tap(at.x, at.y);
                continue;
            }
            app_.PointerMove(0, at.x, at.y);
            app_.Frames(1);
            app_.MouseButton(1, true);
            app_.Frames(1);
            app_.MouseButton(1, false);
            app_.Frames(1);
        }
    }

  private:
    testing_support::TestApp& app_;
};

}  // namespace kit_test
