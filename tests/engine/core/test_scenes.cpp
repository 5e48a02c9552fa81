#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;

class Scenes : public ::testing::Test {
protected:
    void SetUp() override {
        SceneManager::ClearTable();
        SceneManager::Register(0, "Start", [] { GameObject::Create("start object"); });
        SceneManager::Register(1, "Hub", [] {
            GameObject* go = GameObject::Create("hub object");
            // Values set by the builder are in place when the component wakes.
            go->AddComponent<test_core::Recorder>()->label = "hub";
        });
        test_core::Journal().clear();
    }
    void TearDown() override { SceneManager::ClearTable(); }
    testing_support::BareEngine engine_;
};

TEST_F(Scenes, LoadTakesEffectAtTheEndOfTheFrameAndKeepsPersistentObjects) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    Ref<GameObject> start = GameObject::Find("start object");
    Ref<GameObject> kept = GameObject::Create("kept");
    DontDestroyOnLoad(kept);
    SceneManager::LoadScene("Hub");
    EXPECT_TRUE(start);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    engine_.Frames(1);
    EXPECT_FALSE(start);
    EXPECT_TRUE(kept);
    EXPECT_NE(GameObject::Find("hub object"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
    EXPECT_EQ(SceneManager::GetActiveScene().name, "Hub");
    EXPECT_EQ(test_core::Journal(), (std::vector<std::string>{"hub.Awake", "hub.OnEnable"}));
}

TEST_F(Scenes, UnknownSceneIsALogLineAndNoChange) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    LogCapture capture;
    SceneManager::LoadScene(7);
    SceneManager::LoadScene("Nowhere");
    engine_.Frames(1);
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 2u);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    EXPECT_NE(GameObject::Find("start object"), nullptr);
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
}

TEST_F(Scenes, AsyncLoadReportsProgressAndWaitsForActivation) {
    ASSERT_TRUE(SceneManager::LoadSceneNow(0));
    auto op = SceneManager::LoadSceneAsync(1);
    ASSERT_NE(op, nullptr);
    op->allowSceneActivation = false;
    EXPECT_FALSE(op->isDone());
    engine_.Frames(5);
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 0);
    op->allowSceneActivation = true;
    engine_.Frames(1);
    EXPECT_TRUE(op->isDone());
    EXPECT_FLOAT_EQ(op->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().buildIndex, 1);
}

TEST_F(Scenes, StartupHooksRunOncePerRun) {
    int runs = 0;
    SceneManager::AddStartupHook("count", [&] { ++runs; });
    SceneManager::AddStartupHook("count", [&] { runs += 10; });
    SceneManager::RunStartupHooks();
    EXPECT_EQ(runs, 10);
}
