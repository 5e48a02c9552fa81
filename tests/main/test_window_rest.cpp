// The window's frame at rest: drawn again only when something it shows changed, and what it holds is
// always the picture a fresh drawing would give. Played in process with the window's target set.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Framebuffer.h"
#include "engine/render/Renderer.h"
#include "games/arcade/wingtap/GameManagerBird.h"
#include "tests/games/arcade/wingtap/WingtapPilot.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// The live target stands in for the window's framebuffer.
class LiveFrame {
  public:
    LiveFrame() { Renderer::SetLiveTarget(&frame_, 1.0f); }
    ~LiveFrame() { Renderer::SetLiveTarget(nullptr, 1.0f); }
    // The held frame is the picture the world would draw now.
    bool Current() const {
        Framebuffer fresh;
        Renderer::RenderFrame(fresh, 1.0f);
        return fresh.pixels() == frame_.pixels();
    }

  private:
    Framebuffer frame_;
};

TestApp::Settings AtScene(const char* scene) {
    TestApp::Settings settings;
    settings.options.scene = scene;
    settings.options.seed = 3;
    return settings;
}

}  // namespace

TEST(WindowAtRest, AStillHubIsNotDrawnAgainAndAChangeIsDrawnAtOnce) {
    TestApp app(AtScene("1"));
    LiveFrame live;
    app.Seconds(2);
    const long settled = Renderer::framesDrawn();
    app.Seconds(1);
    EXPECT_EQ(Renderer::framesDrawn(), settled) << "nothing moved, nothing was drawn";
    EXPECT_TRUE(live.Current());

    ASSERT_TRUE(app.Press("buttonSettings"));
    app.Frames(2);
    EXPECT_GT(Renderer::framesDrawn(), settled) << "the popup shows at once";
    app.Seconds(1);
    EXPECT_TRUE(live.Current());
}

TEST(WindowAtRest, ARunningGameIsDrawnEveryFrame) {
    TestApp app(AtScene("3"));
    LiveFrame live;
    ASSERT_TRUE(app.Until([&] { return app.Find("buttonPlay") != nullptr; }, 2));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonPlay"));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonTap"));
    ASSERT_TRUE(app.Until([] { return FindFirst<Wingtap::GameManagerBird>()->isPlay; }, 2));
    const long before = Renderer::framesDrawn();
    int frames = 0;
    while (frames < 60) frames += wingtap_test::Fly();
    EXPECT_GE(Renderer::framesDrawn() - before, frames - 1) << "pipes and sky move every frame";
    EXPECT_TRUE(live.Current());
}
