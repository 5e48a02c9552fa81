/*
 * Registers two small scenes and checks when a load takes hold, what survives it and how a bad
 * request is reported. LoadSceneNow switches at once, LoadScene waits for the running frame to
 * finish, and LoadAsync hands back an operation that the caller can hold open. The scene table and
 * the journal are shared by all tests in the process, so the fixture resets them around each one.
 */
#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;

class SceneTable : public ::testing::Test {
protected:
    void SetUp() override {
        Scenes::ClearTable();
        Scenes::Register(0, "Start", [] { SceneObject::Create("start object"); });
        Scenes::Register(1, "Hub", [] {
            SceneObject* go = SceneObject::Create("hub object");
            // Values set by the builder are in place when the component wakes.
            go->AddComponent<test_core::Recorder>()->label = "hub";
        });
        // Cleared last, so that the journal holds only what the test itself causes.
        test_core::Journal().clear();
    }
    void TearDown() override { Scenes::ClearTable(); }
    testing_support::BareEngine engine_;
};

// The Refs turn false when their object is destroyed, which is how the test sees that the old
// scene outlives the request but not the frame. KeepAcrossScenes must be called before that frame
// runs, or the kept object would go too.
TEST_F(SceneTable, LoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    ASSERT_TRUE(Scenes::LoadSceneNow(0));
    Ref<SceneObject> start = SceneObject::Find("start object");
    Ref<SceneObject> kept = SceneObject::Create("kept");
    KeepAcrossScenes(kept);
    Scenes::LoadScene("Hub");
    EXPECT_TRUE(start);
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 0);
    engine_.Frames(1);
    EXPECT_FALSE(start);
    EXPECT_TRUE(kept);
    EXPECT_NE(SceneObject::Find("hub object"), nullptr);
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(Scenes::GetActiveScene().name, "Hub");
    EXPECT_EQ(test_core::Journal(), (std::vector<std::string>{"hub.OnCreate", "hub.OnEnabled"}));
}

// Only 0 and 1 are registered, so each request logs its own error. The frame is run to show that
// no load was left pending; LoadAsync reports the same failure by returning null.
TEST_F(SceneTable, UnknownSceneIsALogLineAndNoChange) {
    ASSERT_TRUE(Scenes::LoadSceneNow(0));
    LogCapture capture;
    Scenes::LoadScene(7);
    Scenes::LoadScene("Nowhere");
    engine_.Frames(1);
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 0);
    EXPECT_NE(SceneObject::Find("start object"), nullptr);
    EXPECT_EQ(Scenes::LoadAsync("Nowhere"), nullptr);
}

// With activation withheld, progress stops at 0.9 however many frames pass, and the old scene
// stays active. Allowing it completes the switch in the next frame.
TEST_F(SceneTable, AsyncLoadReportsProgressAndWaitsForActivation) {
    ASSERT_TRUE(Scenes::LoadSceneNow(0));
    auto op = Scenes::LoadAsync(1);
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone());
    engine_.Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 0);
    op->allowSceneActivation = true;
    engine_.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 1);
}

// Adding a hook under a name already in use replaces the earlier one: the result is 10, where
// keeping both would give 11.
TEST_F(SceneTable, StartupHooksRunOncePerRun) {
    int runs = 0;
    Scenes::AddStartupHook("count", [&] { ++runs; });
    Scenes::AddStartupHook("count", [&] { runs += 10; });
    Scenes::RunStartupHooks();
    EXPECT_EQ(runs, 10);
}
