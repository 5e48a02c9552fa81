// Listener lists: code listeners and scene bindings, removal by token and all at once, once-only
// listeners, and changes made while the event runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Signal.h"

using engine::Signal;

namespace {

// Registers two listeners on one counter and removes both before adding a third on another
// counter. A list that kept even one old entry would show up in listenerCount() and in a.
TEST(SignalTest, RemoveAllThenAddLeavesExactlyOneListener) {
    Signal<> event;
    int a = 0;
    int b = 0;
    event.AddListener([&] { ++a; });
    event.AddListener([&] { ++a; });
    event.RemoveAllListeners();
    event.AddListener([&] { ++b; });
    EXPECT_EQ(event.listenerCount(), 1u);
    event.Invoke();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
}

TEST(SignalTest, SceneBindingsRunFirstAndSurviveRemoveAll) {
    Signal<int> event;
    std::vector<std::string> calls;
    event.AddListener([&](int v) { calls.push_back("code " + std::to_string(v)); });
    // The scene binding is registered after the code listener, so its place at the front of each
    // run comes from its kind and not from registration order.
    event.AddPersistentListener([&](int v) { calls.push_back("scene " + std::to_string(v)); });
    event.Invoke(1);
    event.RemoveAllListeners();
    event.Invoke(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"scene 1", "code 1", "scene 2"}));
    EXPECT_EQ(event.persistentListenerCount(), 1u);
}

TEST(SignalTest, AOnceOnlyListenerRunsOnceEvenWhenTheEventRunsAgainInsideIt) {
    Signal<> event;
    int once = 0;
    int always = 0;
    // Trace of the counts: the first Invoke enters this listener, whose nested Invoke skips it and
    // runs the other one (always = 1). The outer run then continues (2), and the last Invoke adds
    // the third. If the listener were dropped only after it returned, the nested call would
    // recurse.
    event.AddOnceListener([&] {
        ++once;
        event.Invoke();
    });
    event.AddListener([&] { ++always; });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(once, 1);
    EXPECT_EQ(always, 3);
}

TEST(SignalTest, RemovalByTokenAndChangesDuringARunTakeEffectAfterIt) {
    Signal<> event;
    int first = 0;
    int second = 0;
    int added = 0;
    int secondToken = 0;
    event.AddListener([&] {
        ++first;
        // secondToken is captured by reference because it gets its value only after this listener
        // has been added.
        event.RemoveListener(secondToken);
        event.AddListener([&] { ++added; });
    });
    secondToken = event.AddListener([&] { ++second; });
    event.Invoke();
    EXPECT_EQ(second, 1);
    EXPECT_EQ(added, 0);
    event.Invoke();
    EXPECT_EQ(first, 2);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(added, 1);
    const int token = event.AddListener([] {});
    event.RemoveListener(token);
    event.RemoveListener(12345);
    // Two runs added one listener each, which with the first listener makes three. Removing an
    // unknown token leaves the count alone.
    EXPECT_EQ(event.listenerCount(), 3u);
}

}  // namespace
