// Vitals, death and the way back, timed actions, consumables and the look-at probe on the range.
#include "engine/physics3d/Body3D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kits/shooter/inventory/Item.h"
#include "kits/shooter/player/ActionWait.h"
#include "kits/shooter/player/UseObjects.h"
#include "kits/shooter/range/BoothLamps.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using MossgateFPS::FPSController;
using MossgateFPS::PlayerStats;

namespace {

// These tests set a vital, a timer or a key directly, run a counted number of frames, and read the
// result from the fields and the interface objects. The frame counts matter, because clamping,
// dying and showing the death screen happen on successive frames and not inside the call that does
// the damage. Flags such as isPlayerDead and canMove are static, so they are read through the
// class and not through an instance. Probe, further down, does the same for what the player looks
// at.
class Stats : public kit_test::RangeTest {};

// Follows the hit frame by frame: 10 - 30 leaves -20 at once, the first frame raises it to 0, and
// the second declares the death. Damage after that changes nothing.
TEST_F(Stats, AHitBelowZeroShowsZeroThenKillsOnceAndTheDeadTakeNoDamage) {
    stats->health = 10;
    stats->ApplyDamage(30);
    EXPECT_EQ(stats->health, -20);
    app.Frames(1);
    EXPECT_EQ(stats->health, 0);
    EXPECT_FALSE(PlayerStats::isPlayerDead);
    app.Frames(1);
    EXPECT_TRUE(PlayerStats::isPlayerDead);
    stats->ApplyDamage(5);
    EXPECT_EQ(stats->health, 0);
    EXPECT_FALSE(controller->enabled());
    EXPECT_FALSE(controller->lockCursor);
    SceneObject* holder = SceneObject::Find("Camera Holder");
    ASSERT_NE(holder, nullptr);
    // On death the camera holder leaves the player and gets a body of its own, which is what lets
    // it fall to the ground below.
    EXPECT_EQ(holder->transform()->parent(), nullptr);
    EXPECT_NE(holder->GetComponent<Body3D>(), nullptr);
    app.Frames(1);
    EXPECT_TRUE(stats->UIG->activeSelf());
    // The camera drops to the ground.
    app.Seconds(2);
    EXPECT_LT(holder->transform()->position().y, 0.6f);
}

TEST_F(Stats, TheGodLivesAtZeroAndZeroDamageIsIgnored) {
    stats->isGod = true;
    stats->health = 0;
    app.Frames(3);
    EXPECT_FALSE(PlayerStats::isPlayerDead);
    stats->isGod = false;
    // No frame runs between switching god mode off and this line, so the player is never mortal at
    // zero health.
    stats->health = 50;
    stats->ApplyDamage(0);
    EXPECT_EQ(stats->health, 50);
}

TEST_F(Stats, RespawnRevivesWithTheCameraBackAndRestartWithTReloads) {
    stats->health = 0;
    app.Frames(2);
    ASSERT_TRUE(PlayerStats::isPlayerDead);
    // Takes back what the death did to the camera: the holder returns under the player at its old
    // offset, loses its body, and has its collider off.
    stats->RespawnPlayer();
    app.Frames(2);
    EXPECT_FALSE(PlayerStats::isPlayerDead);
    EXPECT_EQ(stats->health, 100);
    SceneObject* holder = SceneObject::Find("Camera Holder");
    ASSERT_NE(holder, nullptr);
    EXPECT_EQ(holder->transform()->parent(), Player());
    EXPECT_EQ(holder->transform()->localPosition(), Vector3(0, 0.4f, 0));
    EXPECT_EQ(holder->GetComponent<Body3D>(), nullptr);
    EXPECT_FALSE(holder->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(controller->enabled());
    EXPECT_TRUE(controller->lockCursor);

    // A second death is needed, because the respawn above has ended the first one.
    stats->health = 0;
    app.Frames(2);
    ASSERT_TRUE(PlayerStats::isPlayerDead);
    app.Key(KeyCode::T, true);
    app.Frames(1);
    app.Key(KeyCode::T, false);
    app.Frames(3);
    // The restart reloads the scene, so the new component is looked up and the stats pointer from
    // before is no longer used.
    auto* fresh = FindFirst<PlayerStats>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(PlayerStats::isPlayerDead);
    EXPECT_EQ(fresh->health, 100);
    ASSERT_NE(fresh->UIG, nullptr);
    EXPECT_FALSE(fresh->UIG->activeSelf());
}

// The checks fall 3.1, 5.2, 6.2 and 11.2 s after the start. Satiety reaches 0 by the second with
// health still at 100, so the tick that empties a counter costs nothing; later ticks take health
// and leave the counter at 0.
TEST_F(Stats, HungerAndThirstTickThenCostHealth) {
    stats->satiety = 1;
    stats->hydration = 1;
    // Both timers start from now, so the seconds below count from this point and not from the
    // scene's start.
    stats->satietyTimer = Time::time();
    stats->hydrationTimer = Time::time();
    app.Seconds(3.1f);
    EXPECT_EQ(stats->hydration, 0);
    EXPECT_EQ(stats->satiety, 1);
    app.Seconds(2.1f);
    EXPECT_EQ(stats->satiety, 0);
    EXPECT_EQ(stats->health, 100);
    app.Seconds(1.0f);
    EXPECT_EQ(stats->health, 99);
    app.Seconds(5.0f);
    EXPECT_EQ(stats->satiety, 0);
    EXPECT_EQ(stats->health, 97);
}

TEST_F(Stats, RunningDrainsStaminaEvenStandingAndRestingRestoresIt) {
    app.Key(KeyCode::LeftShift, true);
    // One frame lets the key take effect before stamina is set to 100, so the measured second is
    // all running. No movement key is held.
    app.Frames(1);
    stats->stamina = 100;
    app.Seconds(1);
    EXPECT_NEAR(stats->stamina, 95, 0.1f);
    app.Key(KeyCode::LeftShift, false);
    app.Frames(1);
    // Measured after the release has taken effect, so the gain of 2 is that of one full second of
    // rest.
    const float rested = stats->stamina;
    app.Seconds(1);
    EXPECT_NEAR(stats->stamina - rested, 2, 0.05f);
}

TEST_F(Stats, TheDamageFlashFadesAtItsSpeed) {
    stats->damageScreenColor = Color(1, 0, 0, 1);
    stats->ApplyDamage(1);
    // Read before any frame has run: the flash is set by ApplyDamage itself, and the fading begins
    // afterwards.
    EXPECT_GT(stats->damageScreenFX->color.a, 0.95f);
    app.Seconds(0.5f);
    EXPECT_NEAR(stats->damageScreenFX->color.a, 0.3f, 0.03f);
    EXPECT_EQ(stats->health, 99);
}

TEST_F(Stats, TheTimedActionCountsWholeSecondsAndHoldsThePlayer) {
    auto* wait = FindFirst<MossgateFPS::ActionWait>();
    wait->actionText = "Eating";
    wait->actionTimer = 3;
    Time::SetTimeScale(30);  // frames of 0.5 s
    std::vector<std::string> labels;
    for (int i = 0; i < 5; ++i) {
        app.Frames(1);
        labels.push_back(wait->ActionTextUI->text);
        EXPECT_TRUE(wait->ActionPanelUI->activeSelf());
        EXPECT_FALSE(FPSController::canMove);
    }
    // The labels fit 3, 2.5, 2, 1.5 and 1 s left at the five frames, with a half shown as the next
    // whole second.
    EXPECT_EQ(labels,
              (std::vector<std::string>{"Eating :3", "Eating :3", "Eating :2", "Eating :2", "Eating :1"}));
    // Half a second is left after the fifth frame, so two more are enough to close the panel and
    // free the player.
    app.Frames(2);
    EXPECT_FALSE(wait->ActionPanelUI->activeSelf());
    EXPECT_TRUE(FPSController::canMove);
    // The time scale is global, so it is put back to normal speed.
    Time::SetTimeScale(1);
}

TEST_F(Stats, AConsumableReEnabledTwiceStillAddsOncePerUse) {
    SceneObject* medkit = app.Find("Medkit");
    auto* item = medkit->GetComponent<MGInventory::Item>();
    // Switching the item off and on twice gives it the chance to attach its use handler again each
    // time.
    for (int i = 0; i < 2; ++i) {
        medkit->SetActive(false);
        app.Frames(1);
        medkit->SetActive(true);
        app.Frames(1);
    }
    stats->health = 50;
    item->onUseEvent.Invoke();
    // One use adds 40. A handler attached more than once would add it repeatedly and miss 90.
    EXPECT_EQ(stats->health, 90);
    auto* wait = FindFirst<MossgateFPS::ActionWait>();
    EXPECT_EQ(wait->actionText, "Healing");
    EXPECT_FLOAT_EQ(wait->actionTimer, 3);
}

class Probe : public kit_test::RangeTest {};

// Tells two situations apart: looking at an object with another tag clears both flags, while
// looking at nothing leaves them as they were.
TEST_F(Probe, TheLeverTagsSetTheCabAndAMissKeepsThem) {
    auto* booth = FindFirst<MossgateFPS::BoothLamps>();
    struct Case {
        const char* tag;
        bool engine;
        bool direction;
    };
    const Case cases[] = {
        {"StartEngine", true, false}, {"ChangeDirection", false, true}, {"Untagged", false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        SceneObject* lever = InFront(c.tag, 0.8f);
        app.Frames(2);
        EXPECT_EQ(booth->TriggerEngine, c.engine);
        EXPECT_EQ(booth->TriggerDirection, c.direction);
        // Removed before the next case, so that two levers never stand in front of the player
        // together.
        Destroy(lever);
        app.Frames(1);
    }
    SceneObject* lever = InFront("StartEngine", 0.8f);
    app.Frames(2);
    Destroy(lever);
    app.Frames(3);
    // The last case of the loop left both flags false, so this true comes from the lever just
    // destroyed and has outlasted three frames without one.
    EXPECT_TRUE(booth->TriggerEngine);
    EXPECT_FALSE(booth->TriggerDirection);
}

TEST_F(Probe, AnItemUnderTheCrosshairShowsItsTitle) {
    SceneObject* cursor = app.Find("UseCursor");
    // The cursor may not exist yet or may be inactive; either counts as not shown.
    EXPECT_FALSE(cursor && cursor->activeSelf());
    // Beside the table, looking at the medkit.
    Teleport({4, 1.1f, 2.2f});
    // Sets the look angles directly on the controller, so no mouse movement has to be simulated.
    controller->_mouseAbsolute = Vector2(0, -40);
    app.Frames(3);
    // Looked up again, because the first search may have found nothing.
    cursor = SceneObject::Find("UseCursor");
    ASSERT_NE(cursor, nullptr);
    EXPECT_TRUE(cursor->activeSelf());
    EXPECT_EQ(cursor->GetComponentInChildren<Text>(true)->text, "Medkit");
    EXPECT_TRUE(MossgateFPS::UseObjects::useState);
}

}  // namespace
