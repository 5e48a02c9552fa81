/*
 * Runs a scene object carrying a BGScroller for 60 frames and checks that it sinks along y alone,
 * then sets the time scale to zero and checks that it holds still, so the drift has to follow
 * scaled time.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "games/arcade/common/BGScroller.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(BGScrollerDrift, MovesOnlyDownAndStopsWithTheGameClock) {
    testing_support::BareEngine engine;
    SceneObject* backdrop = SceneObject::Create("Backdrop");
    backdrop->transform()->SetPosition(Vector3(1, 2, 3));
    auto* scroller = backdrop->AddComponent<BGScroller>();
    engine.Frames(60);
    const Vector3 after = backdrop->transform()->position();
    EXPECT_FLOAT_EQ(after.x, 1);
    EXPECT_FLOAT_EQ(after.z, 3);
    EXPECT_LT(after.y, 2 - 0.5f);
    EXPECT_LT(scroller->velocity.y, 0);
    Time::SetTimeScale(0);
    engine.Frames(30);
    EXPECT_FLOAT_EQ(backdrop->transform()->position().y, after.y);
}
