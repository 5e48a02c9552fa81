/*
 * Drives coroutine routines, delayed calls and named messages one simulated frame at a time and
 * checks in which frame each effect lands. Each test has its own BareEngine, and Frames(n) is what
 * moves time on, so a waiting routine or call makes no progress between those calls. The expected
 * counts rest on 60 frames to the second: 0.1 s is 6 frames and 0.5 s is 30. Routines report
 * through pointers to a log, flag or counter, which must outlive the frames that run them.
 */
#include <gtest/gtest.h>

#include "engine/core/Frame.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

struct Host : Component {
    std::vector<std::string> log;
};

// The label is taken by value so that it lives in the coroutine frame; a reference could dangle by
// the time the line after the wait uses it.
Routine Mark(Host* host, std::string label) {
    host->log.push_back(label + "@" + std::to_string(Time::frameCount()));
    co_await Wait::NextFrame{};
    host->log.push_back(label + "+1@" + std::to_string(Time::frameCount()));
}

Routine WaitThen(bool* done, float seconds) {
    co_await Wait::Seconds(seconds);
    *done = true;
}

Routine WaitRealThen(bool* done, float seconds) {
    co_await Wait::RealSeconds(seconds);
    *done = true;
}

}  // namespace

class Routines : public ::testing::Test {
protected:
    // engine_ must stay above host_: members are initialised in declaration order, and host_'s
    // initialiser already creates an object in the engine.
    testing_support::BareEngine engine_;
    Host* host_ = SceneObject::Create("host")->AddComponent<Host>();
};

TEST_F(Routines, RunsAtOnceToItsFirstWaitAndResumesNextFrameNeverTheSame) {
    engine_.Frames(1);
    host_->StartRoutine(Mark(host_, "a"));
    host_->StartRoutine(Mark(host_, "b"));
    // No frame runs between the starts and this check, so both first halves ran inside
    // StartRoutine, still in frame 1.
    EXPECT_EQ(host_->log, (std::vector<std::string>{"a@1", "b@1"}));
    engine_.Frames(1);
    // Routines started in the same frame resume in the order they started.
    EXPECT_EQ(host_->log, (std::vector<std::string>{"a@1", "b@1", "a+1@2", "b+1@2"}));
}

struct WaitCase {
    float timeScale;
    float seconds;
    // Frames after which the scaled wait is over (-1: never within 300 frames).
    int frames;
};

class ScaledWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

// Counts frames until the flag is set and gives up at 300, so a frozen clock cannot hang the loop.
// At scale 0.5 a frame adds half of 1/60 s, so 1 s takes 120 frames; a wait of zero still costs
// one frame.
TEST_P(ScaledWaits, WaitForSecondsFollowsTheTimeScale) {
    const WaitCase c = GetParam();
    Time::SetTimeScale(c.timeScale);
    bool done = false;
    host_->StartRoutine(WaitThen(&done, c.seconds));
    int frames = 0;
    while (!done && frames < 300) {
        engine_.Frames(1);
        ++frames;
    }
    EXPECT_EQ(done ? frames : -1, c.frames);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, ScaledWaits,
                         ::testing::Values(WaitCase{1.0f, 1.0f, 60}, WaitCase{0.5f, 1.0f, 120},
                                           WaitCase{0.0f, 0.5f, -1}, WaitCase{1.0f, 0.0f, 1}));

// With the scale at 0 only unscaled time can end the wait: 0.5 s is 30 frames, so it is still
// pending after 29 and over at the 30th.
TEST_F(Routines, RealtimeWaitsIgnoreTheTimeScale) {
    Time::SetTimeScale(0);
    bool done = false;
    host_->StartRoutine(WaitRealThen(&done, 0.5f));
    engine_.Frames(29);
    EXPECT_FALSE(done);
    engine_.Frames(1);
    EXPECT_TRUE(done);
}

// The wait would end after 6 frames, and 60 pass with the object active again, so the false flag
// shows that reactivation does not revive the routine. The count of 0 shows that it was dropped,
// not left suspended.
TEST_F(Routines, DeactivationStopsRoutinesForGood) {
    bool done = false;
    host_->StartRoutine(WaitThen(&done, 0.1f));
    host_->sceneObject()->SetActive(false);
    host_->sceneObject()->SetActive(true);
    engine_.Frames(60);
    EXPECT_FALSE(done);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// StopRoutine ends one routine at once: ca is done before another frame runs, while its neighbour
// on the same host finishes. Destroying the object then ends c, whose 6 frames lie well within the
// 30.
TEST_F(Routines, DestructionAndStopCallsEndRoutines) {
    bool a = false, b = false, c = false;
    RoutineHandle ca = host_->StartRoutine(WaitThen(&a, 0.1f));
    host_->StartRoutine(WaitThen(&b, 0.1f));
    host_->StopRoutine(ca);
    EXPECT_TRUE(ca.done());
    engine_.Frames(10);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    host_->StartRoutine(WaitThen(&c, 0.1f));
    Destroy(host_->sceneObject());
    engine_.Frames(30);
    EXPECT_FALSE(c);
}

// A refused start gives back a handle that tests false and logs one error, so the caller can tell
// without running a frame.
TEST_F(Routines, AStartedRoutineOnAnInactiveObjectIsRefused) {
    LogCapture capture;
    host_->sceneObject()->SetActive(false);
    bool done = false;
    EXPECT_FALSE(host_->StartRoutine(WaitThen(&done, 0)));
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}

namespace {
Routine Child(std::vector<std::string>* log) {
    log->push_back("child start");
    co_await Wait::Seconds(0.1f);
    log->push_back("child end");
}
// Awaiting Child starts it within the same call, so both start lines are logged before any frame
// runs. Parent goes on only after the child's body has ended.
Routine Parent(std::vector<std::string>* log) {
    log->push_back("parent start");
    co_await Child(log);
    log->push_back("parent end");
}
Routine Until(std::vector<std::string>* log, const bool* flag) {
    // The lambda copies the pointer, not the bool, so a change the test makes later is seen when
    // the condition is next checked.
    co_await Wait::Until([flag] { return *flag; });
    log->push_back("flag seen");
    co_await Wait::FrameEnd{};
    log->push_back("end of frame");
    co_await Wait::PhysicsStep{};
    log->push_back("fixed");
}
// Stopping does not cut off the body that is running: the first increment still happens, and the
// stop takes hold at the wait, so the second is not reached.
Routine StopsItself(Host* host, int* after) {
    host->StopAllRoutines();
    ++*after;
    co_await Wait::NextFrame{};
    ++*after;
}
}  // namespace

TEST_F(Routines, AwaitingAnotherRoutineWaitsForItsEnd) {
    std::vector<std::string> log;
    host_->StartRoutine(Parent(&log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent start", "child start"}));
    engine_.Frames(6);
    EXPECT_EQ(log.back(), "parent end");
}

TEST_F(Routines, ConditionEndOfFrameAndFixedStepWaits) {
    std::vector<std::string> log;
    bool flag = false;
    host_->StartRoutine(Until(&log, &flag));
    engine_.Frames(3);
    EXPECT_TRUE(log.empty());
    flag = true;
    engine_.Frames(1);
    // The condition is checked before the end of the frame is reached, so one frame carries the
    // routine through both waits.
    EXPECT_EQ(log, (std::vector<std::string>{"flag seen", "end of frame"}));
    engine_.Frames(2);
    EXPECT_EQ(log.back(), "fixed");
}

TEST_F(Routines, ARoutineThatStopsItselfRunsToItsNextWaitOnly) {
    int after = 0;
    host_->StartRoutine(StopsItself(host_, &after));
    engine_.Frames(3);
    EXPECT_EQ(after, 1);
}

class DelayedCalls : public ::testing::Test {
protected:
    struct Target : Component {
        std::vector<int> frames;
        Target() {
            // Calls find the method by this string, so it must be registered before a call by that
            // name comes due.
            RegisterMethod("Ping", [this] { frames.push_back(Time::frameCount()); });
        }
    };
    testing_support::BareEngine engine_;
    Target* target_ = SceneObject::Create("t")->AddComponent<Target>();
};

// Zero delay means the next frame: asked for in frame 1, run in frame 2. The 0.5 s call lands 30
// frames after it is made, so 29 frames leave the list at one entry.
TEST_F(DelayedCalls, DelayZeroRunsNextFrameAndDelaysFollowScaledTime) {
    engine_.Frames(1);
    target_->CallLater("Ping", 0);
    EXPECT_TRUE(target_->IsCallPending("Ping"));
    engine_.Frames(1);
    EXPECT_EQ(target_->frames, std::vector<int>{2});
    EXPECT_FALSE(target_->IsCallPending());
    target_->CallLater("Ping", 0.5f);
    engine_.Frames(29);
    EXPECT_EQ(target_->frames.size(), 1u);
    engine_.Frames(1);
    EXPECT_EQ(target_->frames.size(), 2u);
}

// The first number is the initial delay and the second the interval: 0.25 s gives frame 15, and
// 0.5 s more gives frame 45. Without the cancel, the last 60 frames would add runs at 75 and 105.
TEST_F(DelayedCalls, RepeatingRunsAtItsRateUntilCancelled) {
    target_->CallRepeating("Ping", 0.25f, 0.5f);
    engine_.Frames(15);
    EXPECT_EQ(target_->frames, std::vector<int>{15});
    engine_.Frames(30);
    EXPECT_EQ(target_->frames, (std::vector<int>{15, 45}));
    target_->CancelCalls("Ping");
    engine_.Frames(60);
    EXPECT_EQ(target_->frames.size(), 2u);
}

// A name that was not registered ends in an error line giving component and method. The second
// call is due after 6 frames, and the 20 frames run past that with its target destroyed.
TEST_F(DelayedCalls, UnknownMethodsAndDestroyedTargets) {
    LogCapture capture;
    target_->CallLater("Nope", 0);
    engine_.Frames(1);
    EXPECT_EQ(capture.texts(LogLevel::Error),
              std::vector<std::string>{"Delayed call: Target.Nope couldn't be called."});
    target_->CallLater("Ping", 0.1f);
    Destroy(target_->sceneObject());
    engine_.Frames(20);
}

// An argument is dropped when the handler takes none: Die is sent with 5 and still counts once.
// Finding no receiver logs an error unless DontRequireReceiver is passed, so the two Missing sends
// leave one line.
TEST(Messages, SendNamedReachesEveryComponentOnActiveObjectsOnly) {
    testing_support::BareEngine engine;
    struct Receiver : Component {
        int got = -1;
        int plain = 0;
        Receiver() {
            RegisterMethod<int>("SetSpeedMultiplier", [this](int v) { got = v; });
            RegisterMethod("Die", [this] { ++plain; });
        }
    };
    SceneObject* go = SceneObject::Create("ball");
    auto* a = go->AddComponent<Receiver>();
    auto* b = go->AddComponent<Receiver>();
    go->SendNamed("SetSpeedMultiplier", 3);
    go->SendNamed("Die", 5);
    EXPECT_EQ(a->got, 3);
    EXPECT_EQ(b->got, 3);
    EXPECT_EQ(a->plain, 1);
    LogCapture capture;
    go->SendNamed("Missing");
    go->SendNamed("Missing", {}, MessageOptions::DontRequireReceiver);
    EXPECT_EQ(capture.texts(LogLevel::Error), std::vector<std::string>{"SendNamed Missing has no receiver!"});
    go->SetActive(false);
    go->SendNamed("Die");
    EXPECT_EQ(a->plain, 1);
}
