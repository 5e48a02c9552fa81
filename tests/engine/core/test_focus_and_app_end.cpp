// The focus hook (one true in a run's first frame, then as the window or a script reports it) and
// the app-end hooks that run before the preference store's last flush.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/runner/Script.h"
#include "engine/store/Prefs.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;

namespace {

// Components are created by the scene and cannot be handed the fixture's list, so they reach it
// through this pointer. It is set only while a test runs, and Hear() drops lines when it is null.
std::vector<std::string>* heard = nullptr;

void Hear(const std::string& line) {
    if (heard) heard->push_back(line);
}

class FocusListener : public Component {
  public:
    void OnAppFocus(bool focused) override { Hear(name() + (focused ? " in" : " out")); }
    void OnAppQuit() override { Hear(name() + " quit"); }
};

// The scene holds two listeners, one on an inactive object, so a line starting with "off" would
// show a hook reaching a component it should skip. The app-end hook is added while the scene is
// built, and it writes a preference to show whether later writes are still saved.
TestApp::Settings ListenerScene() {
    TestApp::Settings settings;
    settings.install = [](const AppOptions&) {
        Scenes::Register(0, "Focus", [] {
            SceneObject::Create("a")->AddComponent<FocusListener>();
            SceneObject* off = SceneObject::Create("off");
            off->AddComponent<FocusListener>();
            off->SetActive(false);
            Frame::AddAppEndHook([] {
                Hear("app end");
                Prefs::SetString("written", "at the end");
            });
        });
    };
    return settings;
}

class AppFocus : public ::testing::Test {
  protected:
    void SetUp() override { heard = &lines; }
    void TearDown() override { heard = nullptr; }
    std::vector<std::string> lines;
};

TEST_F(AppFocus, TheFirstFrameSaysTrueOnceThenScriptLinesSay) {
    TestApp app(ListenerScene());
    EXPECT_TRUE(lines.empty()) << "nothing before the first frame";
    app.Frames(3);
    EXPECT_EQ(lines, std::vector<std::string>{"a in"}) << "once, to active components only";

    // Both valid lines are due at time 0, so one frame must deliver both, in the order written.
    // The third line is refused because 1 is not a boolean.
    const ParsedScript parsed = ParseScript(
        "{\"at\":0,\"focus\":false}\n{\"at\":0,\"focus\":true}\n"
        "{\"at\":0,\"focus\":1}\n");
    ASSERT_EQ(parsed.actions.size(), 2u);
    ASSERT_EQ(parsed.errors.size(), 1u);
    EXPECT_EQ(parsed.errors[0], "line 3: \"focus\" needs true or false");
    App::SetScript(ScriptPlayer(parsed.actions));
    app.Frames(1);
    EXPECT_EQ(lines, (std::vector<std::string>{"a in", "a out", "a in"}));
}

TEST_F(AppFocus, AppEndHooksRunAfterTheQuitHookAndBeforeTheLastFlush) {
    TestApp app(ListenerScene());
    app.Frames(1);
    // Clearing drops the focus line from the first frame, so index 0 is the first thing heard
    // during the restart. Only the first two lines are checked, and more may follow them.
    lines.clear();
    app.Restart();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[0], "a quit");
    EXPECT_EQ(lines[1], "app end");
    EXPECT_EQ(Prefs::GetString("written"), "at the end") << "the value reached the file before the restart";
}

}  // namespace
