// The round's flow: the countdown and its end, the intro, pause and resume with the physics step,
// a paused retry, the loading scene's ad and scene choice, and the minimap's turn.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/services/AdService.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "games/train/GameManager.h"
#include "games/train/LoadingScreen.h"
#include "games/train/SpiderController.h"
#include "games/train/Timer.h"
#include "games/train/cameraControllerMiniMap.h"
#include "kits/shooter/player/PlayerStats.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using train_test::ActiveScene;

// Plays the parts of a round on small scenes and checks what the player sees at each turn: clock,
// panels, active scene, minimap and spider label. Each test builds only the objects its component
// refers to, advances the app by frames or seconds, and checks just before and just after the
// moment of change. Scene changes need at least one more frame before ActiveScene is read. Time
// scale, physics step and the stored scene choice are reached through static calls, so tests set
// or check them explicitly.
TEST(TimerTest, TheCountdownReadsMinutesAndSecondsAndEndsTheRound) {
    // A started second counts as a whole one: 59.2 reads as 60 seconds, hence 01:00. Values below
    // zero stay at 00:00 instead of showing a negative time.
    const std::pair<float, const char*> rows[] = {
        {64.5f, "01:05"}, {59.2f, "01:00"}, {0.5f, "00:01"}, {-0.01f, "00:00"}, {-5.0f, "00:00"}};
    for (const auto& [t, text] : rows) EXPECT_EQ(Rumbleton::Timer::Format(t), text) << t;

    testing_support::TestApp app(train_test::Fixture([] {
        auto* timer = SceneObject::Create("Timer")->AddComponent<Rumbleton::Timer>();
        timer->timeText = SceneObject::Create("time")->AddComponent<Text>();
        timer->IUPrincepal = SceneObject::Create("HUD");
        timer->Enemy = SceneObject::Create("Spider");
        timer->UIGameOver = SceneObject::Create("GameOver");
        timer->UIGameOver->SetActive(false);
    }));
    app.Frames(1);
    auto* timer = FindFirst<Rumbleton::Timer>();
    EXPECT_EQ(timer->timeText->text, "00:10");
    // The first frame reads 00:10, so 11 seconds are enough to reach zero. The HUD is still up
    // when 00:00 first shows; the round ends on the next frame.
    ASSERT_TRUE(app.Until([&] { return timer->timeText->text == "00:00"; }, 11.0f));
    EXPECT_TRUE(timer->IUPrincepal->activeSelf());
    app.Frames(1);
    EXPECT_TRUE(timer->UIGameOver->activeSelf());
    EXPECT_FALSE(timer->IUPrincepal->activeSelf());
    EXPECT_FALSE(timer->Enemy->activeSelf());
    EXPECT_EQ(timer->timeRemaining, 0.0f);
}

namespace {

// Starts in the intro: the intro and the game panel are active, while the play objects and the
// pause panel are hidden until the manager shows them.
void BuildFlow() {
    auto* manager = SceneObject::Create("GameManager")->AddComponent<Rumbleton::GameManager>();
    manager->IntroGamePlay = SceneObject::Create("IntroGamePlay");
    manager->GamePlay = SceneObject::Create("GamePlay");
    manager->GamePlay->SetActive(false);
    manager->PausePanel = SceneObject::Create("PausePanel");
    manager->PausePanel->SetActive(false);
    manager->GamePanel = SceneObject::Create("GamePanel");
}

}  // namespace

TEST(GameManagerTest, TheIntroEndsAtTwentySeconds) {
    testing_support::TestApp app(train_test::Fixture(BuildFlow));
    app.Frames(1);
    auto* manager = FindFirst<Rumbleton::GameManager>();
    // With the frame already run this stops just short of 20 seconds, and the next 0.2 s crosses
    // it.
    app.Seconds(19.9f);
    EXPECT_TRUE(manager->IntroGamePlay->activeSelf());
    EXPECT_FALSE(manager->GamePlay->activeSelf());
    app.Seconds(0.2f);
    EXPECT_FALSE(manager->IntroGamePlay->activeSelf());
    EXPECT_TRUE(manager->GamePlay->activeSelf());
}

TEST(GameManagerTest, PauseFreezesTimeWithALongStepAndEveryWayOutRestoresTheStep) {
    testing_support::TestApp app(train_test::Fixture(BuildFlow));
    app.Frames(1);
    auto* manager = FindFirst<Rumbleton::GameManager>();
    manager->PauseBtn();
    EXPECT_TRUE(manager->PausePanel->activeSelf());
    EXPECT_FALSE(manager->GamePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    // The paused step is ten times the 0.02 used in play, so a way out that restored only the time
    // scale would leave physics running in coarse steps.
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.2f);
    EXPECT_TRUE(app.log().Contains("Show Ads"));
    manager->PauseBtn();
    EXPECT_FALSE(manager->PausePanel->activeSelf());
    EXPECT_TRUE(manager->GamePanel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);

    // Pauses again and leaves without resuming, so Respawn itself has to restore both time values
    // before the new round runs.
    manager->PauseBtn();
    manager->Respawn();
    app.Frames(1);
    EXPECT_EQ(ActiveScene(), "GamePlayRumbleton");
    EXPECT_EQ(Time::timeScale(), 1.0f) << "a paused retry does not freeze the new round";
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST(GameManagerTest, ThePausedWayToTheMenuRestoresTimeAndStep) {
    testing_support::TestApp app(train_test::Fixture(BuildFlow));
    app.Frames(1);
    auto* manager = FindFirst<Rumbleton::GameManager>();
    // The menu is the other way out of a pause and needs the same restoring, as no second PauseBtn
    // call undoes it.
    manager->PauseBtn();
    manager->LoadFirstScreen();
    app.Frames(1);
    EXPECT_EQ(ActiveScene(), "MainMenuRumbleton");
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

namespace {

void BuildLoading() {
    SceneObject::Create("Loading")->AddComponent<Rumbleton::LoadingScreen>();
}

}  // namespace

TEST(LoadingScreenTest, AfterThreeSecondsOneAdThenTheChosenSceneOnEitherAnswer) {
    // The three modes cover an ad that is available, one that is not and one that fails to show;
    // the scene must change in all of them. The mode is added to each message to tell which pass
    // failed.
    for (const char* mode : {"fill", "nofill", "noshow"}) {
        testing_support::TestApp app(train_test::Fixture(
            [] {
                // Stored before the loading screen is created, so the choice is there whenever the
                // component reads it.
                Prefs::SetInt("Scene", 22);
                BuildLoading();
            },
            mode));
        AdService::ClearCalls();
        app.Seconds(2.95f);
        EXPECT_EQ(AdService::CountCalls("showRewardedVideo"), 0) << mode;
        EXPECT_EQ(ActiveScene(), "TrainFixture") << mode;
        AdService::ClearCalls();
        ASSERT_TRUE(app.Until([] { return ActiveScene() == "GamePlayRumbleton"; }, 30.0f)) << mode;
        // At most one, not exactly one, because a mode without an ad to offer may never reach the
        // show call. The calls were cleared just before the wait, so only this stretch is counted.
        EXPECT_LE(AdService::CountCalls("showRewardedVideo"), 1) << mode;
    }
}

TEST(LoadingScreenTest, AMissingSceneKeyGoesToIndexZeroAndABadOneToTheMenu) {
    {
        // The block ends this app before the second one starts. With no key stored the choice
        // falls back to 0, which is a valid build index, so the scene there is loaded without
        // going through the menu fallback.
        testing_support::TestApp app(train_test::Fixture(
            [] {
                Prefs::DeleteKey("Scene");
                BuildLoading();
            },
            "nofill"));
        ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 0; }, 6.0f));
    }
    testing_support::TestApp app(train_test::Fixture(
        [] {
            // No scene is registered at 99, so the screen must log the index and open the menu
            // instead of staying put.
            Prefs::SetInt("Scene", 99);
            BuildLoading();
        },
        "nofill"));
    ASSERT_TRUE(app.Until([] { return ActiveScene() == "MainMenuRumbleton"; }, 6.0f));
    EXPECT_TRUE(app.log().Contains("LoadingScreen: no scene at build index 99"));
}

TEST(MiniMapTest, TheCameraLooksDownWithTheFollowPointsYawFromTheThirdFrame) {
    testing_support::TestApp app(train_test::Fixture([] {
        SceneObject* follow = SceneObject::Create("Follow");
        follow->transform()->SetLocalRotation(Quaternion::Euler(0, 30, 0));
        SceneObject* camera = SceneObject::Create("MiniMap");
        // The wanted rotation takes its parts from three places: a fixed pitch of 90, the follow
        // point's yaw of 30 and the camera's own roll of 12.
        camera->transform()->SetLocalRotation(Quaternion::Euler(0, 0, 12));
        camera->AddComponent<Rumbleton::cameraControllerMiniMap>()->FollowPoint = follow->transform();
    }));
    Transform* camera = SceneObject::Find("MiniMap")->transform();
    const Quaternion wanted = Quaternion::Euler(90, 30, 12);
    app.Frames(2);
    EXPECT_GT(Quaternion::Angle(camera->rotation(), wanted), 1.0f);
    app.Frames(1);
    EXPECT_LT(Quaternion::Angle(camera->rotation(), wanted), 0.01f);
    // More frames must not add to the turn. At a pitch of 90 degrees yaw and roll act about the
    // same axis, so angles read back from the camera each frame could drift.
    app.Frames(5);
    EXPECT_LT(Quaternion::Angle(camera->rotation(), wanted), 0.01f);
}

TEST(SpiderTest, TheDistanceLabelReadsWholeMetresAndGrowsWithTheDistanceAStepLate) {
    testing_support::TestApp app(train_test::Fixture([] {
        SceneObject* player = SceneObject::Create("Player");
        player->tag = "Player";
        player->transform()->SetPosition(Vector3(0, 0, 0.5f));
        SceneObject* spider = SceneObject::Create("Spider");
        auto* controller = spider->AddComponent<Rumbleton::SpiderController>();
        controller->CCanvas = SceneObject::Create("CCanvas", spider->transform());
        controller->CurrentDistance = SceneObject::Create("Distance")->AddComponent<Text>();
    }));
    app.Frames(2);
    auto* spider = FindFirst<Rumbleton::SpiderController>();
    // Half a metre is cut to 0, not rounded up, and the canvas keeps its starting scale.
    EXPECT_EQ(spider->CurrentDistance->text, "0M");
    EXPECT_FLOAT_EQ(spider->CCanvas->transform()->localScale().x, 0.004081974f) << "kept under 1 m";

    SceneObject::FindWithTag("Player")->transform()->SetPosition(Vector3(0, 0, 10));
    app.Frames(2);
    EXPECT_EQ(spider->CurrentDistance->text, "10M");
    // At 10 m the scale is 0.3 times the starting 0.004081974. The tolerance is tiny because the
    // values are: one of 0.01 would accept a scale of zero.
    EXPECT_NEAR(spider->ValeurX, 0.0012245922f, 1e-9f);
    EXPECT_NEAR(spider->CCanvas->transform()->localScale().y, 0.0012245922f, 1e-9f);

    // Destroyed at once, so that the tag lookup finds nobody in the very next frame; the last
    // label must stay.
    World::DestroyImmediate(SceneObject::FindWithTag("Player"));
    app.Frames(2);
    EXPECT_EQ(spider->CurrentDistance->text, "10M") << "no player: nothing changes";
}

TEST(SpiderTest, EachEntryOfThePlayerBitesThirtyAndAColliderWithoutStatsIsSkipped) {
    testing_support::TestApp app(train_test::Fixture([] {
        SceneObject* player = SceneObject::Create("Player");
        player->tag = "Player";
        player->AddComponent<BoxCollider>(Vector3::one);
        player->AddComponent<MossgateFPS::PlayerStats>()->useConsumeSystem = false;
        // The decoy has the player's tag and a collider but no PlayerStats, so it passes a tag
        // check and reaches the point where the stats are missing.
        SceneObject* decoy = SceneObject::Create("Decoy");
        decoy->tag = "Player";
        decoy->AddComponent<BoxCollider>(Vector3::one);
        SceneObject::Create("Spider")->AddComponent<Rumbleton::SpiderController>();
    }));
    app.Frames(2);
    auto* spider = FindFirst<Rumbleton::SpiderController>();
    auto* stats = FindFirst<MossgateFPS::PlayerStats>();
    Collider* player = stats->GetComponent<Collider>();
    spider->OnOverlapBegin(player);
    spider->OnOverlapEnd(player);
    spider->OnOverlapBegin(player);
    // Two entries with an exit between them take 2 x 30, which leaves 40 of 100; the exit itself
    // costs nothing.
    EXPECT_EQ(stats->health, 40);
    spider->OnOverlapBegin(SceneObject::Find("Decoy")->GetComponent<Collider>());
    EXPECT_TRUE(app.log().Contains("SpiderController: the bitten collider has no PlayerStats; no bite"));
}
