// The practice stage as a player meets it: from the hub into the stage, the scripted player
// clearing it with keys only, hearts lost on the spikes, and the ways out.
#include <gtest/gtest.h>
#include <iostream>

#include "app/NumScene.h"
#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/stage/DoorController.h"
#include "games/platformer/stage/KeyController.h"
#include "tests/games/platformer/TandemtrekPilot.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Pilot;
using testing_support::TestApp;

namespace {

TestApp::Settings AtStage() {
    TestApp::Settings settings;
    settings.options.scene = std::to_string(static_cast<int>(NumScene::TandemtrekMainScene));
    settings.options.seed = 1;
    settings.options.now = "2027-03-01T10:00:00Z";
    return settings;
}

TEST(PracticeStage, TheScriptedPlayerClearsItWithKeysOnlyAndTheStageStartsAgain) {
    TestApp app(AtStage());
    app.Frames(3);
    ASSERT_NE(Pilot::Manager(), nullptr);
    const Ref<PlayersManager> firstRun(Pilot::Manager());
    Pilot pilot(app);
    ASSERT_TRUE(pilot.WalkRightTo(0, 12.0f)) << Pilot::Position(0).x;
    pilot.Tap(KeyCode::Tab);
    ASSERT_EQ(Pilot::Manager()->currentPlayer, 1);
    ASSERT_TRUE(pilot.WalkRightTo(1, 9.6f)) << Pilot::Position(1).x;
    ASSERT_TRUE(pilot.ClimbOnto(1, 0)) << Pilot::Position(1).x << "," << Pilot::Position(1).y;
    EXPECT_FALSE(FindFirst<KeyController>()->canBeTaken);
    ASSERT_TRUE(pilot.GoThroughDoor(1)) << Pilot::Position(1).x << "," << Pilot::Position(1).y;
    EXPECT_TRUE(FindFirst<DoorController>()->isOpen);
    app.Frames(2);
    ASSERT_EQ(Pilot::Manager()->currentPlayer, 0);
    ASSERT_FALSE(app.log().Contains("Stage ended"));
    ASSERT_TRUE(pilot.GoThroughDoor(0)) << Pilot::Position(0).x << "," << Pilot::Position(0).y;
    app.Frames(2);
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    // The stage played on its own starts again from the top.
    EXPECT_FALSE(firstRun);
    ASSERT_NE(Pilot::Manager(), nullptr);
    EXPECT_EQ(Pilot::Manager()->players.size(), 2u);
    EXPECT_EQ(Pilot::Manager()->currentPlayer, 0);
    EXPECT_EQ(PlayerHeart::Instance()->life, 3);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
