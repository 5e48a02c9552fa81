// The older generation's singleton bases: find-or-create with the last to wake winning, find-only
// with its error line, and newest-wins kept across scene loads.
#include <gtest/gtest.h>

#include "ads/tools/HumbleSingleton.h"
#include "ads/tools/PersistentHumbleSingleton.h"
#include "ads/tools/Singleton.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

struct Plain : Tools::Singleton<Plain> {};
struct Humble : Tools::HumbleSingleton<Humble> {};
struct Newest : Tools::PersistentHumbleSingleton<Newest> {};

TEST(ToolsSingletonRules, InstanceFindsOrCreatesAndTheLastToWakeWins) {
    testing_support::BareEngine engine;
    // Nothing exists yet, so this call creates the object. The next call has to return the same
    // one.
    Plain* created = Plain::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Plain::Instance(), created);
    EXPECT_EQ(created->sceneObject()->name, SceneObject::kDefaultName);
    // The component wakes inside AddComponent, so it is already the instance on the next line,
    // before any frame has run.
    Plain* later = SceneObject::Create("later")->AddComponent<Plain>();
    EXPECT_EQ(Plain::Instance(), later);
    engine.Frames(1);
    EXPECT_NE(SceneObject::Find(SceneObject::kDefaultName), nullptr) << "nothing is destroyed";
    // Destruction takes effect with the next frame. `created` was never destroyed, only replaced,
    // so the search can find it again.
    Destroy(later->sceneObject());
    engine.Frames(1);
    EXPECT_EQ(Plain::Instance(), created) << "a gone instance reads as none and the search finds the other";
}

TEST(ToolsSingletonRules, AHumbleSingletonIsOnlyFound) {
    testing_support::BareEngine engine;
    LogCapture log;
    EXPECT_EQ(Humble::Instance(), nullptr);
    EXPECT_EQ(log.texts(LogLevel::Error),
              (std::vector<std::string>{"The HumbleSingleton is not found (NULL) on scene"}));
    // The failed lookup logged its error but created no object.
    EXPECT_EQ(World::ObjectCount(), 0u);
    Humble* placed = SceneObject::Create("placed")->AddComponent<Humble>();
    EXPECT_EQ(Humble::Instance(), placed);
    // Still one line: a lookup that succeeds logs nothing.
    EXPECT_EQ(log.texts(LogLevel::Error).size(), 1u);
}

TEST(ToolsSingletonRules, TheNewestPersistentCopySurvivesAndIsKeptAcrossLoads) {
    testing_support::BareEngine engine;
    // The scene table outlives a single test, so it is cleared both before and after use.
    Scenes::ClearTable();
    Scenes::Register(0, "A", [] { SceneObject::Create("a")->AddComponent<Newest>(); });
    Scenes::Register(1, "B", [] { SceneObject::Create("b")->AddComponent<Newest>(); });
    Scenes::LoadSceneNow(0);
    engine.Frames(3);
    // A Ref turns false once its object is destroyed, so it can be tested after the load, where a
    // raw pointer would dangle.
    Ref<SceneObject> a = SceneObject::Find("a");
    Scenes::LoadScene(1);
    engine.Frames(2);
    EXPECT_FALSE(a) << "the older copy's object is gone";
    ASSERT_NE(Newest::Instance(), nullptr);
    EXPECT_EQ(Newest::Instance()->sceneObject()->name, "b");
    Scenes::LoadScene(0);
    engine.Frames(2);
    EXPECT_EQ(Newest::Instance()->sceneObject()->name, "a") << "the scene's new copy is newer again";
    EXPECT_EQ(FindAll<Newest>(true).size(), 1u);

    // Neither copy has had a frame when the second wakes, so age in frames cannot separate them
    // and the order of waking decides.
    SceneObject::Create("same1")->AddComponent<Newest>();
    SceneObject::Create("same2")->AddComponent<Newest>();
    engine.Frames(1);
    EXPECT_EQ(SceneObject::Find("same1"), nullptr) << "in one frame the later to wake wins";
    EXPECT_EQ(Newest::Instance()->sceneObject()->name, "same2");
    Scenes::ClearTable();
}

TEST(ToolsSingletonRules, APersistentCopyIsCreatedWhenNoneExists) {
    testing_support::BareEngine engine;
    Newest* created = Newest::Instance();
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(Newest::Instance(), created);
    // One object after two reads: the second read reused the first one's object.
    EXPECT_EQ(World::ObjectCount(), 1u);
}

}  // namespace
