// The kit's menu and the range's help: play, window sizes, forgetting level changes, quitting, the
// F1 key list and the welcome line.
#include <filesystem>
#include <fstream>

#include "engine/core/Application.h"
#include "engine/core/Display.h"
#include "engine/core/Scenes.h"
#include "engine/input/Cursor.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;

namespace {

// Runs the whole application on the menu scene or on the range and checks what the player would
// see and what is left on disk. Each menu test builds its own TestApp, lets a few frames pass,
// presses buttons by object name and then reads the active scene, the data folder, the display or
// the log. The help tests do the same on the range, once with a keyboard and once for touch.
testing_support::TestApp::Settings Menu() {
    testing_support::TestApp::Settings settings;
    settings.options.scene = "KitMenu";
    return settings;
}

// Two braces are enough content, since the test looks at whether a file exists and not at what it
// holds. The temporary stream closes at the end of the statement, so the file is on disk before
// the button is pressed.
void Touch(const std::filesystem::path& file) {
    std::ofstream(file) << "{}";
}

TEST(KitMenu, PlayOpensTheRangeWithAFreeCursorBefore) {
    testing_support::TestApp app(Menu());
    app.Frames(2);
    EXPECT_TRUE(Cursor::visible());
    EXPECT_EQ(Cursor::lockState(), CursorLockMode::None);
    ASSERT_TRUE(app.Press("PlayButton"));
    app.Frames(3);
    EXPECT_EQ(Scenes::GetActiveScene().name, "KitRange");
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 23);
}

TEST(KitMenu, ForgettingRemovesEveryLevelsPersistenceAndKeepsTheSaves) {
    testing_support::TestApp app(Menu());
    app.Frames(2);
    const auto& dir = app.dataDir();
    // Two levels with changes, a level named Gone that the sweep has to pass over, and a player
    // save beside the very level that is wiped.
    for (const char* name : {"KitRange_persistenceItems", "KitRange_persistenceLoot",
                             "KitYard_persistenceItems", "Gone_persistenceItems", "KitRange_playerData"})
        Touch(dir / name);
    ASSERT_TRUE(app.Press("ForgetButton"));
    app.Frames(1);
    EXPECT_FALSE(std::filesystem::exists(dir / "KitRange_persistenceItems"));
    EXPECT_FALSE(std::filesystem::exists(dir / "KitRange_persistenceLoot"));
    EXPECT_FALSE(std::filesystem::exists(dir / "KitYard_persistenceItems"));
    // Only the scene table's levels are walked, and saves are no level changes.
    EXPECT_TRUE(std::filesystem::exists(dir / "Gone_persistenceItems"));
    EXPECT_TRUE(std::filesystem::exists(dir / "KitRange_playerData"));
    EXPECT_TRUE(app.log().Contains("Persistence for all levels in build was removed"));
    // Missing files are no failure.
    EXPECT_EQ(app.log().texts(LogLevel::Warning).size(), 0u);
    EXPECT_EQ(app.Find("Message")->GetComponent<Text>()->text, "Every level is back as it was built");
}

TEST(KitMenu, AWindowSizeChosenFromTheListIsAskedForAndQuitStops) {
    testing_support::TestApp app(Menu());
    app.Frames(2);
    auto* dropdown = app.Find("Resolutions")->GetComponent<Dropdown>();
    ASSERT_EQ(dropdown->options.size(), Display::resolutions().size());
    EXPECT_EQ(dropdown->captionText->text, "1280x720");
    // Index 0 is the 640x360 entry, which differs from the 1280x720 shown at the start, so the
    // change can be seen.
    dropdown->SetValue(0);
    app.Frames(1);
    EXPECT_EQ(Display::currentResolution(), (Resolution{640, 360}));
    // A count of one shows that filling the list at the start asked for no size of its own.
    EXPECT_EQ(Display::requests(), 1);
    ASSERT_TRUE(app.Press("QuitButton"));
    EXPECT_TRUE(Application::quitRequested());
}

class RangeHelp : public kit_test::RangeTest {};

TEST_F(RangeHelp, F1HidesAndShowsEveryKeyAndTheWelcomeFades) {
    auto* keys = app.Find("KeysHelp")->GetComponent<Text>();
    // The space after a single letter keeps it from matching inside another entry: "F" alone would
    // already be found in "F1".
    for (const char* key : {"F1", "W A S D", "Mouse", "Left Shift", "Space", "C ", "Q, E", "F ", "Tab",
                            "Left mouse", "Right mouse", "R ", "B, V", "T "})
        EXPECT_NE(keys->text.find(key), std::string::npos) << key;
    EXPECT_EQ(keys->color.a, 1);
    // The list starts at alpha 1, so the first F1 takes it to 0 and the second back to 1. Press
    // and release get a frame each, which makes the second round a new press.
    for (float alpha : {0.0f, 1.0f}) {
        app.Key(KeyCode::F1, true);
        app.Frames(1);
        app.Key(KeyCode::F1, false);
        app.Frames(1);
        EXPECT_EQ(keys->color.a, alpha);
    }
    auto* news = app.Find("Message")->GetComponent<Text>();
    EXPECT_EQ(news->text, "Welcome to the range: F1 hides the keys");
    // The line is already below full alpha while its text is whole; 4.5 seconds later the text
    // itself has been emptied.
    EXPECT_LT(news->color.a, 1);
    app.Seconds(4.5f);
    EXPECT_EQ(news->text, "");
}

TEST(RangeHelpTouch, TheTouchRangeWelcomesWithoutKeys) {
    testing_support::TestApp app(kit_test::Range(true));
    app.Frames(5);
    // On touch the key list does not exist at all, where F1 on the desktop merely makes it
    // transparent.
    EXPECT_EQ(app.Find("KeysHelp"), nullptr);
    EXPECT_EQ(app.Find("Message")->GetComponent<Text>()->text, "Welcome to the range");
}

}  // namespace
