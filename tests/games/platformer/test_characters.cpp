// Characters taking turns: spawning, swapping, handing over at the door, the end of the stage,
// movement rules with their sounds and skeletal states, traps and checkpoints, the camera and the
// shield.
#include <gtest/gtest.h>

#include "engine/anim/Skeleton.h"
#include "engine/render/Camera.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerCameraController.h"
#include "games/platformer/characters/PlayerChosenArrowController.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/characters/PlayerRendererController.h"
#include "games/platformer/characters/PlayerShieldController.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/characters/TTPlayerAnimation.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/sound/AudioManager.h"
#include "games/platformer/stage/Trap.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Character;
using tandemtrek_test::Manager;
using testing_support::TestApp;

namespace {

// Sounds the characters use, but no "Clear": each call for it logs a line the tests can count.
void Sounds() {
    auto* audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    for (const char* name : {"Walk", "Jump", "Die", "CheckPoint"}) {
        // The walk clip is 0.2 seconds long, so it has to loop for IsPlaying("Walk") to stay true
        // through a longer run. The other three play once and fall silent.
        const bool loop = std::string(name) == "Walk";
        audio->sounds.push_back(Sound{
            name, AudioClip::Synth(name, SynthTone{Waveform::Sine, 440, 440, 0.5f, 0.2f}), 1.0f, loop, {}});
    }
}

// This function hides the engine's type of the same name inside this namespace, which is why the
// code below and in the camera tests must write engine::Camera in full.
void Camera() {
    SceneObject* object = SceneObject::Create("Main Camera");
    object->tag = "MainCamera";
    // Right of and above where the followed character keeps it.
    object->transform()->SetPosition(Vector3(10, 6, -10));
    object->AddComponent<engine::Camera>()->orthographicSize = 5.0f;
}

// A long floor with its top at y 2, the keys, the sounds, a camera and `count` characters at (2, 3).
std::function<void()> Ground(int count, float spacingX = 1.5f, float spacingY = 0.0f,
                             std::function<void()> extra = {}) {
    // The setup runs after Ground has returned, so the lambda captures count, the spacings and
    // extra by value. Capturing by reference would leave it reading dead parameters.
    return [=] {
        Camera();
        tandemtrek_test::Keys();
        Sounds();
        tandemtrek_test::Prefabs();
        tandemtrek_test::Block("Floor", Vector2(-40, 1), Vector2(60, 2));
        // The extra objects are built before the characters, so traps, flags or a StageManager are
        // already in the scene when the characters appear.
        if (extra) extra();
        tandemtrek_test::Characters(count, Vector3(2, 3, 0), spacingX, spacingY);
    };
}

Vector2 Velocity(int index) {
    return Character(index)->ThisRigidbody->velocity();
}

// The skeleton is looked up among the character's children on each call, so the result is the
// animation being played at that moment.
std::string Animation(int index) {
    return Character(index)->GetComponentInChildren<Skeleton>()->AnimationName();
}

bool Controlled(int index) {
    return Character(index)->Controller->IsControlling();
}

// Waits for character 0 to drop from y 3 onto the floor at y 2, then runs three more frames so the
// states that follow a landing are in place. The null check covers frames before the characters
// exist. A failed ASSERT_TRUE leaves only this helper, and the calling test carries on.
void Settle(TestApp& app) {
    ASSERT_TRUE(
        app.Until([] { return Character(0) != nullptr && Character(0)->Controller->IsGrounded(); }, 2));
    app.Frames(3);
}

TEST(Characters, SpawnInARowWithTheirNamesColoursAndDrawingOrder) {
    TestApp app(tandemtrek_test::Fixture(Ground(3, 1.5f, 0.5f)));
    app.Frames(2);
    ASSERT_EQ(Manager()->players.size(), 3u);
    // Each spawn is the start point plus index times spacing. For character 2 that gives x 2 + 2 *
    // 1.5 = 5 and y 3 + 2 * 0.5 = 4.
    const Vector3 spawns[] = {{2, 3, 0}, {3.5f, 3.5f, 0}, {5, 4, 0}};
    const Color colours[] = {Color(0.93f, 0.30f, 0.30f, 1), Color(0.27f, 0.52f, 0.95f, 1),
                             Color(0.98f, 0.80f, 0.22f, 1)};
    for (int i = 0; i < 3; ++i) {
        Player* player = Character(i);
        EXPECT_EQ(player->sceneObject()->name, "Player " + std::to_string(i));
        EXPECT_EQ(player->transform()->parent(), Manager()->transform());
        // The recorded respawn point is compared, not the current position, because gravity may
        // already have moved the character by the second frame.
        EXPECT_EQ(player->Controller->respawnPoint, spawns[i]) << "the first-frame position";
        EXPECT_EQ(player->ThisRenderer->sortingOrder, 11 + i);
        EXPECT_EQ(player->ThisRenderer->color, colours[i]);
        EXPECT_EQ(player->ArrowController->arrow->activeSelf(), i == 0);
        EXPECT_EQ(Controlled(i), i == 0);
    }
}

// With character 1 gone, the first press must go from 0 to 2, and the second must wrap from 2 back
// to 0.
TEST(Characters, SwapSkipsACharacterThatPassedAndWraps) {
    TestApp app(tandemtrek_test::Fixture(Ground(3)));
    Settle(app);
    Character(1)->InteractController->PassThroughDoor();
    EXPECT_FALSE(Character(1)->sceneObject()->activeSelf());
    // The key stays down for three frames. If the swap reacted to the held state instead of the
    // press, control would move on past character 2.
    app.Key(KeyCode::Tab, true);
    app.Frames(3);
    EXPECT_EQ(Manager()->currentPlayer, 2) << "one swap per press, however long it is held";
    app.Key(KeyCode::Tab, false);
    app.Frames(2);
    EXPECT_TRUE(Controlled(2));
    EXPECT_FALSE(Controlled(0));
    EXPECT_FALSE(Character(0)->ArrowController->arrow->activeSelf());
    // Tab was released above, so this counts as a new press and causes a second swap.
    app.Key(KeyCode::Tab, true);
    app.Frames(1);
    app.Key(KeyCode::Tab, false);
    app.Frames(1);
    EXPECT_EQ(Manager()->currentPlayer, 0);
}

// The right arrow stays down for the whole test. The swap alone must therefore take the speed from
// character 0 and give the same input to character 1.
TEST(Characters, AStoppedCharacterLosesItsSpeedButStillFalls) {
    TestApp app(tandemtrek_test::Fixture(Ground(2, 3.0f)));
    Settle(app);
    app.Key(KeyCode::RightArrow, true);
    app.Frames(10);
    EXPECT_EQ(Velocity(0).x, 5.0f);
    app.Key(KeyCode::Tab, true);
    app.Frames(1);
    EXPECT_EQ(Velocity(0).x, 0.0f) << "control off stops it at once";
    EXPECT_FALSE(Character(0)->ThisAnimator->GetBool("isRunning"));
    app.Key(KeyCode::Tab, false);
    app.Frames(4);
    EXPECT_EQ(Velocity(0).x, 0.0f);
    EXPECT_EQ(Velocity(1).x, 5.0f) << "the arrow keys now move the other one";

    // The floor reaches left to x -40 with its top at y 2, so from y 6 the character has room to
    // fall. It is no longer controlled, which shows that gravity does not depend on control.
    Character(0)->transform()->SetPosition(Vector3(-10, 6, 0));
    app.Frames(20);
    EXPECT_LT(Character(0)->transform()->position().y, 6.0f);
}

// PassThroughDoor itself leaves currentPlayer alone. The manager notices the pass at its next
// frame step and hands control to the next character that is still there.
TEST(Characters, ControlPassesOnAtTheFrameStepAfterAPass) {
    TestApp app(tandemtrek_test::Fixture(Ground(2)));
    Settle(app);
    Character(0)->InteractController->PassThroughDoor();
    EXPECT_EQ(Manager()->currentPlayer, 0);
    app.Frames(1);
    EXPECT_EQ(Manager()->currentPlayer, 1);
    EXPECT_TRUE(Controlled(1));
    EXPECT_FALSE(Manager()->isEnded);
}

TEST(Characters, TheLastPassPlaysClearOnceAndEndsTheStageOnce) {
    TestApp app(tandemtrek_test::Fixture(Ground(2, 1.5f, 0.0f, [] {
        SceneObject::Create("Stage")->tag = "Stage";
        SceneObject::Create("StageManager")->AddComponent<StageManager>();
    })));
    Settle(app);
    // Character 1 goes first and gets a frame of its own, which leaves character 0 as the last one
    // in the stage.
    Character(1)->InteractController->PassThroughDoor();
    app.Frames(1);
    // The last character passes in the frame a swap is pressed.
    const Ref<PlayersManager> first(Manager());
    Character(0)->InteractController->PassThroughDoor();
    // The pass and the swap reach the manager in the same frame, and both concern a stage with
    // nobody left. The counts below must still be one each, so the end may not be handled once for
    // the pass and again for the swap.
    app.Key(KeyCode::Tab, true);
    app.Frames(1);
    EXPECT_TRUE(!first || first->isEnded);
    app.Key(KeyCode::Tab, false);
    app.Frames(4);
    EXPECT_EQ(app.log().Count("Sound: Clear could not be found"), 1);
    EXPECT_EQ(app.log().Count("Stage ended: Passed"), 1);
    // The stage placed in the scene starts again.
    ASSERT_NE(Manager(), nullptr);
    EXPECT_FALSE(Manager()->isEnded);
}

// The stage still counts as ended when nobody is there to receive the result. Three frames run
// after the pass, so a count of one also shows that the message is not repeated each frame.
TEST(Characters, WithoutAStageManagerTheEndIsReportedAndGoesNowhere) {
    TestApp app(tandemtrek_test::Fixture(Ground(1)));
    Settle(app);
    Character(0)->InteractController->PassThroughDoor();
    app.Frames(3);
    EXPECT_TRUE(Manager()->isEnded);
    EXPECT_EQ(
        app.log().Count("PlayersManager: no StageManager in the scene; the stage end (Passed) goes nowhere"),
        1);
}

TEST(Characters, RunJumpAndLandWithTheirSoundsAndSkeletalStates) {
    TestApp app(tandemtrek_test::Fixture(Ground(1)));
    Settle(app);
    EXPECT_EQ(Animation(0), "idle");
    app.Key(KeyCode::RightArrow, true);
    app.Frames(6);
    EXPECT_EQ(Velocity(0).x, 5.0f);
    EXPECT_EQ(Animation(0), "run");
    EXPECT_TRUE(FindFirst<AudioManager>()->IsPlaying("Walk"));
    EXPECT_TRUE(Character(0)->ThisAnimator->GetBool("isRunning"));

    app.Key(KeyCode::Space, true);
    // An upward speed above 11 marks the take-off. The check must follow at once, because the
    // horizontal speed is zero only briefly and air control restores it within the next three
    // frames.
    ASSERT_TRUE(app.Until([] { return Velocity(0).y > 11.0f; }, 1));
    EXPECT_EQ(Velocity(0).x, 0.0f) << "take-off drops the run";
    EXPECT_EQ(Animation(0), "jump");
    EXPECT_TRUE(FindFirst<AudioManager>()->IsPlaying("Jump"));
    // Space is let go before the landing. A jump key that is still held would start another jump
    // and the character would never come to rest for the idle checks.
    app.Key(KeyCode::Space, false);
    app.Frames(3);
    EXPECT_EQ(Velocity(0).x, 5.0f) << "air control";
    EXPECT_FALSE(FindFirst<AudioManager>()->IsPlaying("Walk"));

    ASSERT_TRUE(app.Until([] { return Character(0)->Controller->IsGrounded(); }, 2));
    // Without input the run ends, so speed, animation and walk sound must all return to their
    // resting state.
    app.Key(KeyCode::RightArrow, false);
    app.Frames(3);
    EXPECT_EQ(Velocity(0).x, 0.0f);
    EXPECT_EQ(Animation(0), "idle");
    EXPECT_FALSE(FindFirst<AudioManager>()->IsPlaying("Walk"));
}

TEST(Characters, WithoutAirControlAJumpRisesStraightUp) {
    TestApp app(tandemtrek_test::Fixture(Ground(1)));
    Settle(app);
    Character(0)->Controller->canAirControl = false;
    app.Key(KeyCode::RightArrow, true);
    // A run-up gives the character a horizontal speed of its own, so a jump that kept it would
    // drift sideways and fail the test.
    app.Frames(6);
    app.Key(KeyCode::Space, true);
    ASSERT_TRUE(app.Until([] { return Velocity(0).y > 11.0f; }, 1));
    // The position is taken once the jump is under way, with the right arrow still held. Any later
    // change in x could only come from movement in the air.
    const float takeOff = Character(0)->transform()->position().x;
    app.Key(KeyCode::Space, false);
    app.Frames(15);
    // Confirms that the fifteen frames were all too few to land. On the ground the held arrow
    // would move the character again and the comparison below would mean nothing.
    EXPECT_FALSE(Character(0)->Controller->IsGrounded());
    EXPECT_NEAR(Character(0)->transform()->position().x, takeOff, 1e-3f);
}

TEST(Characters, AHeldJumpJumpsAgainOnLanding) {
    TestApp app(tandemtrek_test::Fixture(Ground(1)));
    Settle(app);
    app.Key(KeyCode::Space, true);
    int takeOffs = 0;
    bool rising = false;
    for (int frame = 0; frame < 150; ++frame) {
        app.Frames(1);
        const bool now = Velocity(0).y > 11.0f;
        // Counts the change from slow to fast, not each fast frame. Readings of 0, 12, 11.5, 5, 0,
        // 12 would give two take-offs, because 12 and 11.5 belong to the same jump.
        if (now && !rising) ++takeOffs;
        rising = now;
    }
    EXPECT_GE(takeOffs, 2);
}

TEST(Characters, ATrapSendsBackToTheStartThenToTheLastCheckpoint) {
    // The character starts at x 2 between the two traps. Going left it meets TrapLeft with no
    // checkpoint touched, and going right it crosses the flag at x 5 before it reaches TrapRight
    // at x 8.
    TestApp app(tandemtrek_test::Fixture(Ground(1, 1.5f, 0.0f, [] {
        SceneObject::Create("PlayerHeart")->AddComponent<PlayerHeart>();
        tandemtrek_test::Block("TrapLeft", Vector2(-1.5f, 2), Vector2(-1, 3), true)->AddComponent<Trap>();
        tandemtrek_test::Block("Flag", Vector2(5, 2), Vector2(5.5f, 4), true)->tag = "CheckPoint";
        tandemtrek_test::Block("TrapRight", Vector2(8, 2), Vector2(8.5f, 3), true)->AddComponent<Trap>();
    })));
    Settle(app);
    app.Key(KeyCode::LeftArrow, true);
    ASSERT_TRUE(app.Until([] { return PlayerHeart::Instance()->life == 2; }, 3));
    // The key is released before the next frame so that running does not carry the character away
    // from the respawn point, which is compared exactly.
    app.Key(KeyCode::LeftArrow, false);
    app.Frames(1);
    EXPECT_EQ(Character(0)->transform()->position().x, 2.0f) << "back to where it stood on the first frame";
    app.Key(KeyCode::RightArrow, true);
    ASSERT_TRUE(app.Until([] { return PlayerHeart::Instance()->life == 1; }, 4));
    app.Key(KeyCode::RightArrow, false);
    app.Frames(1);
    const float x = Character(0)->transform()->position().x;
    // The flag begins at x 5, but a character touches it with its front edge while its centre is
    // still to the left. The lower bound of 4 allows for that.
    EXPECT_GT(x, 4.0f);
    EXPECT_LT(x, 5.5f) << "back at the flag";
    EXPECT_EQ(Character(0)->Controller->respawnPoint.x, x);
    EXPECT_TRUE(app.log().Contains("Sound: CheckPoint could not be found") == false);
}

TEST(Characters, TheCameraFollowsButNeverShowsPastItsLeftAndBottomLimits) {
    TestApp app(tandemtrek_test::Fixture(Ground(1)));
    Settle(app);
    PlayerCameraController* follow = Character(0)->CameraController.get();
    // The camera position is the centre of the view, so subtracting half the screen size gives the
    // left and bottom edges. With a half height of 5, a camera at y 6 shows down to y 1.
    const Vector2 half = Tandemtrek::Helper::GetHalfScreenSizeInUnit();
    app.Key(KeyCode::LeftArrow, true);
    float leftmost = 1e9f;
    float lowest = 1e9f;
    for (int frame = 0; frame < 150; ++frame) {
        app.Frames(1);
        const Vector3 view = engine::Camera::main()->transform()->position();
        leftmost = std::min(leftmost, view.x - half.x);
        lowest = std::min(lowest, view.y - half.y);
        EXPECT_EQ(view.z, -10.0f);
    }
    // Shows that the character really ran far to the left. Had it stayed near the start, the
    // limits would never have been put to the test.
    EXPECT_LT(Character(0)->transform()->position().x, -5.0f);
    EXPECT_GE(leftmost, follow->XLeftLimit - 1e-3f);
    EXPECT_GE(lowest, follow->YBottomLimit - 1e-3f);
    // The camera starts at x 10, so one that never moved would also respect the limit. This check
    // makes sure it followed until the limit stopped it.
    EXPECT_NEAR(leftmost, follow->XLeftLimit, 0.05f) << "it does reach the edge";
}

TEST(Characters, AFixedCameraStageLeavesTheCameraAtTheOrigin) {
    TestApp app(tandemtrek_test::Fixture([] {
        // Ground returns a function, and the second pair of brackets runs it at once. The manager
        // therefore exists on the next line and its flag is set before the first frame.
        Ground(1)();
        SceneObject::Find("PlayersManager")->GetComponent<PlayersManager>()->disablePlayerCameraControl =
            true;
    }));
    Settle(app);
    app.Key(KeyCode::RightArrow, true);
    app.Frames(30);
    // The camera was placed at (10, 6, -10), so this position shows that it was moved to the
    // origin and then ignored thirty frames of running.
    EXPECT_EQ(engine::Camera::main()->transform()->position(), Vector3(0, 0, -10));
    EXPECT_FALSE(Character(0)->CameraController->IsEnable);
}

TEST(Characters, TheShieldTurnsToItsDirection) {
    TestApp app(tandemtrek_test::Fixture(Ground(1)));
    app.Frames(2);
    PlayerShieldController* shield = Character(0)->ShieldController.get();
    EXPECT_FALSE(shield->shieldRig->sceneObject()->activeSelf()) << "no direction given: None";
    EXPECT_NE(shield->shieldRig->parent(), Character(0)->transform()) << "kept beside the character";
    struct Case {
        Direction direction;
        float angle;
    };
    const Case cases[] = {{Direction::Down, 180}, {Direction::Left, 90}, {Direction::Right, -90},
                          {Direction::Up, 0},     {Direction::All, 0},   {Direction::Horizontal, 0}};
    for (const Case& c : cases) {
        shield->SetDirection(c.direction);
        EXPECT_TRUE(shield->shieldRig->sceneObject()->activeSelf());
        const float z = shield->shieldRig->eulerAngles().z;
        // An angle of -90 may be read back as 270, so the two are compared as full turns: 270 + 90
        // + 720 = 1080, which leaves 0 after division by 360. Adding 720 keeps the value positive,
        // since fmod takes the sign of its first argument.
        EXPECT_NEAR(std::fmod(z - c.angle + 720.0f, 360.0f), 0.0f, 1e-3f) << static_cast<int>(c.direction);
    }
    shield->SetDirection(Direction::None);
    EXPECT_FALSE(shield->shieldRig->sceneObject()->activeSelf());
    // The rig is not a child of the character, so its position has to be copied over. After one
    // frame it must match even though the rig is switched off.
    app.Frames(1);
    EXPECT_EQ(shield->shieldRig->position(), Character(0)->transform()->position());
}

TEST(Characters, TooFewTemplatesOrColoursOrNoCharactersAtAll) {
    {
        // Six characters are requested and four templates exist, so both the list and numPlayers
        // must come down to four. The braces end this app before the next one is built.
        TestApp app(tandemtrek_test::Fixture(Ground(6)));
        app.Frames(2);
        EXPECT_TRUE(
            app.log().Contains("PlayersManager: the stage asks for 6 characters but only 4 templates exist"));
        EXPECT_EQ(Manager()->players.size(), 4u);
        EXPECT_EQ(Manager()->numPlayers, 4);
        // An empty colour list is put in place and InitPlayer is run again, so the choice of
        // colour for index 3 has nothing to pick from.
        Character(3)->RendererController->playerColors = std::make_shared<SO_ColorList>();
        Character(3)->InitPlayer(3);
        EXPECT_EQ(Character(3)->ThisRenderer->color, Color::white);
        EXPECT_TRUE(
            app.log().Contains("PlayerRendererController: no colour for character 3; it is drawn white"));
        for (int swaps = 0; swaps < 5; ++swaps) {
            app.Key(KeyCode::Tab, true);
            app.Frames(1);
            app.Key(KeyCode::Tab, false);
            app.Frames(1);
        }
        // Control goes 0, 1, 2, 3, 0, 1. Wrapping at the six requested characters would end on 5
        // instead.
        EXPECT_EQ(Manager()->currentPlayer, 1) << "five swaps round four characters";
    }
    {
        // With an empty list a swap has no target, and the rule that all characters have passed
        // would hold trivially. Neither may lead to an ended stage or a clear sound.
        TestApp app(tandemtrek_test::Fixture(Ground(0)));
        app.Key(KeyCode::Tab, true);
        app.Frames(3);
        EXPECT_TRUE(Manager()->players.empty());
        EXPECT_FALSE(Manager()->isEnded) << "nobody to control and nothing to end";
        EXPECT_FALSE(app.log().Contains("Sound: Clear could not be found"));
    }
}

}  // namespace
