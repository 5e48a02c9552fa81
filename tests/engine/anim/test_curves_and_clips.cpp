/*
 * Checks animation data without an Animator: curves are evaluated at given times, and clips are
 * sampled onto objects or asked to fire their events. A curve turns a time into a number;
 * SampleAnimation finds the object for each path and writes the number to the named property or
 * passes it to a callback. Events are separate from sampling: FireEvents takes a span of running
 * time and calls methods registered by name on the object's components. Properties of custom
 * components need a binder registered first.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationCurve.h"
#include "engine/anim/PropertyBinders.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// A component of the test's own, reached by clips only through the binder registered under
// "Fader.alpha".
struct Fader : Component {
    float alpha = 1.0f;
};

// Keeps the calls in the order they arrive, with the argument joined to the name, so one
// comparison checks order, count and argument.
struct EventSink : Component {
    std::vector<std::string> calls;
    EventSink() {
        RegisterMethod("Step", [this] { calls.push_back("Step"); });
        RegisterMethod<int>("Hit", [this](int n) { calls.push_back("Hit" + std::to_string(n)); });
    }
};

}  // namespace

TEST(AnimationCurve, EvaluatesKeysByInterpolationAndHoldsTheEnds) {
    const auto linear = AnimationCurve::FromPoints({{0, 0}, {1, 10}, {2, 0}}, CurveInterpolation::Linear);
    // Smooth eases in and out of both keys: a quarter of the way it gives 10 * (3 * 0.0625 - 2 *
    // 0.015625) = 1.5625 instead of the linear 2.5.
    const auto smooth = AnimationCurve::FromPoints({{0, 0}, {1, 10}}, CurveInterpolation::Smooth);
    // Constant holds a key's value until the next key's time, at which the new value already
    // counts: 1 at 0.75, 2 at 1.0.
    const auto step = AnimationCurve::FromPoints({{0, 1}, {1, 2}}, CurveInterpolation::Constant);
    struct Case {
        float time, linear, smooth, step;
    };
    // The rows at -1 and 3 lie outside the keys, where the nearest end value holds.
    const Case cases[] = {
        {-1.0f, 0.0f, 0.0f, 1.0f}, {0.0f, 0.0f, 0.0f, 1.0f},     {0.25f, 2.5f, 1.5625f, 1.0f},
        {0.5f, 5.0f, 5.0f, 1.0f},  {0.75f, 7.5f, 8.4375f, 1.0f}, {1.0f, 10.0f, 10.0f, 2.0f},
        {1.5f, 5.0f, 10.0f, 2.0f}, {3.0f, 0.0f, 10.0f, 2.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        EXPECT_NEAR(linear.Evaluate(c.time), c.linear, 1e-4f);
        EXPECT_NEAR(smooth.Evaluate(c.time), c.smooth, 1e-4f);
        EXPECT_NEAR(step.Evaluate(c.time), c.step, 1e-4f);
    }
    // A curve without keys evaluates to 0.
    EXPECT_EQ(AnimationCurve().Evaluate(1.0f), 0.0f);
}

class ClipSampling : public ::testing::Test {
  protected:
    testing_support::BareEngine engine_;
};

TEST_F(ClipSampling, CurvesReachTheirPropertiesByPathAtTheRightTimes) {
    // A binder is a setter and a getter. The setter reports whether the object had the component,
    // and the getter gives nullopt when it did not, so a missing component is not taken for a
    // value.
    PropertyBinders::Register("Fader.alpha", {[](SceneObject* go, float v) {
                                                  auto* f = go->GetComponent<Fader>();
                                                  if (f) f->alpha = v;
                                                  return f != nullptr;
                                              },
                                              [](SceneObject* go) -> std::optional<float> {
                                                  auto* f = go->GetComponent<Fader>();
                                                  return f ? std::optional<float>(f->alpha) : std::nullopt;
                                              }});
    SceneObject* root = SceneObject::Create("root");
    SceneObject* child = SceneObject::Create("Child", root->transform());
    SceneObject* sub = SceneObject::Create("Sub", child->transform());
    auto* fader = sub->AddComponent<Fader>();
    // Y and z get values no curve writes, to show that driving one axis leaves the others as they
    // were.
    root->transform()->SetLocalPosition({0, 7, 3});
    std::vector<float> received;

    AnimationClip clip("wave", 2.0f);
    clip.SetCurve("", "localPosition.x", AnimationCurve::Linear(0, 0, 2, 10));
    clip.SetCurve("", "localEulerAngles.z",
                  AnimationCurve::FromPoints({{0, 0}, {1, 90}, {2, 0}}, CurveInterpolation::Linear));
    clip.SetCurve("", "localScale.y",
                  AnimationCurve::FromPoints({{0, 1}, {1, 2}}, CurveInterpolation::Constant));
    clip.SetCurve("Child/Sub", "localPosition.y", AnimationCurve::Linear(0, 0, 2, -4));
    clip.SetCurve("Child/Sub", "Fader.alpha", AnimationCurve::Linear(0, 1, 2, 0));
    // The active flag is driven by a number: 1 switches Child on, 0 switches it off from 1.5 on.
    // Sub lies below Child and must still be sampled while Child is inactive.
    clip.SetCurve("Child", "active",
                  AnimationCurve::FromPoints({{0, 1}, {1.5f, 0}}, CurveInterpolation::Constant));
    // A path that leads to no object is passed over, and the other curves are still applied.
    clip.SetCurve("Missing/Path", "localPosition.x", AnimationCurve::Linear(0, 0, 1, 1));
    // A callback curve hands its value to code instead of writing a property. It captures received
    // by reference, so the vector has to outlive the clip's sampling.
    clip.SetCallbackCurve("", AnimationCurve::Linear(0, 100, 2, 200), [&](SceneObject* target, float v) {
        EXPECT_EQ(target, root);
        received.push_back(v);
    });
    EXPECT_NEAR(clip.length(), 2.0f, 1e-6f);

    struct Case {
        float time, x, z, scaleY, subY, alpha;
        bool childActive;
        float callback;
    };
    // The row at 1.6 shows the mix: z is on its way back at 90 * 0.4 = 36, alpha is 1 - 0.8 = 0.2,
    // and the callback gets 100 + 1.6 * 50 = 180. The last row goes back to 0.5 and expects the
    // earlier values, Child active again included, since a sample depends on its time and not on
    // the one before.
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 1.0f, true, 100.0f},
        {0.5f, 2.5f, 45.0f, 1.0f, -1.0f, 0.75f, true, 125.0f},
        {1.0f, 5.0f, 90.0f, 2.0f, -2.0f, 0.5f, true, 150.0f},
        {1.6f, 8.0f, 36.0f, 2.0f, -3.2f, 0.2f, false, 180.0f},
        {2.0f, 10.0f, 0.0f, 2.0f, -4.0f, 0.0f, false, 200.0f},
        {0.5f, 2.5f, 45.0f, 1.0f, -1.0f, 0.75f, true, 125.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.time);
        clip.SampleAnimation(root, c.time);
        const Transform* t = root->transform();
        EXPECT_NEAR(t->localPosition().x, c.x, 1e-3f);
        EXPECT_NEAR(t->localPosition().y, 7.0f, 1e-5f) << "undriven axes keep their values";
        EXPECT_NEAR(t->localPosition().z, 3.0f, 1e-5f);
        // The angles are compared as differences from 0, so that 359.99 counts as close to 0.
        EXPECT_NEAR(math::DeltaAngle(0.0f, t->localEulerAngles().z), math::DeltaAngle(0.0f, c.z), 1e-2f);
        EXPECT_NEAR(t->localScale().y, c.scaleY, 1e-5f);
        EXPECT_NEAR(t->localScale().x, 1.0f, 1e-5f);
        EXPECT_NEAR(sub->transform()->localPosition().y, c.subY, 1e-3f);
        EXPECT_NEAR(fader->alpha, c.alpha, 1e-3f);
        EXPECT_EQ(child->activeSelf(), c.childActive);
        ASSERT_FALSE(received.empty());
        EXPECT_NEAR(received.back(), c.callback, 1e-3f);
    }
}

TEST_F(ClipSampling, WrapModesMapRunningTimeToClipTime) {
    AnimationClip clip("c", 2.0f, WrapMode::Loop);
    // 5 s into a 2 s clip is two whole passes and 1 s of the third.
    EXPECT_NEAR(clip.WrapTime(5.0), 1.0f, 1e-5f);
    clip.wrapMode = WrapMode::PingPong;
    // PingPong repeats every 4 s, there and back: 3 is 1 s into the way back, so at 1, and 4.5 is
    // 0.5 into the next way out.
    EXPECT_NEAR(clip.WrapTime(3.0), 1.0f, 1e-5f);
    EXPECT_NEAR(clip.WrapTime(4.5), 0.5f, 1e-5f);
    // Once stops at the clip's end, whatever the running time.
    clip.wrapMode = WrapMode::Once;
    EXPECT_NEAR(clip.WrapTime(5.0), 2.0f, 1e-5f);
    // Default means the clip has no mode of its own and takes the one passed in by the caller.
    clip.wrapMode = WrapMode::Default;
    EXPECT_NEAR(clip.WrapTime(5.0, WrapMode::Loop), 1.0f, 1e-5f);
}

TEST_F(ClipSampling, EventsFireOncePerPassAlsoWhenAFrameSkipsPastThem) {
    SceneObject* go = SceneObject::Create("go");
    auto* sink = go->AddComponent<EventSink>();
    AnimationClip clip("attack", 1.0f, WrapMode::Loop);
    // The later event is added first; firing must still follow time, not the order of adding.
    clip.AddEvent({0.5f, "Hit", 7});
    clip.AddEvent({0.0f, "Step", {}});

    // The last argument says whether an event exactly at the start of the span counts. It is true
    // on entering a clip and false for the spans that follow, or an event on the border between
    // two frames would be called twice.
    clip.FireEvents(go, 0.0, 0.4, true);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step"})) << "an event at the start fires on entry";
    clip.FireEvents(go, 0.4, 0.6, false);
    EXPECT_EQ(sink->calls.back(), "Hit7");
    sink->calls.clear();
    // One frame covering 0.6 .. 2.7 crosses Step at 1 and 2 and Hit at 1.5 and 2.5, in time order.
    clip.FireEvents(go, 0.6, 2.7, false);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Step", "Hit7", "Step", "Hit7"}));

    sink->calls.clear();
    clip.wrapMode = WrapMode::Once;
    // The span starts at 0 with the flag false, so Step is left out. Hit is passed at 0.5, and the
    // time from 9 to 12 lies wholly beyond the end and calls nothing.
    clip.FireEvents(go, 0.0, 9.0, false);
    clip.FireEvents(go, 9.0, 12.0, false);
    EXPECT_EQ(sink->calls, (std::vector<std::string>{"Hit7"}))
        << "a clip that plays once calls each event once";
}

TEST_F(ClipSampling, AnEventWithoutReceiverIsLoggedNotFatal) {
    LogCapture log;
    SceneObject* go = SceneObject::Create("mute");
    AnimationClip clip("c", 1.0f);
    clip.AddEvent({0.2f, "FightHit", {}});
    clip.FireEvents(go, 0.0, 1.0, false);
    // The message names the event, the clip and the object, which is what is needed to find the
    // missing method.
    EXPECT_TRUE(log.Contains("AnimationEvent 'FightHit' on animation 'c' has no receiver on mute."));
}
