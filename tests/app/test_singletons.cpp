/*
 * Checks which object holds the instance under three singleton bases, when a component's delayed
 * and destroy actions run, and how string lists are appended. The engine tests each build their
 * own BareEngine, create objects or load scenes, then step frames, because destruction and
 * LoadScene take effect only there. The rules differ: one base keeps the first to wake and drops
 * the second, one creates an object on reading, and one numbers all its copies and picks one by
 * index.
 */
#include <gtest/gtest.h>

#include "app/IEnumerableStringExtensions.h"
#include "app/KVXMono.h"
#include "app/KVXSingletonMB.h"
#include "app/MonoSingleton.h"
#include "app/Singleton.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
struct Manager : MonoSingleton<Manager> {};
struct Finder : KVXSingletonMB<Finder> {};
struct Multi : Singleton<Multi> {};
struct Delayed : KVXMono {};
}  // namespace

TEST(MonoSingletonRules, FirstToWakeKeepsInstanceAndTheSecondObjectGoes) {
    testing_support::BareEngine engine;
    {
        BuildScope scene;
        SceneObject::Create("first")->AddComponent<Manager>();
        SceneObject::Create("second")->AddComponent<Manager>();
    }
    // Held as a Ref so that its end can be seen: the extra object goes with the next frame, and
    // the Ref then reads false.
    Ref<SceneObject> second = SceneObject::Find("second");
    EXPECT_EQ(Manager::Instance()->sceneObject()->name, "first");
    engine.Frames(1);
    EXPECT_FALSE(second);
    EXPECT_EQ(Manager::Instance()->sceneObject()->name, "first");
}

TEST(MonoSingletonRules, TheNextSceneCopyTakesOverOnceTheOldSceneIsGone) {
    testing_support::BareEngine engine;
    Scenes::ClearTable();
    Scenes::Register(0, "A", [] { SceneObject::Create("a")->AddComponent<Manager>(); });
    Scenes::Register(1, "B", [] { SceneObject::Create("b")->AddComponent<Manager>(); });
    Scenes::LoadSceneNow(0);
    EXPECT_EQ(Manager::Instance()->sceneObject()->name, "a");
    // "b" would lose to a living "a" under the first-to-wake rule. It becomes the instance because
    // the old scene's object is gone.
    Scenes::LoadScene(1);
    engine.Frames(1);
    ASSERT_NE(Manager::Instance(), nullptr);
    EXPECT_EQ(Manager::Instance()->sceneObject()->name, "b");
    Scenes::ClearTable();
}

TEST(KVXSingletonMBRules, ReadingInstanceCreatesExactlyOneObject) {
    testing_support::BareEngine engine;
    const std::size_t before = World::ObjectCount();
    Finder* a = Finder::Instance();
    Finder* b = Finder::Instance();
    EXPECT_EQ(a, b);
    // Compared with the count from before, so the check holds whatever the engine itself creates.
    EXPECT_EQ(World::ObjectCount(), before + 1);
    EXPECT_EQ(a->sceneObject()->name, "New Game Object");
}

TEST(SingletonRules, ThreeSceneInstancesAreNumberedAndTheFirstIsCurrent) {
    testing_support::BareEngine engine;
    SceneObject::Create("x")->AddComponent<Multi>();
    SceneObject::Create("y")->AddComponent<Multi>();
    SceneObject::Create("z")->AddComponent<Multi>();
    auto& list = Multi::mInstanceList();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_TRUE(Multi::IsMultiton);
    // The base renames the objects in the order they were added, so x, y and z become Multi_0 to
    // Multi_2.
    EXPECT_EQ(list[0]->sceneObject()->name, "Multi_0");
    EXPECT_EQ(list[1]->sceneObject()->name, "Multi_1");
    EXPECT_EQ(list[2]->sceneObject()->name, "Multi_2");
    EXPECT_EQ(Multi::mInstance(), list[0].get());
    LogCapture capture;
    // The index selects the current instance. 5 lies outside the three entries, so the lookup
    // gives null and logs one error instead of falling back to another copy.
    Multi::CurrentActive = 5;
    EXPECT_EQ(Multi::mInstance(), nullptr);
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}

TEST(SingletonRules, NoneInTheSceneCreatesOneKeptAcrossLoads) {
    testing_support::BareEngine engine;
    Multi* created = Multi::mInstance();
    ASSERT_NE(created, nullptr);
    // A single created instance gets the plain type name, without a number.
    EXPECT_EQ(created->sceneObject()->name, "Multi");
    EXPECT_FALSE(Multi::IsMultiton);
    EXPECT_EQ(created->sceneObject()->sceneHandle(), World::kPersistentScene);
}

TEST(KVXMonoRules, DoItAfterWaitsScaledTimeAndDiesWithItsComponent) {
    testing_support::BareEngine engine;
    auto* mono = SceneObject::Create("m")->AddComponent<Delayed>();
    int calls = 0;
    // With the time scale at 0 the 120 frames add no game time. At scale 1, 30 frames make up the
    // half second.
    Time::SetTimeScale(0);
    mono->DoItAfter(0.5f, [&] { ++calls; });
    engine.Frames(120);
    EXPECT_EQ(calls, 0);
    Time::SetTimeScale(1);
    engine.Frames(30);
    EXPECT_EQ(calls, 1);
    mono->DoItAfter(0.5f, [&] { ++calls; });
    // Switching the object off cancels the waiting call, and switching it on again does not bring
    // it back: 60 frames are twice the wait, yet the count stays at 1.
    mono->sceneObject()->SetActive(false);
    mono->sceneObject()->SetActive(true);
    engine.Frames(60);
    EXPECT_EQ(calls, 1);
}

TEST(KVXMonoRules, DestroyEventRunsEveryActionInOrderOnce) {
    testing_support::BareEngine engine;
    auto* mono = SceneObject::Create("m")->AddComponent<Delayed>();
    std::vector<int> order;
    mono->destroyEvent += [&] { order.push_back(1); };
    mono->destroyEvent += [&] { order.push_back(2); };
    Destroy(mono->sceneObject());
    engine.Frames(1);
    // Comparing the whole list checks the order and also that neither action ran twice.
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST(StringArrays, AppendMakesANewArray) {
    const std::vector<std::string> empty;
    const std::vector<std::string> one{"x"};
    EXPECT_EQ(IEnumerableStringExtensions::Append(empty, one), one);
    // `one` still begins with a single "x", so the call above did not add to its inputs.
    EXPECT_EQ(IEnumerableStringExtensions::Append(one, {"y", "z"}), (std::vector<std::string>{"x", "y", "z"}));
}
