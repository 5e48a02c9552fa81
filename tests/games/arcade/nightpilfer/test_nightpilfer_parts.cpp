// The column game's parts on a bare engine, where a scene leaves something out.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/NLColumnManager.h"
#include "games/arcade/nightpilfer/NLGameManager.h"
#include "tests/support/TestApp.h"

using namespace engine;

// With no child columns, Columns stays empty and lastColumnPos takes the row's own position, so
// (3, 2, 0) must come back unchanged.
TEST(NightpilferParts, ARowWithoutColumnsPlacesNothingAndUsesItsOwnPosition) {
    testing_support::BareEngine bare;
    SceneObject* go = SceneObject::Create("Row");
    go->transform()->SetPosition(Vector3(3, 2, 0));
    auto* row = go->AddComponent<Nightpilfer::NLColumnManager>();
    bare.Frames(1);
    EXPECT_TRUE(row->Columns.empty());
    EXPECT_EQ(row->lastColumnPos, Vector3(3, 2, 0));
    // Moving an empty row has no result to compare; the test passes here as long as the call
    // returns.
    row->MovingAllColumn();
}

// A count of exactly 1 with four columns present shows that the empty colour list is reported once
// for the row, not once per column.
TEST(NightpilferParts, AnEmptyColourListOrNoSoundManagerIsReportedAndSkipped) {
    testing_support::BareEngine bare;
    LogCapture log;
    SceneObject* go = SceneObject::Create("Row");
    auto* row = go->AddComponent<Nightpilfer::NLColumnManager>();
    for (int i = 0; i < 4; ++i) {
        SceneObject* column = SceneObject::Create("Column", go->transform());
        column->AddComponent<Nightpilfer::NLColumn>();
    }
    bare.Frames(1);
    EXPECT_EQ(row->Columns.size(), 4u);
    EXPECT_EQ(log.Count("Nightpilfer: the column colour list is empty; columns keep their colour"), 1);
    // PlaySound is a free function that has to cope with a scene without a manager, and the report
    // carries the requested key.
    Nightpilfer::PlaySound("Point");
    EXPECT_TRUE(log.Contains("Nightpilfer: no sound manager to play Point"));
}

TEST(NightpilferParts, AGameOverWithoutAdPacingOrUiIsReportedAndSkipped) {
    testing_support::BareEngine bare;
    LogCapture log;
    auto* manager = SceneObject::Create("NLGameManager")->AddComponent<Nightpilfer::NLGameManager>();
    bare.Frames(1);
    // The state must still reach Dead, so the absent ad pacing may not cut the game over short.
    manager->GameOver();
    EXPECT_EQ(manager->GameState, Nightpilfer::GameState::Dead);
    EXPECT_TRUE(log.Contains("Nightpilfer: no AdsGameManager in the scene; the game over asks for no ad"));
}
