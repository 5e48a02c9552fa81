/*
 * Runs an Animator on small controllers built in code and checks the state, time, parameter values
 * and position that come out. The tests hand a controller to Make, set parameters or call Play,
 * then advance time with a direct Update(seconds) or with engine_.Frames, which steps the whole
 * engine at 60 frames a second. A parameter change moves the state only at the next update, while
 * Play switches at once. Clips made by the Clip helper hold a constant x, so the object's local
 * position shows which states drive it and with what weight.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;
using Mode = AnimatorConditionMode;
using Type = AnimatorControllerParameterType;

namespace {

// The curve is flat, so x does not depend on playback time: when clips with x 0 and 10 are
// blended, a reading of 5 means equal weights.
std::shared_ptr<AnimationClip> Clip(const std::string& name, float length, bool loop, float x = 0.0f) {
    auto clip = AnimationClip::Create(name, length, loop ? WrapMode::Loop : WrapMode::Once);
    clip->SetCurve("", "localPosition.x", AnimationCurve::Constant(0, length, x));
    return clip;
}

// Idle (default) with transitions on every parameter kind, and an "any state" death by trigger.
std::shared_ptr<AnimatorController> FlyerController() {
    auto c = AnimatorController::Create("Flyer");
    c->AddParameter("IsFly", Type::Bool);
    // The default of 1.0 lies under the 1.5 that the Idle to Fast transition asks for, so an
    // untouched controller stays in Idle.
    c->AddParameter("IsSpeed", Type::Float).defaultFloat = 1.0f;
    c->AddParameter("Level", Type::Int);
    c->AddParameter("IsDead", Type::Trigger);
    c->AddParameter("IsClose", Type::Trigger);
    auto& base = c->AddLayer("Base Layer");
    // Idle has to be added first, because a layer starts in its first state. The references idle
    // and fly stay usable while more states are added, since the layer holds its states by
    // pointer.
    auto& idle = base.AddState("Idle", Clip("idle", 1.0f, true));
    auto& fly = base.AddState("Fly", Clip("fly", 0.5f, true));
    base.AddState("Fast", Clip("fast", 0.5f, true));
    // A state may have no clip at all; it can still be entered, left and asked for by name.
    base.AddState("Two", nullptr);
    base.AddState("Dead", Clip("dead", 1.0f, false));
    base.AddState("Closed", nullptr);
    idle.AddTransition("Fly").AddCondition(Mode::If, 0, "IsFly");
    // Greater is strict: 1.6 leaves Idle, exactly 1.5 does not.
    idle.AddTransition("Fast").AddCondition(Mode::Greater, 1.5f, "IsSpeed");
    idle.AddTransition("Two").AddCondition(Mode::Equals, 2, "Level");
    fly.AddTransition("Idle").AddCondition(Mode::IfNot, 0, "IsFly");
    // Only Fly tests IsClose, which lets a test set the trigger in Idle and watch it wait there.
    fly.AddTransition("Closed").AddCondition(Mode::If, 0, "IsClose");
    auto& death = base.AddAnyStateTransition("Dead");
    death.AddCondition(Mode::If, 0, "IsDead");
    // Without this, setting IsDead again while in Dead would start the state over and use up the
    // trigger.
    death.canTransitionToSelf = false;
    return c;
}

// Receives animation events. It has to sit on the animated object, and the name it registers has
// to equal the name stored in the event; the event's integer arrives as n.
struct Counter : Component {
    int hits = 0;
    std::vector<int> arguments;
    Counter() {
        RegisterMethod<int>("FightHit", [this](int n) {
            ++hits;
            arguments.push_back(n);
        });
    }
};

}  // namespace

class AnimatorTest : public ::testing::Test {
  protected:
    // The Animator is in its default state as soon as it is added, so callers may query or Play it
    // before the first update.
    Animator* Make(std::shared_ptr<AnimatorController> controller) {
        SceneObject* go = SceneObject::Create("animated");
        return go->AddComponent<Animator>(std::move(controller));
    }
    // IsName accepts the short name as well as the path with the layer in front, such as "Base
    // Layer.Fly".
    bool Is(Animator* a, const char* state, int layer = 0) {
        return a->GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    testing_support::BareEngine engine_;
};

TEST_F(AnimatorTest, TransitionsFollowEveryParameterKind) {
    struct Case {
        const char* name;
        std::function<void(Animator*)> set;
        const char* expected;
    };
    // Each row makes one change to a controller resting in Idle. The rows that expect Idle cover
    // the misses: a float equal to its threshold, a different integer, and no change.
    const std::vector<Case> cases = {
        {"bool on", [](Animator* a) { a->SetBool("IsFly", true); }, "Fly"},
        {"float above threshold", [](Animator* a) { a->SetFloat("IsSpeed", 1.6f); }, "Fast"},
        {"float at threshold", [](Animator* a) { a->SetFloat("IsSpeed", 1.5f); }, "Idle"},
        {"int equal", [](Animator* a) { a->SetInteger("Level", 2); }, "Two"},
        {"int other", [](Animator* a) { a->SetInteger("Level", 3); }, "Idle"},
        {"trigger", [](Animator* a) { a->SetTrigger("IsDead"); }, "Dead"},
        {"nothing", [](Animator*) {}, "Idle"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new Animator for each row keeps parameters set by one case from reaching the next.
        Animator* a = Make(FlyerController());
        EXPECT_TRUE(Is(a, "Idle")) << "the first state is the default";
        c.set(a);
        // One short step is enough, because these transitions have neither a fade nor an exit time
        // to wait for.
        a->Update(1.0f / 60);
        EXPECT_TRUE(Is(a, c.expected));
    }
}

TEST_F(AnimatorTest, BoolBackOffReturnsAndTriggersAreConsumedOnlyByTheTransitionThatTestsThem) {
    Animator* a = Make(FlyerController());
    a->SetBool("IsFly", true);
    a->Update(0.1f);
    ASSERT_TRUE(Is(a, "Fly"));
    a->SetBool("IsFly", false);
    a->Update(0.1f);
    EXPECT_TRUE(Is(a, "Idle"));

    // No transition from Idle tests IsClose: it stays set until Fly is reached and uses it.
    a->SetTrigger("IsClose");
    a->Update(0.1f);
    EXPECT_TRUE(Is(a, "Idle"));
    EXPECT_TRUE(a->GetBool("IsClose"));
    // Both IsFly and IsClose are now set, yet the next update stops in Fly: an update takes one
    // transition here, and Fly's own transitions are tested in the one after it.
    a->SetBool("IsFly", true);
    a->Update(0.1f);
    ASSERT_TRUE(Is(a, "Fly"));
    a->Update(0.1f);
    EXPECT_TRUE(Is(a, "Closed"));
    EXPECT_FALSE(a->GetBool("IsClose")) << "consumed by the transition";

    // Closed has no outgoing transition of its own, so reaching Dead from it shows that the
    // any-state transition applies.
    a->SetTrigger("IsDead");
    a->Update(0.1f);
    EXPECT_TRUE(Is(a, "Dead"));
    EXPECT_FALSE(a->GetBool("IsDead"));
    a->Update(0.5f);
    // The time is kept for comparison because the state name alone could not tell a continuing
    // Dead from a restarted one.
    const float before = a->GetCurrentAnimatorStateInfo(0).normalizedTime;
    a->SetTrigger("IsDead");
    a->Update(0.1f);
    EXPECT_TRUE(Is(a, "Dead"));
    EXPECT_GT(a->GetCurrentAnimatorStateInfo(0).normalizedTime, before) << "no self-transition restarts it";
    EXPECT_TRUE(a->GetBool("IsDead")) << "a transition that may not fire leaves the trigger set";
    a->ResetTrigger("IsDead");
    EXPECT_FALSE(a->GetBool("IsDead"));
}

TEST_F(AnimatorTest, ExitTimeLeavesAtTheExitPointAndBelowOneOnEveryLoop) {
    auto c = AnimatorController::Create();
    c->AddParameter("Go", Type::Bool);
    auto& base = c->AddLayer("Base Layer");
    // Attack plays once and leaves without any condition, so its exit time alone decides when Idle
    // takes over.
    auto& attack = base.AddState("Attack", Clip("attack", 1.0f, false));
    base.AddState("Idle", Clip("idle", 1.0f, true));
    base.AddState("After", nullptr);
    auto& leave = attack.AddTransition("Idle");
    leave.hasExitTime = true;
    leave.exitTime = 1.0f;
    // states[1] is Idle, the second state added. This transition needs both its exit point and Go.
    auto& idleOut = base.states[1]->AddTransition("After");
    idleOut.hasExitTime = true;
    idleOut.exitTime = 0.5f;
    idleOut.AddCondition(Mode::If, 0, "Go");

    Animator* a = Make(c);
    // 54 frames are 0.9 s, short of the exit at 1.0; the 12 that follow bring it to 1.1 s, past
    // it.
    engine_.Frames(54);
    EXPECT_TRUE(Is(a, "Attack"));
    engine_.Frames(12);
    EXPECT_TRUE(Is(a, "Idle"));

    // Idle runs 0.7, 0.9, 1.4, 1.55 over the next updates. The exit point 0.5 recurs on each loop,
    // so with Go set after 0.5 has passed, the next chance is 1.5. Merely testing for a time
    // beyond 0.5 would leave at 0.9.
    a->Play("Idle", 0, 0.7f);
    a->SetBool("Go", true);
    a->Update(0.2f);
    EXPECT_TRUE(Is(a, "Idle")) << "past this pass's exit point: waits for the next";
    a->Update(0.5f);
    EXPECT_TRUE(Is(a, "Idle"));
    a->Update(0.15f);
    EXPECT_TRUE(Is(a, "After")) << "normalized time crossed 1.5";
}

TEST_F(AnimatorTest, PlayDoesNotRestartThePlayingStateWhilePlayFromStartDoes) {
    Animator* a = Make(FlyerController());
    a->Update(0.5f);
    ASSERT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // Without a start time, Play on the current state changes nothing; with an explicit one, even
    // 0, it jumps to that time.
    a->Play("Idle");
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    a->Play("Idle", 0, 0.0f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);
    a->Play("Fly");
    EXPECT_TRUE(Is(a, "Fly"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.0f, 1e-5f);
    // A layer of -1 leaves the choice of layer to the Animator, and the name may carry the layer's
    // name in front.
    a->Play("Base Layer.Idle", -1, 0.25f);
    EXPECT_TRUE(Is(a, "Idle"));
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5f);

    // The capture is made before the faulty call so that it sees the message. An unknown state
    // name is logged and the current state is kept.
    LogCapture log;
    a->Play("Nope");
    EXPECT_TRUE(Is(a, "Idle"));
    EXPECT_TRUE(log.Contains("Animator.Play: State could not be found: Nope"));
}

TEST_F(AnimatorTest, AStatePlayedEveryFrameStillReachesItsEvent) {
    auto c = AnimatorController::Create();
    auto clip = AnimationClip::Create("attack", 1.0f, WrapMode::Loop);
    clip->AddEvent({0.5f, "FightHit", 3});
    auto& base = c->AddLayer("Base Layer");
    // Idle is the default, so the first Play("Attack") is a real change of state and the later
    // ones are repeats.
    base.AddState("Idle");
    base.AddState("Attack", clip);
    Animator* a = Make(c);
    auto* counter = a->sceneObject()->AddComponent<Counter>();
    // 40 steps reach about 0.67 s, past the event at 0.5 once. If each Play rewound the clip, its
    // time would never get beyond 1/60 s and the event would not be called.
    for (int i = 0; i < 40; ++i) {
        a->Play("Attack");
        a->Update(1.0f / 60);
    }
    EXPECT_EQ(counter->hits, 1);
    EXPECT_EQ(counter->arguments, (std::vector<int>{3}));
    // One long frame over two more passes calls the event for each.
    a->Update(2.0f);
    EXPECT_EQ(counter->hits, 3);
}

TEST_F(AnimatorTest, StateInfoNamesHashesLengthAndSpeed) {
    Animator* a = Make(FlyerController());
    a->SetBool("IsFly", true);
    // An update of zero seconds still tests the transitions, so Fly is entered with its time at 0.
    a->Update(0.0f);
    const AnimatorStateInfo info = a->GetCurrentAnimatorStateInfo(0);
    EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Fly"));
    EXPECT_EQ(info.fullPathHash, Animator::StringToHash("Base Layer.Fly"));
    EXPECT_NE(Animator::StringToHash("Fly"), Animator::StringToHash("Idle"));
    EXPECT_TRUE(info.IsName("Base Layer.Fly"));
    EXPECT_FALSE(info.IsName("Idle"));
    EXPECT_NEAR(info.length, 0.5f, 1e-6f);
    EXPECT_TRUE(info.loop);
    EXPECT_TRUE(a->HasState(0, Animator::StringToHash("Dead")));
    EXPECT_FALSE(a->HasState(0, "Nope"));
    // Speed multiplies the step: 0.1 s at speed 2 is 0.2 s of a 0.5 s clip, hence 0.4 in
    // normalized time.
    a->speed = 2.0f;
    a->Update(0.1f);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.4f, 1e-5f);
    // An Animator without a controller answers with an empty state info instead of failing.
    EXPECT_TRUE(
        SceneObject::Create("none")->AddComponent<Animator>()->GetCurrentAnimatorStateInfo(0).fullPathHash ==
        0);
}

TEST_F(AnimatorTest, CrossFadeBlendsTheTwoStatesOverItsDuration) {
    auto c = AnimatorController::Create();
    c->AddParameter("Go", Type::Bool);
    auto& base = c->AddLayer("Base Layer");
    base.AddState("A", Clip("a", 1.0f, true, 0.0f));
    base.AddState("B", Clip("b", 1.0f, true, 10.0f));
    auto& t = base.states[0]->AddTransition("B");
    t.AddCondition(Mode::If, 0, "Go");
    t.duration = 0.5f;
    Animator* a = Make(c);
    a->SetBool("Go", true);
    // This step only starts the fade and adds nothing to its progress. The next 0.25 s are
    // therefore exactly half of 0.5 s, and x is halfway between 0 and 10.
    a->Update(0.01f);
    EXPECT_TRUE(a->IsInTransition(0));
    EXPECT_TRUE(Is(a, "A")) << "the source stays current until the fade ends";
    EXPECT_TRUE(a->GetNextAnimatorStateInfo(0).IsName("B"));
    a->Update(0.25f);
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-3f);
    a->Update(0.25f);
    EXPECT_FALSE(a->IsInTransition(0));
    EXPECT_TRUE(Is(a, "B"));
    a->Update(0.01f);
    EXPECT_NEAR(a->transform()->localPosition().x, 10.0f, 1e-4f);

    // No update follows: with a length of zero the new state is current when the call returns.
    a->CrossFadeInFixedTime("A", 0.0f);
    EXPECT_TRUE(Is(a, "A")) << "a zero-length fade switches at once";
}

TEST_F(AnimatorTest, LayersBlendByWeightAndTheBaseLayerAlwaysWeighsOne) {
    auto c = AnimatorController::Create();
    auto& base = c->AddLayer("Base Layer");
    base.AddState("Walk", Clip("walk", 1.0f, true, 0.0f));
    auto& upper = c->AddLayer("Upper");
    // The upper layer is laid over the base by its weight: 0 and 10 at weight 0.5 give 5, at 1
    // give 10, and at 0 leave the base's 0.
    upper.defaultWeight = 0.5f;
    // Empty comes first and so is the layer's default; its missing motion lets the base layer
    // through in spite of the weight of 0.5.
    upper.AddState("Empty");
    upper.AddState("Shot", Clip("shot", 1.0f, false, 10.0f));
    Animator* a = Make(c);
    EXPECT_EQ(a->layerCount(), 2);
    EXPECT_EQ(a->GetLayerIndex("Upper"), 1);
    a->Update(0.1f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.0f, 1e-5f) << "an empty motion drives nothing";
    a->Play("Shot", 1, 0.0f);
    a->Update(0.1f);
    EXPECT_TRUE(Is(a, "Walk", 0));
    EXPECT_TRUE(Is(a, "Shot", 1));
    EXPECT_NEAR(a->transform()->localPosition().x, 5.0f, 1e-4f);
    a->SetLayerWeight(1, 1.0f);
    a->Update(0.1f);
    EXPECT_NEAR(a->transform()->localPosition().x, 10.0f, 1e-4f);
    a->SetLayerWeight(1, 0.0f);
    a->Update(0.1f);
    EXPECT_NEAR(a->transform()->localPosition().x, 0.0f, 1e-4f);
    // The base layer has nothing beneath it to blend with, so a weight set on it is ignored and
    // still reads 1.
    a->SetLayerWeight(0, 0.0f);
    EXPECT_EQ(a->GetLayerWeight(0), 1.0f);
}

TEST_F(AnimatorTest, DisablingResetsStateAndParametersUnlessAskedToKeepThem) {
    for (const bool keep : {false, true}) {
        SCOPED_TRACE(keep);
        Animator* a = Make(FlyerController());
        // The flag has to be set before the object is switched off, since that is when the state
        // would be lost.
        a->keepAnimatorControllerStateOnDisable = keep;
        a->SetBool("IsFly", true);
        a->SetFloat("IsSpeed", 3.0f);
        a->Update(0.1f);
        ASSERT_TRUE(Is(a, "Fly"));
        a->sceneObject()->SetActive(false);
        a->sceneObject()->SetActive(true);
        EXPECT_EQ(Is(a, "Fly"), keep);
        EXPECT_EQ(a->GetBool("IsFly"), keep);
        // A reset goes back to the declared default, 1.0 for IsSpeed, and not to zero.
        EXPECT_NEAR(a->GetFloat("IsSpeed"), keep ? 3.0f : 1.0f, 1e-6f);
        // Switching off the component alone must keep the state under the flag too, just as
        // switching off its object does.
        a->SetEnabled(false);
        a->SetEnabled(true);
        EXPECT_EQ(Is(a, "Fly"), keep);
    }
}

TEST_F(AnimatorTest, RunsOncePerFrameInScaledTimeAndWarnsOnceForAnUnknownParameter) {
    Animator* a = Make(FlyerController());
    // 30 frames are 0.5 s of the 1 s Idle clip. A second update within a frame would double the
    // result.
    engine_.Frames(30);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    Time::SetTimeScale(0.0f);
    engine_.Frames(10);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-4f);
    // Unscaled time ignores the time scale of 0, so 6 frames add 0.1 while the rest of the game
    // stands still.
    a->updateMode = AnimatorUpdateMode::UnscaledTime;
    engine_.Frames(6);
    EXPECT_NEAR(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.6f, 1e-4f);
    // The time scale is set through a static call and not on this Animator, so the test puts it
    // back.
    Time::SetTimeScale(1.0f);

    LogCapture log;
    // Three writes to a missing parameter give one warning, which keeps a call made each frame
    // from flooding the log. Reading it gives false.
    for (int i = 0; i < 3; ++i) a->SetBool("Missing", true);
    EXPECT_EQ(log.Count("Parameter 'Missing' does not exist."), 1);
    EXPECT_FALSE(a->GetBool("Missing"));
    a->SetInteger("IsFly", 2);
    EXPECT_TRUE(log.Contains("Parameter 'IsFly' is a Bool, not a Int."));
}

TEST_F(AnimatorTest, DampedFloatApproachesItsTarget) {
    Animator* a = Make(FlyerController());
    // The start is set to 0 because the parameter's default already equals the target of 1.
    a->SetFloat("IsSpeed", 0.0f);
    float last = 0.0f;
    for (int i = 0; i < 10; ++i) {
        // The damped overload moves the value itself by one step per call, so no Update is needed.
        // Ten calls cover 0.17 s with a damp time of 0.1 and must rise without reaching the
        // target; 200 more cover over 3 s and settle on it.
        a->SetFloat("IsSpeed", 1.0f, 0.1f, 1.0f / 60);
        EXPECT_GT(a->GetFloat("IsSpeed"), last);
        last = a->GetFloat("IsSpeed");
    }
    EXPECT_LT(last, 1.0f);
    for (int i = 0; i < 200; ++i) a->SetFloat("IsSpeed", 1.0f, 0.1f, 1.0f / 60);
    EXPECT_NEAR(a->GetFloat("IsSpeed"), 1.0f, 1e-3f);
}
