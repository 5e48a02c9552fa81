// A soldier's senses on the range: hearing a walking player, the detection timer in plain view, the
// choice of the nearest target, the cover search, and friends that never take the player for an enemy.
#include "engine/ui/Image.h"
#include "kits/shooter/ai/Cover.h"
#include "kits/shooter/ai/VisionUI.h"
#include "tests/kits/shooter/FightTest.h"

using namespace engine;
using MossgateFPS::Cover;
using MossgateFPS::CoverList;
using MossgateFPS::FPSController;
using MossgateFPS::NPC;
using MossgateFPS::NPCVision;

namespace {

// Places the player and a soldier at measured distances, lets game time run and reads what the
// soldier's NPCVision has noticed and whom it would pick. Hearing sets playerDetected at once,
// while sight fills detectionTimer, which a later scan turns into a detection. The cover search
// and the shot alert go through CoverList, the first on covers built here and the second on the
// range's own soldiers. Most distances follow from the z values, as the figures often share the
// same x.
class Vision : public kit_test::FightTest {
  public:
    // With the friends gone, the soldier a test places is not drawn into a fight. God mode lets
    // the player stand in view for seconds without dying; the friend test switches it off again so
    // that a hit would show.
    Vision() {
        SendFriendsAway();
        stats->isGod = true;
    }
    // A soldier that only watches, at (-8, -20) facing north.
    NPC* Watcher() { return Enemy("Watcher", {-8, 0, -20}, 0, true); }
};

// The player at z -28 and the soldier at z -20 give the eight metres. Against the walking case,
// the second changes the stance and the third the movement, so each refusal has a single cause.
TEST_F(Vision, AWalkingStandingPlayerIsHeardAtEightMetresButNotCrouchedOrStill) {
    struct Case {
        const char* what;
        bool walk;
        bool crouch;
        bool heard;
    };
    const Case cases[] = {
        {"walking", true, false, true}, {"crouched", true, true, false}, {"still", false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Behind the soldier, out of its view: only hearing counts.
        PlaceAt(-8, -28, 180);
        NPC* npc = Watcher();
        NPCVision* vision = npc->vision.get();
        ASSERT_NE(vision, nullptr);
        Crouch(c.crouch);
        // Cleared just before the walk, so that nothing noticed while the soldier was built or the
        // stance changed counts for this case.
        vision->playerDetected = false;
        // The player faces south at yaw 180, so W takes him away from the soldier and not into its
        // view.
        if (c.walk) app.Key(KeyCode::W, true);
        app.Frames(2);
        app.Key(KeyCode::W, false);
        EXPECT_EQ(vision->playerDetected, c.heard);
        EXPECT_FALSE(vision->seePlayer);
        // Stance and soldier are both undone, so the next case starts with a standing player and
        // one new soldier that has noticed nothing.
        Crouch(false);
        Destroy(npc->sceneObject());
        app.Frames(1);
    }
}

TEST_F(Vision, TheTimerRisesFourASecondAtTenMetresAndDetectsAtTheNextScan) {
    PlaceAt(-8, -10, 180);
    NPC* npc = Watcher();
    NPCVision* vision = npc->vision.get();
    ASSERT_TRUE(app.Until([&] { return vision->seePlayer; }, 1));
    // The clock starts at the first sight and not at the soldier's creation. From there the timer
    // needs 3 / 4 = 0.75 s to pass 3.
    const float start = Time::time();
    ASSERT_TRUE(app.Until([&] { return vision->detectionTimer > 3; }, 2));
    EXPECT_NEAR(Time::time() - start, 0.75f, 0.05f);
    // Passing 3 does not detect by itself: the flag is still down on this frame, because a scan
    // has to read the timer first.
    EXPECT_FALSE(vision->playerDetected);
    EXPECT_GT(MossgateFPS::VisionUI::visionAmount, 2.9f);
    // The next scan finds the timer above 3.
    app.Seconds(0.12f);
    EXPECT_TRUE(vision->playerDetected);
    // The timer stops rising near timeToDetect; the 0.1 leaves room for the last frame's step.
    EXPECT_LE(vision->detectionTimer, vision->timeToDetect + 0.1f);
    EXPECT_NE(vision->SelectBestTarget(true), nullptr);
}

TEST_F(Vision, CrouchedTheRiseTakesTwiceAsLongAndUnseenItFallsTwoASecond) {
    PlaceAt(-8, -10, 180);
    Crouch(true);
    ASSERT_TRUE(FPSController::crouch);
    NPC* npc = Watcher();
    NPCVision* vision = npc->vision.get();
    ASSERT_TRUE(app.Until([&] { return vision->seePlayer; }, 1));
    const float start = Time::time();
    ASSERT_TRUE(app.Until([&] { return vision->detectionTimer > 3; }, 3));
    // Crouching halves the rise to 2 a second, so the same 3 takes 3 / 2 = 1.5 s.
    EXPECT_NEAR(Time::time() - start, 1.5f, 0.06f);
    Crouch(false);

    // Out of sight before the next scan: the timer ebbs at 2 a second.
    vision->playerDetected = false;
    PlaceAt(-8, -28, 0);
    // These 0.2 s give a scan time to notice that the player is gone. Measured from the move
    // itself, the fall would be mixed with frames in which he still counts as seen.
    app.Seconds(0.2f);
    const float before = vision->detectionTimer;
    app.Seconds(0.5f);
    EXPECT_FALSE(vision->seePlayer);
    // Half a second at 2 a second takes off 1.0.
    EXPECT_NEAR(before - vision->detectionTimer, 1.0f, 0.05f);
}

// The player stands behind the soldier, which leaves the two markers as the candidates.
TEST_F(Vision, TheNearestVisibleTargetUnderAHundredMetresIsChosen) {
    PlaceAt(-8, -28, 180);
    NPC* npc = Watcher();
    NPCVision* vision = npc->vision.get();
    auto marker = [](const char* name, Vector3 at) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(at);
        return object->AddComponent<SphereCollider>(0.3f);
    };
    Collider* near = marker("Near", vision->transform()->position() + Vector3(0, 0, 40));
    Collider* far = marker("Far", vision->transform()->position() + Vector3(0, 0, 120));
    // The far marker comes first, so taking the first entry would fail. The choice is asked for
    // with no frame in between, before a scan could fill the list anew.
    vision->visibleTargets = {far, near};
    EXPECT_EQ(vision->SelectBestTarget(true), near);
    vision->visibleTargets = {far};
    // At 120 m the marker is refused even as the sole candidate, so the limit is a rule of its own
    // and not a result of comparing distances.
    EXPECT_EQ(vision->SelectBestTarget(true), nullptr);
}

TEST_F(Vision, ACoverNearTheEnemyInItsSightOrTakenIsNotChosen) {
    // A wall between the enemy and two covers; a third in the open.
    const Vector3 enemy(-10, 1, -12);
    SceneObject* wall = SceneObject::Create("Test Wall");
    wall->transform()->SetPosition({-10, 1.5f, -18});
    wall->AddComponent<BoxCollider>(Vector3(8, 3, 0.5f));
    auto cover = [](const char* name, Vector3 at) {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(at);
        // As a trigger the collider marks the place without standing in anybody's way.
        object->AddComponent<SphereCollider>(0.3f)->SetIsTrigger(true);
        return object->AddComponent<Cover>();
    };
    // The wall reaches from x -14 to -6 at z -18. The hidden cover at z -19 has it between itself
    // and the enemy at z -12, the open one at x -16 lies past its end, and the close one at z -16
    // is on the enemy's side.
    Cover* hidden = cover("Hidden", {-9, 0.05f, -19});
    Cover* open = cover("Open", {-16, 0.05f, -14});
    Cover* close = cover("Close", {-10, 0.05f, -16});
    auto* list = SceneObject::Create("Test Covers")->AddComponent<CoverList>();
    app.Frames(1);
    // Filled by hand after the frame, so the search sees these three and not the range's own
    // covers. The good one stands last, so list order cannot pick it.
    list->covers = {open, close, hidden};
    const Vector3 me(-12, 0, -22);
    EXPECT_EQ(list->FindClosestCover(me, enemy), hidden);
    // From the searcher the hidden cover is about 4.2 m away, the close one 6.3 and the open one
    // 8.9, so the first answer could have been mere nearness. With the hidden one taken, the other
    // two have to be turned down by the rules.
    hidden->occupied = true;
    // The open one is seen, the close one (4 m away) too near: none.
    EXPECT_EQ(list->FindClosestCover(me, enemy), nullptr);
    list->covers.clear();
    EXPECT_EQ(list->FindClosestCover(me, enemy), nullptr);
}

TEST_F(Vision, AFriendBesideTheWalkingPlayerNeverTargetsHim) {
    PlaceAt(-8, -12, 0);
    MossgateFPS::SoldierSpawn spawn;
    spawn.name = "Buddy";
    spawn.position = {-6, 0, -14};
    spawn.fraction = 0;
    spawn.targetFraction = 1;
    spawn.playerIsFriendly = true;
    spawn.behavior = NPC::DefaultBehavior::FollowToTarget;
    spawn.follow = Player();
    NPC* buddy = MossgateFPS::BuildSoldier(spawn);
    // God mode goes off so that a shot at the player would show in the health read at the end.
    stats->isGod = false;
    app.Key(KeyCode::W, true);
    // Checked on every frame for 120 frames, since a short detection that was dropped again would
    // not show at the end.
    for (int i = 0; i < 120; ++i) {
        app.Frames(1);
        ASSERT_FALSE(buddy->vision->playerDetected);
        ASSERT_EQ(buddy->vision->SelectBestTarget(true), nullptr);
    }
    app.Key(KeyCode::W, false);
    EXPECT_EQ(buddy->curretTarget.get(), nullptr);
    EXPECT_EQ(stats->health, 100);
}

TEST_F(Vision, WithoutAPlayerHearingAndTheTimerAreSkipped) {
    PlaceAt(-8, -12, 180);
    NPC* npc = Watcher();
    NPCVision* vision = npc->vision.get();
    Destroy(SceneObject::Find("Player"));
    app.Frames(1);
    // Sight and timer are set by hand to a state that would otherwise move: at 4 a second, half a
    // second would add 2. A timer still at 1 shows that the step was skipped.
    vision->seePlayer = true;
    vision->detectionTimer = 1;
    app.Seconds(0.5f);
    EXPECT_EQ(vision->detectionTimer, 1);
    EXPECT_FALSE(vision->playerDetected);
}

}  // namespace

namespace {

// Works with the range's own soldiers and eye, without god mode; the friends are sent away by the
// test that needs it.
class Alerts : public kit_test::FightTest {};

TEST_F(Alerts, TheEyeShowsTheStrongestDetectionAndFades) {
    auto* ui = FindFirst<MossgateFPS::VisionUI>();
    ASSERT_NE(ui, nullptr);
    MossgateFPS::VisionUI::visionAmount = 3;
    app.Frames(1);
    // An amount of 3 fills the eye. One frame later the fade has begun, which is why alpha and
    // fill are near 0.99 and not 1.
    EXPECT_NEAR(ui->eye->color.a, 0.99f, 0.01f);
    EXPECT_NEAR(ui->image->fillAmount, 0.99f, 0.01f);
    app.Seconds(3.1f);
    EXPECT_LE(ui->image->fillAmount, 0.0f);
}

TEST_F(Alerts, AShotAlertReachesTheSoldiersWithinItsDistance) {
    SendFriendsAway();
    PlaceAt(10, 35);
    const Vector3 shot = Soldier("Enemy 1")->transform()->position() + Vector3(0, 0, 5);
    const float toSecond = Vector3::Distance(Soldier("Enemy 2")->transform()->position(), shot);
    // Guards the setup: if the second soldier were moved to within 8 m, the test could no longer
    // tell the two apart.
    ASSERT_GT(toSecond, 8);
    FindFirst<CoverList>()->NotifyNPCAboutShot(shot, 8);
    EXPECT_TRUE(Soldier("Enemy 1")->vision->playerDetected);
    // The alert also gives the soldier someone to look for, the player, known here by the camera's
    // collider.
    EXPECT_TRUE(Soldier("Enemy 1")->vision->HasPotentialTarget(CameraCollider()));
    EXPECT_FALSE(Soldier("Enemy 2")->vision->playerDetected);
    EXPECT_TRUE(app.log().Contains("Notify npc call: Distance is: 5, and detection distance is: 8"));
}

}  // namespace
