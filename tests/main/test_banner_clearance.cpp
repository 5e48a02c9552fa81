// A first run with the ad banner up: after the consent is answered the banner strip sits at the top
// of the screen, and every game's controls and labels stay clear of it. Each game is opened from the
// hub and taken to its running view, where the drawn UI is measured against the strip and a
// screenshot of the HUD is written.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/services/AdOverlay.h"
#include "engine/services/AdService.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenQuad.h"
#include "engine/ui/Text.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TempFolder;
using testing_support::TestApp;

namespace {

struct GameCase {
    const char* hubButton;
    // Buttons pressed in order, from the game's first view to its running view.
    std::vector<const char*> toRun;
    // A tap that starts play, where the game starts on a tap.
    bool tapToStart = false;
};

// Names of the drawn UI graphics that reach into the banner strip. Full-screen backdrops and tap
// areas are left out: only controls and labels count.
std::vector<std::string> GraphicsUnderBanner() {
    const Rect strip = AdOverlay::BannerRect();
    std::vector<std::string> names;
    for (Graphic* graphic : FindAll<Graphic>()) {
        if (!graphic->isActiveAndEnabled() || graphic->color.a <= 0.0f) continue;
        const auto* rect = dynamic_cast<const RectTransform*>(graphic->transform());
        if (rect == nullptr) continue;
        const auto* text = dynamic_cast<const Text*>(graphic);
        if (text != nullptr && text->text.empty()) continue;
        const ScreenQuad quad = ScreenQuad::Of(*rect);
        if (!quad.valid) continue;
        const Rect bounds = quad.bounds();
        if (bounds.height >= Screen::height() / 2.0f) continue;
        if (bounds.Overlaps(strip)) names.push_back(graphic->sceneObject()->name);
    }
    return names;
}

TEST(FirstRun, EveryGamesHudStaysClearOfTheBannerStrip) {
    TempFolder shots;
    const std::vector<GameCase> games = {
        {"buttonWingtap", {"buttonPlay", "buttonTap"}},
        {"buttonNightpilfer", {}, true},
        {"buttonPolewalker", {"buttonPlay"}},
        {"buttonHoopglide", {"buttonPlay"}},
        {"buttonOrbshift", {}},
    };
    for (const GameCase& game : games) {
        SCOPED_TRACE(game.hubButton);
        TestApp::Settings settings;
        settings.options.seed = 7;
        // After the unlock moment, so every built game opens from the hub.
        settings.options.now = "2027-03-01T10:00:00Z";
        settings.options.screenshotDir = shots.path().string();
        TestApp app(settings);
        ASSERT_TRUE(app.Until([&] { return app.Find("Accept") != nullptr; }, 5));
        app.Frames(2);
        ASSERT_TRUE(app.Press("Accept"));
        ASSERT_TRUE(app.Until([&] { return app.Find(game.hubButton) != nullptr; }, 5));
        ASSERT_TRUE(app.Until([] { return AdService::bannerVisible(); }, 5))
            << "the first run shows the banner";
        ASSERT_EQ(AdService::bannerPosition(), AdBannerPosition::Top);
        app.Seconds(0.5f);
        ASSERT_TRUE(app.Press(game.hubButton));
        app.Seconds(1.5f);
        for (const char* button : game.toRun) {
            ASSERT_TRUE(app.Until([&] { return app.Find(button) != nullptr; }, 3)) << button;
            app.Frames(2);
            ASSERT_TRUE(app.Press(button)) << button;
            app.Seconds(0.5f);
        }
        if (game.tapToStart) app.Tap(180, 420);
        app.Seconds(1.0f);
        EXPECT_TRUE(AdService::bannerVisible());
        const auto covered = GraphicsUnderBanner();
        EXPECT_TRUE(covered.empty()) << "under the banner: " << ::testing::PrintToString(covered);
        const std::string name = std::string(game.hubButton).substr(6) + "-hud";
        ASSERT_TRUE(Renderer::Shot(name));
        app.Frames(1);
        EXPECT_TRUE(std::filesystem::exists(shots.path() / (name + ".png")));
    }
}

}  // namespace
