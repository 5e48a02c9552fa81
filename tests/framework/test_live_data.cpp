// Observable values and the framework's game data in the preference store.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "framework/KVXGameDataManager.h"
#include "framework/KVXLiveData.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// A run whose first scene holds only the game data manager.
TestApp::Settings DataScene() {
    TestApp::Settings settings;
    // The scene is registered from the install hook, and building it creates a new manager each
    // time the scene is loaded.
    settings.install = [](const AppOptions&) {
        Scenes::Register(0, "Data", [] { SceneObject::Create("Data")->AddComponent<KVXGameDataManager>(); });
    };
    return settings;
}

// Looks the manager up on each call, so a test that restarts the app gets the new manager and not
// a reference to the old one.
KVXGameDataManager& Data() {
    KVXGameDataManager* data = KVXGameDataManager::Instance();
    EXPECT_NE(data, nullptr);
    return *data;
}

TEST(LiveData, AFreshStoreReadsTheDefaultsAndWritesNothing) {
    TestApp app(DataScene());
    EXPECT_EQ(Data().DiamondLiveData.Get(), 10);
    EXPECT_EQ(Data().HeartLiveData.Get(), 2);
    EXPECT_EQ(Data().LuckyLiveData.Get(), 10);
    // The frames give a delayed write the chance to happen before the store is checked for keys.
    app.Frames(2);
    EXPECT_FALSE(Prefs::HasKey("DiamondLiveData"));
    EXPECT_FALSE(Prefs::HasKey("HeartLiveData"));
    EXPECT_FALSE(Prefs::HasKey("LuckyLiveData"));
}

TEST(LiveData, ANewBindingGetsTheStoredValueAtOnce) {
    TestApp app(DataScene());
    // Amounts are stored as decimal text. The value is written before the restart so that the new
    // manager reads it.
    Prefs::SetString("DiamondLiveData", "25");
    app.Restart();
    std::vector<std::int64_t> seen;
    Data().DiamondLiveData.Binding([&](std::int64_t v) { seen.push_back(v); });
    EXPECT_EQ(seen, std::vector<std::int64_t>{25});
}

TEST(LiveData, SetTellsNobodyAndNotifyTellsEveryoneInBindingOrder) {
    KVXLiveData<int> value("v");
    std::vector<std::string> calls;
    value.Binding([&](int v) { calls.push_back("a" + std::to_string(v)); });
    value.Binding([&](int v) { calls.push_back("b" + std::to_string(v)); });
    // Binding calls each observer at once with the current value, so those calls are cleared
    // before the real check.
    calls.clear();
    value.Set(5);
    EXPECT_TRUE(calls.empty());
    value.Notify();
    EXPECT_EQ(calls, (std::vector<std::string>{"a5", "b5"}));
    calls.clear();
    // Set with one argument stays silent, while the form with a flag notifies even when the flag
    // is false.
    value.Set(6, false);
    EXPECT_EQ(calls, (std::vector<std::string>{"a6", "b6"}))
        << "a set with a flag notifies whatever the flag says";
}

TEST(LiveData, OneActionBoundTwiceIsCalledTwiceAndOneUnbindLeavesOne) {
    KVXLiveData<int> value("v");
    int calls = 0;
    const auto observer = [&](int) { ++calls; };
    const int first = value.Binding(observer);
    value.Binding(observer);
    calls = 0;
    value.Notify();
    EXPECT_EQ(calls, 2);
    value.UnBinding(first);
    // The token is already used up. A second removal must not take away the other binding of the
    // same action, which is why one call remains.
    value.UnBinding(first);
    calls = 0;
    value.Notify();
    EXPECT_EQ(calls, 1);
}

TEST(LiveData, ObserversChangedDuringANotificationTakeEffectAfterIt) {
    KVXLiveData<int> value("v");
    std::vector<std::string> calls;
    int second = 0;
    value.Binding([&](int v) {
        calls.push_back("a" + std::to_string(v));
        // The guard keeps the changes to a single notification. Binding calls this observer at
        // once, before second holds a token, and without the guard every later run would bind one
        // more observer.
        if (v == 1) {
            value.UnBinding(second);
            value.Binding([&](int w) { calls.push_back("c" + std::to_string(w)); });
        }
    });
    second = value.Binding([&](int v) { calls.push_back("b" + std::to_string(v)); });
    calls.clear();
    value.Set(1, true);
    // Observer a binds c, which is called on the spot and not again by the running notification; b
    // was removed but still has its turn. The next Set shows the final list, a and c.
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "c1", "b1"}))
        << "the new observer hears the value when it binds; the unbound one still hears this notification";
    calls.clear();
    value.Set(2, true);
    EXPECT_EQ(calls, (std::vector<std::string>{"a2", "c2"}));
}

TEST(LiveData, TheLoadRunsOnceAndASetBeforeItReplacesTheStoredValue) {
    int loads = 0;
    // The load function runs on the first Get and its result is kept, so the second Get does not
    // call it.
    KVXLiveData<int> value("v", {}, [&](KVXLiveData<int>&) {
        ++loads;
        return 7;
    });
    EXPECT_EQ(value.Get(), 7);
    EXPECT_EQ(value.Get(), 7);
    EXPECT_EQ(loads, 1);

    KVXLiveData<int> early("w", {}, [](KVXLiveData<int>&) { return 7; });
    // The value is set before anything has read it, so a load running on the later Get would bring
    // back 7 over the 3.
    early.Set(3);
    EXPECT_EQ(early.Get(), 3);
}

TEST(LiveData, DiamondsBeyondTheIntRangeSurviveARestartAndRewardsStopAtTheEnd) {
    TestApp app(DataScene());
    Data().DiamondLiveData.Get();
    // Above 2147483647, the largest 32-bit int, so any narrowing on the way to the store and back
    // would change it.
    Data().DiamondLiveData.Set(5000000000LL);
    app.Restart();
    EXPECT_EQ(Data().DiamondLiveData.Get(), 5000000000LL);

    int notified = 0;
    Data().DiamondLiveData.Binding([&](std::int64_t) { ++notified; });
    // Drops the call made by Binding. The Set that follows is silent, so the one notification
    // counted comes from AddDiamonds.
    notified = 0;
    Data().DiamondLiveData.Set(INT64_MAX - 5);
    // Only 5 fit below INT64_MAX, so adding 20 stops there instead of overflowing to a negative
    // amount.
    Data().AddDiamonds(20);
    EXPECT_EQ(Data().DiamondLiveData.Get(), INT64_MAX);
    EXPECT_EQ(notified, 1);
}

TEST(LiveData, BadStoredValuesGiveTheDefaultAndStayUntilTheNextSet) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Among the texts are digits followed by letters, a number too large for 64 bits and a
    // fraction. Each case gets its own app. Both keys have the default 10, so one expected value
    // serves them all.
    for (const Case& c : {Case{"DiamondLiveData", "12abc"}, Case{"DiamondLiveData", "99999999999999999999"},
                          Case{"LuckyLiveData", ""}, Case{"LuckyLiveData", "1.5"}}) {
        SCOPED_TRACE(std::string(c.key) + " = \"" + c.text + "\"");
        TestApp app(DataScene());
        Prefs::SetString(c.key, c.text);
        app.Restart();
        KVXLiveData<std::int64_t>& value =
            std::string(c.key) == "DiamondLiveData" ? Data().DiamondLiveData : Data().LuckyLiveData;
        EXPECT_EQ(value.Get(), 10);
        EXPECT_TRUE(app.log().Contains("Stored \"" + std::string(c.key) + "\" is not a whole number (\"" +
                                       c.text + "\"); using 10"));
        app.Frames(1);
        // Falling back to the default leaves the stored text in place; the next Set replaces it.
        EXPECT_EQ(Prefs::GetString(c.key, "?"), c.text);
        value.Set(11);
        EXPECT_EQ(Prefs::GetString(c.key, "?"), "11");
    }
    TestApp app(DataScene());
    Prefs::SetString("HeartLiveData", "3");
    app.Restart();
    EXPECT_EQ(Data().HeartLiveData.Get(), 2) << "hearts stored as another kind read as the default";
}

TEST(LiveData, ASecondManagerRemovesItselfAndTheFirstSurvivesLoads) {
    TestApp app(DataScene());
    KVXGameDataManager* first = KVXGameDataManager::Instance();
    SceneObject::Create("Second")->AddComponent<KVXGameDataManager>();
    app.Frames(1);
    EXPECT_EQ(KVXGameDataManager::Instance(), first);
    EXPECT_EQ(FindAll<KVXGameDataManager>().size(), 1u);
    // Loading scene 0 runs its build function again and so adds another manager. The first one
    // must outlive the load, and the newcomer must remove itself.
    Scenes::LoadScene(0);
    app.Frames(2);
    EXPECT_EQ(KVXGameDataManager::Instance(), first);
    EXPECT_EQ(FindAll<KVXGameDataManager>().size(), 1u);
}

}  // namespace
