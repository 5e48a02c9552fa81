/*
 * Pins down the numeric behaviour of the engine's maths types: quaternions, vectors, matrices,
 * colours, rectangles, bounds and scalar helpers. Many tests walk small tables of inputs and
 * expected outputs, compared through two local helpers that allow for float error, one by
 * component and one by the angle between rotations. Exact comparisons are used where a result must
 * be hit precisely, such as clamps, zero fallbacks and snapped targets. Where bad input has to be
 * reported, a LogCapture is opened before the call so that the message can be checked.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

using namespace engine;

namespace {

// The tolerance is absolute and applies to each axis separately, so callers pass a looser one
// where angles in degrees or chained operations add error.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Same rotation, whichever sign the quaternion carries.
void ExpectSameRotation(const Quaternion& a, const Quaternion& b, float degrees = 0.01f) {
    EXPECT_LT(Quaternion::Angle(a, b), degrees)
        << "a=(" << a.x << "," << a.y << "," << a.z << "," << a.w << ") b=(" << b.x << "," << b.y << ","
        << b.z << "," << b.w << ")";
}

}  // namespace

// Fixes the sense of rotation: +90 about y carries forward to right, about z carries right to up,
// and about x carries forward to down. A sign flipped on one axis fails that axis's rows.
TEST(Quaternion, AxisConventionsAreLeftHanded) {
    struct Case {
        Vector3 euler;
        Vector3 input;
        Vector3 expected;
    };
    const std::vector<Case> cases = {
        {{0, 90, 0}, Vector3::forward, Vector3::right}, {{0, 0, 90}, Vector3::up, Vector3::left},
        {{0, 0, 90}, Vector3::right, Vector3::up},      {{90, 0, 0}, Vector3::forward, Vector3::down},
        {{90, 0, 0}, Vector3::up, Vector3::forward},    {{0, -90, 0}, Vector3::forward, Vector3::left},
        {{0, 180, 0}, Vector3::right, Vector3::left},
    };
    for (const auto& c : cases) {
        // Failures inside ExpectNear report the helper's own line, so the trace is what tells
        // which row went wrong.
        SCOPED_TRACE(::testing::Message() << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Quaternion::Euler(c.euler) * c.input, c.expected);
    }
}

TEST(Quaternion, EulerAppliesZThenXThenY) {
    // Products act from right to left on a vector, so z turns by 50 first, then x by 40, then y by
    // 30. Euler takes its arguments as x, y, z, which is not the order of application.
    const Quaternion composed = Quaternion::AngleAxis(30, Vector3::up) *
                                Quaternion::AngleAxis(40, Vector3::right) *
                                Quaternion::AngleAxis(50, Vector3::forward);
    ExpectSameRotation(Quaternion::Euler(40, 30, 50), composed, 1e-3f);
    const Vector3 v{0.3f, -0.7f, 0.2f};
    // Rotating the vector one axis at a time checks the same order without multiplying quaternions
    // together.
    ExpectNear(
        Quaternion::Euler(40, 30, 50) * v,
        Quaternion::Euler(0, 30, 0) * (Quaternion::Euler(40, 0, 0) * (Quaternion::Euler(0, 0, 50) * v)));
}

// Angles come back in the range from 0 up to but not including 360, so -30 returns as 330 and 400
// as 40. An x beyond 90 returns as an equivalent triple: 100 about x equals 80 about x with y and
// z both turned by 180.
TEST(Quaternion, EulerAnglesRoundTripNormalisedToZeroTo360) {
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0}, {0, 0, 0}},
        {{10, 20, 30}, {10, 20, 30}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, -45, 0}, {0, 315, 0}},
        {{0, 0, -90}, {0, 0, 270}},
        {{-10, -20, -30}, {350, 340, 330}},
        {{45, 400, 0}, {45, 40, 0}},
        {{89, 10, 20}, {89, 10, 20}},
        {{-89, 200, 300}, {271, 200, 300}},
        {{100, 0, 0}, {80, 180, 180}},
        {{0, 180, 0}, {0, 180, 0}},
        {{60, 179.5f, -179.5f}, {60, 179.5f, 180.5f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "in " << c.in.x << "," << c.in.y << "," << c.in.z);
        const Vector3 e = Quaternion::Euler(c.in).eulerAngles();
        // Looser than the default because recovering angles close to x = 90 magnifies rounding
        // error.
        ExpectNear(e, c.out, 2e-3f);
        for (float a : {e.x, e.y, e.z}) {
            EXPECT_GE(a, 0.0f);
            // The upper end is excluded, so a tiny negative angle that rounds to exactly 360 when
            // wrapped would fail here.
            EXPECT_LT(a, 360.0f);
        }
    }
}

// Close to x = 90 or 270 the y and z turns act about nearly the same axis, so many triples
// describe one rotation. The loop therefore rebuilds a rotation from the reported angles and
// compares rotations, not triples.
TEST(Quaternion, EulerAnglesNearAndAtThePolesRebuildTheRotation) {
    const std::vector<Vector3> angles = {
        {90, 0, 0},       {90, 30, 0},      {90, 30, 20},  {-90, 30, 20},     {89.99f, 30, 20},
        {89.9f, -50, 70}, {-89.99f, 5, -5}, {270, 10, 10}, {89.9999f, 0, 45}, {-89.9999f, 120, 45},
    };
    for (const auto& a : angles) {
        SCOPED_TRACE(::testing::Message() << "in " << a.x << "," << a.y << "," << a.z);
        const Quaternion q = Quaternion::Euler(a);
        const Vector3 e = q.eulerAngles();
        ExpectSameRotation(Quaternion::Euler(e), q);
        for (float v : {e.x, e.y, e.z}) {
            EXPECT_GE(v, 0.0f);
            EXPECT_LT(v, 360.0f);
        }
    }
    // Exactly at the pole the turn about y is reported whole, with no z.
    ExpectNear(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 2e-3f);
    // At x = 90 only y minus z matters, so 30 and 10 fold into y = 20 with z = 0.
    ExpectNear(Quaternion::Euler(90, 30, 10).eulerAngles(), {90, 20, 0}, 2e-3f);
    // At x = -90 only y plus z matters, giving y = 40, and -90 itself is reported as 270.
    ExpectNear(Quaternion::Euler(-90, 30, 10).eulerAngles(), {270, 40, 0}, 2e-3f);
}

TEST(Quaternion, RandomRotationsRoundTripThroughEulerAngles) {
    for (int i = 0; i < 200; ++i) {
        // Unrelated step sizes wrapped with fmod give a repeatable spread without a random source.
        // For i = 10, x is about 373 wrapped to 13, less 180, or -167.
        const Vector3 a{std::fmod(i * 37.3f, 360.0f) - 180.0f, std::fmod(i * 71.9f, 720.0f) - 360.0f,
                        std::fmod(i * 13.7f, 360.0f)};
        const Quaternion q = Quaternion::Euler(a);
        ExpectSameRotation(Quaternion::Euler(q.eulerAngles()), q);
    }
}

TEST(Quaternion, LookRotation) {
    ExpectSameRotation(Quaternion::LookRotation(Vector3::forward), Quaternion::identity);
    ExpectSameRotation(Quaternion::LookRotation(Vector3::right), Quaternion::Euler(0, 90, 0));
    ExpectSameRotation(Quaternion::LookRotation(Vector3::back), Quaternion::Euler(0, 180, 0));
    // The length of the direction is irrelevant. Using right as the up vector rolls the view by
    // -90 about z, because +90 about z would carry up to left.
    ExpectSameRotation(Quaternion::LookRotation({0, 0, 5}, Vector3::right), Quaternion::Euler(0, 0, -90));

    const Vector3 dir = Vector3{1, 2, 3}.normalized();
    const Quaternion look = Quaternion::LookRotation(dir, Vector3::up);
    ExpectNear(look * Vector3::forward, dir);
    // The direction is not perpendicular to up, so up cannot be matched exactly: right has to stay
    // level and the resulting up must lean to the same side as world up.
    EXPECT_NEAR(Vector3::Dot(look * Vector3::right, Vector3::up), 0.0f, 1e-5f);
    EXPECT_GT(Vector3::Dot(look * Vector3::up, Vector3::up), 0.0f);

    // Looking straight along the up vector still turns forward onto the direction.
    ExpectNear(Quaternion::LookRotation(Vector3::up) * Vector3::forward, Vector3::up);
    // Turning forward onto up is -90 about x, reported as 270.
    ExpectNear(Quaternion::LookRotation(Vector3::up).eulerAngles(), {270, 0, 0}, 1e-3f);
}

// A zero vector gives no heading, so the call logs a message and falls back to identity.
TEST(Quaternion, LookRotationOfZeroLogsAndIsIdentity) {
    LogCapture capture;
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::identity);
    EXPECT_TRUE(capture.Contains("Look rotation viewing vector is zero"));
}

// A rotation cannot change length, so both sides are normalised before comparing. The opposite
// pairs are the hard rows: their cross product is zero and names no axis, so some perpendicular
// one has to be picked. The identical pair must not turn at all.
TEST(Quaternion, FromToRotationTurnsFromOntoTo) {
    const std::vector<std::pair<Vector3, Vector3>> cases = {
        {Vector3::forward, Vector3::right}, {Vector3::up, {1, 1, 0}},   {Vector3::forward, Vector3::back},
        {Vector3::up, Vector3::down},       {{1, 2, 3}, {-3, 0.5f, 2}}, {Vector3::right, Vector3::right},
    };
    for (const auto& [from, to] : cases) {
        ExpectNear(Quaternion::FromToRotation(from, to) * from.normalized(), to.normalized());
    }
}

TEST(Quaternion, InverseAngleAndEquality) {
    const Quaternion q = Quaternion::Euler(20, 50, -10);
    ExpectSameRotation(q * Quaternion::Inverse(q), Quaternion::identity, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 90, 0)), 90.0f, 1e-3f);
    // 270 about y is the same turn as -90, and Angle reports the shorter way.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::identity, Quaternion::Euler(0, 270, 0)), 90.0f, 1e-3f);
    // Exactly zero is required here, even though rounding can leave the dot product of q with
    // itself slightly off one.
    EXPECT_EQ(Quaternion::Angle(q, q), 0.0f);
    // Equality absorbs a hundredth of a degree but not a whole degree.
    EXPECT_TRUE(q == Quaternion::Euler(20, 50, -10.01f));
    EXPECT_FALSE(q == Quaternion::Euler(20, 50, -11));
    // The same rotation with the opposite sign is not equal under the dot rule.
    EXPECT_FALSE(q == Quaternion(-q.x, -q.y, -q.z, -q.w));
}

TEST(Quaternion, AngleAxisAndBack) {
    float angle = 0;
    Vector3 axis;
    // The axis goes in with length 2 and must come back with length 1, so the angle cannot depend
    // on the axis length.
    Quaternion::AngleAxis(75, {0, 2, 0}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 75.0f, 1e-3f);
    ExpectNear(axis, Vector3::up);
    Quaternion::identity.ToAngleAxis(angle, axis);
    EXPECT_EQ(angle, 0.0f);
    // Identity has no axis of its own, and right is reported so that the output is still a unit
    // vector.
    ExpectNear(axis, Vector3::right);
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero), Quaternion::identity);
}

TEST(Quaternion, InterpolationAndRotateTowards) {
    const Quaternion a = Quaternion::identity;
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    ExpectSameRotation(Quaternion::Slerp(a, b, 0.5f), Quaternion::Euler(0, 45, 0));
    // Slerp limits t to 0..1 and stops at b, while the unclamped form carries on along the arc: t
    // = 2 turns 90 degrees into 180.
    ExpectSameRotation(Quaternion::Slerp(a, b, 2.0f), b);
    ExpectSameRotation(Quaternion::SlerpUnclamped(a, b, 2.0f), Quaternion::Euler(0, 180, 0));
    ExpectSameRotation(Quaternion::Lerp(a, b, -1.0f), a);
    // Halfway is where a normalised linear blend and a spherical one agree, so 45 holds for Lerp
    // too.
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Lerp(a, b, 0.5f)), 45.0f, 1e-2f);
    // The shorter way is taken even when the target has the other sign.
    const Quaternion negB{-b.x, -b.y, -b.z, -b.w};
    ExpectSameRotation(Quaternion::Slerp(a, negB, 0.5f), Quaternion::Euler(0, 45, 0));
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 30), Quaternion::Euler(0, 30, 0));
    // A step larger than the 90 degrees left ends on the target and does not pass it.
    ExpectSameRotation(Quaternion::RotateTowards(a, b, 500), b);
    const Quaternion n = Quaternion(0, 0, 0, 2).normalized();
    EXPECT_FLOAT_EQ(n.w, 1.0f);
    // Zero length cannot be scaled to one, so the result is identity instead of a division by
    // zero.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).normalized(), Quaternion::identity);
}

TEST(Vector3, ApproximateEqualityUsesTheSquaredDistanceRule) {
    // A gap of 0.000009 counts as equal and 0.00002 does not, so the cut-off distance lies between
    // them. Floats near 3 are about 0.00000024 apart, fine enough to tell these gaps apart.
    EXPECT_TRUE(Vector3(1, 2, 3) == Vector3(1, 2, 3.000009f));
    EXPECT_FALSE(Vector3(1, 2, 3) == Vector3(1, 2, 3.00002f));
    EXPECT_TRUE(Vector2(1, 2) != Vector2(1, 2.00002f));
    EXPECT_TRUE(Vector2(1, 2) == Vector2(1.000005f, 2));
}

TEST(Vector3, NormalizedIsZeroBelowTheThreshold) {
    // The squared length is compared with zero because vector equality would also accept a tiny
    // leftover.
    EXPECT_EQ(Vector3(0, 0, 0.000009f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Vector3(0, 0, 0.00002f).normalized().z, 1.0f);
    // The length is 0.000007 times the square root of two, about 0.0000099: the threshold applies
    // to the whole length, not to single components.
    EXPECT_EQ(Vector2(0.000007f, 0.000007f).normalized().sqrMagnitude(), 0.0f);
    EXPECT_FLOAT_EQ(Vector2(3, 4).normalized().y, 0.8f);
}

TEST(Vector3, ConvertsToAndFromVector2) {
    // Both conversions are implicit: widening fills z with 0 and narrowing drops it.
    const Vector3 v = Vector2(1, 2);
    EXPECT_EQ(v.z, 0.0f);
    const Vector2 w = Vector3(4, 5, 6);
    EXPECT_EQ(w.x, 4.0f);
    EXPECT_EQ(w.y, 5.0f);
}

TEST(Vector3, AnglesAndSignedAngles) {
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::right), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Angle(Vector3::forward, Vector3::back), 180.0f, 1e-4f);
    // A zero vector has no direction, so the angle is defined as 0 and not left as NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero, Vector3::right), 0.0f);
    // Forward to right counts as positive about up, matching the +90 y turn of the quaternions. In
    // two dimensions, positive runs from the x axis towards the y axis.
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::Angle({1, 0}, {-1, 1}), 135.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, 1}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90.0f, 1e-4f);
    EXPECT_EQ(Vector2::Angle(Vector2::zero, Vector2::up), 0.0f);
}

TEST(Vector3, MoveTowardsNeverOvershoots) {
    const Vector3 target{3, 4, 0};
    Vector3 p = Vector3::zero;
    int steps = 0;
    // The cap of 100 steps keeps the test from hanging if the point never arrives.
    while (p != target && steps < 100) {
        const Vector3 next = Vector3::MoveTowards(p, target, 0.7f);
        EXPECT_LE(Vector3::Distance(p, next), 0.7f + 1e-5f);
        EXPECT_LE(Vector3::Distance(next, target), Vector3::Distance(p, target));
        p = next;
        ++steps;
    }
    // The distance is 5, so seven steps of 0.7 cover 4.9 and the eighth covers the last 0.1.
    EXPECT_EQ(steps, 8);
    // The loop ends on approximate equality, so the components are checked again to show that the
    // last step lands exactly on the target.
    EXPECT_EQ(p.x, target.x);
    EXPECT_EQ(p.y, target.y);
    EXPECT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 5).y, 1.0f);
    EXPECT_FLOAT_EQ(Vector2::MoveTowards({0, 0}, {0, 1}, 0.25f).y, 0.25f);
    EXPECT_EQ(math::MoveTowards(1.0f, 2.0f, 5.0f), 2.0f);
    EXPECT_EQ(math::MoveTowards(1.0f, -2.0f, 0.5f), 0.5f);
    // The short way from 350 to 10 is +20, so a step of 5 gives 355. A step of 50 covers the gap
    // and returns the target as given, 10 and not 370.
    EXPECT_EQ(math::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_EQ(math::MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f);
}

TEST(Vector3, SmoothDampConvergesWithoutOvershoot) {
    Vector3 p{0, 0, 0};
    Vector3 velocity;
    const Vector3 target{10, -5, 2};
    for (int i = 0; i < 600; ++i) {
        // The velocity is updated through the argument and feeds the next frame, so each smoothed
        // value needs its own variable that lives across the loop.
        p = Vector3::SmoothDamp(p, target, velocity, 0.3f, math::Infinity, 1.0f / 60.0f);
        // The start is the origin, so target is also the direction of travel. A negative dot
        // product with the remaining offset means the point has gone past.
        EXPECT_GE(Vector3::Dot(target - p, target), -1e-4f) << "overshot at frame " << i;
    }
    ExpectNear(p, target, 1e-3f);

    Vector2 q{0, 0};
    Vector2 v2;
    for (int i = 0; i < 600; ++i) {
        q = Vector2::SmoothDamp(q, {4, 0}, v2, 0.2f, 10.0f, 0.02f);
        EXPECT_LE(q.x, 4.0f);
    }
    EXPECT_NEAR(q.x, 4.0f, 1e-3f);
}

TEST(math, SmoothDampConvergesWithoutOvershootAndRespectsMaxSpeed) {
    float x = 0;
    float velocity = 0;
    float previous = 0;
    for (int i = 0; i < 600; ++i) {
        x = math::SmoothDamp(x, 10.0f, velocity, 0.5f, 4.0f, 1.0f / 60.0f);
        EXPECT_LE(x, 10.0f);
        EXPECT_GE(x, previous);
        // A limit of 4 units per second over a sixtieth of a second allows about 0.067 per frame,
        // plus a little for rounding.
        EXPECT_LE(x - previous, 4.0f / 60.0f + 1e-4f);
        previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);

    // A paused frame neither moves nor poisons the velocity.
    float still = 0;
    // With a time step of zero, working out velocity as distance over time would be 0 / 0, which
    // is NaN and would spread into later frames.
    float at = math::SmoothDamp(3.0f, 3.0f, still, 0.2f, math::Infinity, 0.0f);
    EXPECT_EQ(at, 3.0f);
    EXPECT_FALSE(std::isnan(still));

    float angleVelocity = 0;
    float angle = 350.0f;
    for (int i = 0; i < 600; ++i)
        angle = math::SmoothDampAngle(angle, 20.0f, angleVelocity, 0.2f, math::Infinity, 1.0f / 60.0f);
    // From 350 the short way to 20 is +30, so the angle settles at 380. The result is not wrapped
    // back below 360.
    EXPECT_NEAR(angle, 380.0f, 1e-3f);
}

// Exact halves go to the even neighbour, so 0.5 gives 0 while 1.5 and 2.5 both give 2; other
// values go to the nearest integer.
TEST(math, RoundTiesToEven) {
    const std::vector<std::pair<float, int>> cases = {
        {0.5f, 0},   {1.5f, 2},    {2.5f, 2},    {3.5f, 4},   {-0.5f, 0}, {-1.5f, -2},        {-2.5f, -2},
        {-3.5f, -4}, {2.4999f, 2}, {2.5001f, 3}, {-2.6f, -3}, {0.0f, 0},  {1e9f, 1000000000},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(math::RoundToInt(in), out) << in;
        // A rounded -0.5 may be negative zero, which still compares equal to 0.
        EXPECT_EQ(math::Round(in), float(out)) << in;
    }
    EXPECT_EQ(math::FloorToInt(-0.5f), -1);
    EXPECT_EQ(math::CeilToInt(-0.5f), 0);
    // Values outside the int range stop at its limits and NaN becomes 0, because a plain cast of
    // such a float is undefined in C++.
    EXPECT_EQ(math::RoundToInt(3e10f), 2147483647);
    EXPECT_EQ(math::FloorToInt(-3e10f), -2147483647 - 1);
    EXPECT_EQ(math::RoundToInt(std::nanf("")), 0);
}

TEST(math, Approximately) {
    struct Case {
        float a, b;
        bool equal;
    };
    const std::vector<Case> cases = {
        {1.0f, 1.0f, true},          {1.0f, 1.0000005f, true},    {1.0f, 1.000002f, false},
        {1000.0f, 1000.0009f, true}, {1000.0f, 1000.002f, false}, {0.0f, 1e-44f, true},
        {0.0f, 1e-40f, false},       {-1.0f, 1.0f, false},        {0.1f + 0.2f, 0.3f, true},
    };
    for (const auto& c : cases) EXPECT_EQ(math::Approximately(c.a, c.b), c.equal) << c.a << " vs " << c.b;
}

TEST(math, AnglesRepeatAndPingPong) {
    struct Case {
        float current, target, delta;
    };
    // The delta is the shortest signed turn, above -180 and up to +180. A target of 540 reduces to
    // 180, and -190 becomes +170.
    for (const Case& c : std::vector<Case>{{0, 90, 90},
                                           {350, 10, 20},
                                           {10, 350, -20},
                                           {0, 180, 180},
                                           {0, 540, 180},
                                           {0, -190, 170},
                                           {720, 0, 0}}) {
        EXPECT_FLOAT_EQ(math::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    }
    // Half of the +20 gap is added to 350, and the result stays at 360 without wrapping.
    EXPECT_FLOAT_EQ(math::LerpAngle(350, 10, 0.5f), 360.0f);
    // Negative input also lands between 0 and the length: -1 + 3 = 2.
    EXPECT_FLOAT_EQ(math::Repeat(-1.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(math::Repeat(7.0f, 3.0f), 1.0f);
    // The wave rises to 3 and falls back over a period of 6. An input of 4 is one past the peak,
    // giving 2, and 7 is one into the next period, giving 1.
    EXPECT_FLOAT_EQ(math::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(math::PingPong(7.0f, 3.0f), 1.0f);
}

TEST(math, ClampLerpAndSelection) {
    EXPECT_EQ(math::Clamp(5, 0, 3), 3);
    EXPECT_EQ(math::Clamp(-0.5f, 0, 1), 0.0f);
    EXPECT_EQ(math::Clamp(0.25f, 0.0f, 1.0f), 0.25f);
    EXPECT_EQ(math::Min(1, 2.5f), 1.0f);
    EXPECT_EQ(math::Max({3, 9, -2}), 9);
    EXPECT_EQ(math::Min({3.5f, -9.0f, 2.0f}), -9.0f);
    // An empty list yields 0 instead of reading a first element that does not exist.
    EXPECT_EQ(math::Max(std::initializer_list<float>{}), 0.0f);
    EXPECT_EQ(math::Lerp(0, 10, 1.5f), 10.0f);
    EXPECT_EQ(math::LerpUnclamped(0, 10, 1.5f), 15.0f);
    // A range of zero width returns 0, avoiding a division by zero.
    EXPECT_EQ(math::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_EQ(math::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_EQ(math::SmoothStep(0, 10, 0.5f), 5.0f);
    // Zero counts as positive.
    EXPECT_EQ(math::Sign(0.0f), 1.0f);
    EXPECT_EQ(math::Sign(-0.1f), -1.0f);
    EXPECT_FLOAT_EQ(math::Log(8.0f, 2.0f), 3.0f);
}

// Ties go up: 3, 6 and 12 lie midway between two powers and take the higher one. 100 is 28 below
// 128 but 36 above 64. Zero and negative inputs give 0.
TEST(math, PowersOfTwo) {
    const std::vector<std::pair<int, int>> closest = {{1, 1},   {3, 4},     {5, 4}, {6, 8}, {7, 8},
                                                      {12, 16}, {100, 128}, {0, 0}, {-4, 0}};
    for (const auto& [in, out] : closest) EXPECT_EQ(math::ClosestPowerOfTwo(in), out) << in;
    EXPECT_TRUE(math::IsPowerOfTwo(1));
    EXPECT_TRUE(math::IsPowerOfTwo(1024));
    EXPECT_FALSE(math::IsPowerOfTwo(0));
    EXPECT_FALSE(math::IsPowerOfTwo(12));
}

TEST(math, PerlinNoiseIsSmoothBoundedAndRepeatable) {
    float previous = math::PerlinNoise(0.0f, 0.37f);
    float low = 1.0f;
    float high = 0.0f;
    for (int i = 1; i < 4000; ++i) {
        const float value = math::PerlinNoise(i * 0.01f, 0.37f + i * 0.003f);
        EXPECT_GE(value, 0.0f);
        EXPECT_LE(value, 1.0f);
        // Successive samples move only 0.01 in x and 0.003 in y, so a larger change in value would
        // mean a jump in the noise.
        EXPECT_LT(std::fabs(value - previous), 0.05f);
        low = std::min(low, value);
        high = std::max(high, value);
        previous = value;
    }
    // A constant function would pass the bounds and smoothness checks, so the samples must also
    // cover a real spread.
    EXPECT_GT(high - low, 0.3f);
    EXPECT_EQ(math::PerlinNoise(12.3f, -4.5f), math::PerlinNoise(12.3f, -4.5f));
    // Gradient noise is zero at whole coordinates, which maps to the middle of the 0..1 range.
    // Infinite input has no usable fraction and gives the same midpoint.
    EXPECT_EQ(math::PerlinNoise(3.0f, 7.0f), 0.5f);
    EXPECT_EQ(math::PerlinNoise(math::Infinity, 0.0f), 0.5f);
}

TEST(Vector3, ProjectionsReflectionAndClamp) {
    // The axis need not have unit length: the dot product 8 over the squared length 4 gives 2, and
    // twice {0, 2, 0} is {0, 4, 0}.
    ExpectNear(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0});
    ExpectNear(Vector3::Project({3, 4, 5}, Vector3::zero), Vector3::zero);
    ExpectNear(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up), {3, 0, 5});
    ExpectNear(Vector3::Reflect({1, -1, 0}, Vector3::up), {1, 1, 0});
    ExpectNear(Vector3::ClampMagnitude({0, 10, 0}, 2), {0, 2, 0});
    // A vector already shorter than the limit is left alone, not stretched to it.
    ExpectNear(Vector3::ClampMagnitude({0, 1, 0}, 2), {0, 1, 0});
    const Vector2 r = Vector2::Reflect({1, -1}, Vector2::up);
    EXPECT_FLOAT_EQ(r.y, 1.0f);
    EXPECT_TRUE(Vector2::Perpendicular(Vector2::right) == Vector2::up);
    ExpectNear(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
}

TEST(Vector3, SlerpAndRotateTowardsTurnAndScale) {
    // Direction and length are blended separately: midway between lengths 1 and 3 is 2, along the
    // 45 degree direction.
    ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right * 3.0f, 0.5f),
               Vector3{std::sqrt(0.5f), 0, std::sqrt(0.5f)} * 2.0f);
    ExpectNear(Vector3::Slerp(Vector3::forward, Vector3::right, 7.0f), Vector3::right);
    // Opposite vectors do not fix a plane to turn in, so only the length and the right angle are
    // checked, not the side taken.
    const Vector3 half = Vector3::Slerp(Vector3::forward, Vector3::back, 0.5f);
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::forward), 0.0f, 1e-5f);

    // The turn limit is in radians here, unlike the quaternion version, which takes degrees. The
    // last argument limits the change in length, so 1 grows to 1.5 and not to 2.
    const Vector3 turned =
        Vector3::RotateTowards(Vector3::forward, Vector3::right * 2.0f, math::PI / 6, 0.5f);
    EXPECT_NEAR(Vector3::Angle(turned, Vector3::forward), 30.0f, 1e-3f);
    EXPECT_NEAR(turned.magnitude(), 1.5f, 1e-5f);
    ExpectNear(Vector3::RotateTowards(Vector3::forward, Vector3::right, 10.0f, 0.0f), Vector3::right);
}

TEST(Vector3, IndexOutOfRangeLogsAndReadsZero) {
    LogCapture capture;
    Vector3 v{1, 2, 3};
    EXPECT_EQ(v[2], 3.0f);
    EXPECT_EQ(v[3], 0.0f);
    // A write through a bad index must leave the components as they were, so the reference handed
    // back cannot be to any of them.
    v[-1] = 9.0f;
    ExpectNear(v, {1, 2, 3});
    // One message for the read at 3 and one for the write at -1; the valid read at 2 adds none.
    EXPECT_EQ(capture.Count("Invalid Vector3 index!"), 2);
    Vector2 w{1, 2};
    EXPECT_EQ(w[5], 0.0f);
    EXPECT_TRUE(capture.Contains("Invalid Vector2 index!"));
}

TEST(Matrix4x4, TrsAppliesScaleThenRotationThenTranslation) {
    const Vector3 pos{1, 2, 3};
    const Quaternion rot = Quaternion::Euler(0, 90, 0);
    const Vector3 scale{2, 3, 4};
    const Matrix4x4 trs = Matrix4x4::TRS(pos, rot, scale);
    const Vector3 p{0.5f, -1, 2};
    // The point scales to {1, -3, 8}, the turn about y makes it {8, -3, -1}, and the translation
    // gives {9, -1, 2}. MultiplyVector stops before the translation.
    ExpectNear(trs.MultiplyPoint3x4(p), pos + rot * Vector3::Scale(p, scale));
    ExpectNear(trs.MultiplyPoint(p), pos + rot * Vector3::Scale(p, scale));
    ExpectNear(trs.MultiplyVector(p), rot * Vector3::Scale(p, scale));
    // The rightmost matrix acts first, so scale comes last in the product.
    const Matrix4x4 composed = Matrix4x4::Translate(pos) * Matrix4x4::Rotate(rot) * Matrix4x4::Scale(scale);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], trs.m[i], 1e-6f) << i;
    // Column-major: the translation is the last column.
    EXPECT_EQ(trs(0, 3), 1.0f);
    // Index 13 is 3 * 4 + 1, column 3 and row 1, which holds the y translation.
    EXPECT_EQ(trs.m[13], 2.0f);
}

TEST(Matrix4x4, InverseUndoesAndTransposeSwaps) {
    const Matrix4x4 trs = Matrix4x4::TRS({4, -2, 7}, Quaternion::Euler(30, 60, -20), {2, 0.5f, 3});
    const Matrix4x4 product = trs * trs.inverse();
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col)
            EXPECT_NEAR(product(row, col), row == col ? 1.0f : 0.0f, 1e-5f) << row << "," << col;
    const Vector3 p{1, 2, 3};
    ExpectNear(trs.inverse().MultiplyPoint3x4(trs.MultiplyPoint3x4(p)), p, 1e-4f);
    // Only scale changes volume: 2 * 0.5 * 3 = 3.
    EXPECT_NEAR(trs.determinant(), 3.0f, 1e-4f);
    // A zero scale on y flattens space and cannot be undone, so the inverse is the zero matrix.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).inverse(), Matrix4x4::zero);
    const Matrix4x4 t = trs.transpose();
    EXPECT_EQ(t(3, 0), trs(0, 3));
    EXPECT_EQ(t.transpose(), trs);
}

// The changed bottom row makes w equal to z. For {2, 4, 2}, w is 2 and the point is halved,
// whereas MultiplyPoint3x4 ignores that row.
TEST(Matrix4x4, MultiplyPointDividesByW) {
    Matrix4x4 projective = Matrix4x4::identity;
    projective(3, 2) = 1.0f;
    projective(3, 3) = 0.0f;
    ExpectNear(projective.MultiplyPoint({2, 4, 2}), {1, 2, 1});
    ExpectNear(projective.MultiplyPoint3x4({2, 4, 2}), {2, 4, 2});
}

TEST(Color, HsvRoundTripsAndKnownHues) {
    struct Case {
        float h, s, v;
        Color rgb;
    };
    const std::vector<Case> cases = {
        {0.0f, 1.0f, 1.0f, Color::red},
        {1.0f / 3.0f, 1.0f, 1.0f, Color::green},
        {2.0f / 3.0f, 1.0f, 1.0f, Color::blue},
        {0.5f, 1.0f, 1.0f, Color::cyan},
        {0.0f, 0.0f, 0.5f, Color::gray},
        {0.0f, 0.0f, 0.0f, Color::black},
        {1.0f / 12.0f, 1.0f, 1.0f, {1.0f, 0.5f, 0.0f}},
        {5.0f / 6.0f, 0.5f, 0.8f, {0.8f, 0.4f, 0.8f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "h " << c.h << " s " << c.s << " v " << c.v);
        const Color rgb = Color::HSVToRGB(c.h, c.s, c.v);
        EXPECT_NEAR(rgb.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(rgb.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(rgb.b, c.rgb.b, 1e-5f);
        EXPECT_EQ(rgb.a, 1.0f);
        // Starting at -1 shows that the outputs are written even where the answer is 0.
        float h = -1, s = -1, v = -1;
        Color::RGBToHSV(rgb, h, s, v);
        // Grey has no hue, and black has neither hue nor saturation, so those parts come back as 0
        // whatever went in.
        EXPECT_NEAR(h, c.s == 0.0f || c.v == 0.0f ? 0.0f : c.h, 1e-5f);
        EXPECT_NEAR(s, c.v == 0.0f ? 0.0f : c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
    }
    // Hue 1 wraps to red.
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1.0f, 1.0f), Color::red);
}

TEST(Color, HexParsingAcceptsOnlyTheTwoForms) {
    const auto opaque = Color::FromHex("#FF8000");
    // ASSERT stops the test here, since dereferencing an empty optional below would be undefined
    // behaviour.
    ASSERT_TRUE(opaque.has_value());
    EXPECT_EQ(*opaque, Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    const auto translucent = Color::FromHex("#00ff0080");
    ASSERT_TRUE(translucent.has_value());
    EXPECT_NEAR(translucent->a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(translucent->g, 1.0f);

    LogCapture capture;
    // The strings cover empty text, a bare hash, a missing hash, five, seven and ten digits, a
    // letter outside the hex range, and a space. The last has a valid length, so its characters
    // must be checked too.
    for (const char* bad : {"", "#", "FF8000", "#FF800", "#FF8000F", "#GG8000", "#FF8000FF00", "#ff 000"}) {
        EXPECT_FALSE(Color::FromHex(bad).has_value()) << bad;
    }
    EXPECT_EQ(capture.texts(LogLevel::Warning).size(), 8u);
    EXPECT_TRUE(capture.Contains("Not a hex colour: \"#GG8000\""));
}

TEST(Color, Color32ConversionRoundsAndClamps) {
    // 0.5 * 255 is 127.5 and rounds up to 128, 0.2 gives 51, and the two values outside 0..1 are
    // clamped first.
    const Color32 c = Color(0.5f, 1.5f, -0.2f, 0.2f);
    EXPECT_EQ(c, Color32(128, 255, 0, 51));
    const Color back = Color32(255, 0, 51, 255);
    EXPECT_EQ(back, Color(1.0f, 0.0f, 0.2f, 1.0f));
    for (int i = 0; i < 256; ++i) {
        const auto byte = static_cast<std::uint8_t>(i);
        // A byte must survive the trip through float; truncating where rounding is needed could
        // lose one.
        EXPECT_EQ(Color32(Color(Color32(byte, byte, byte, byte))), Color32(byte, byte, byte, byte));
    }
}

TEST(Color, ArithmeticLerpAndEquality) {
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color(0.5f, 0.5f, 0.5f, 1.0f));
    EXPECT_EQ(Color::Lerp(Color::black, Color::white, 3.0f), Color::white);
    // Nothing is clamped in this form, so red and alpha both run on to 2.
    EXPECT_EQ(Color::LerpUnclamped(Color::clear, Color::red, 2.0f), Color(2.0f, 0.0f, 0.0f, 2.0f));
    EXPECT_EQ(Color::red * 0.5f, Color(0.5f, 0.0f, 0.0f, 0.5f));
    // Yellow has green 235/255 and blue 4/255, not 1 and 0, and grey halves both.
    EXPECT_EQ(Color::yellow * Color::gray, Color(0.5f, 235.0f / 510.0f, 2.0f / 255.0f, 1.0f));
    EXPECT_EQ(Color::white - Color::red + Color::clear, Color(0, 1, 1, 0));
    EXPECT_EQ(Color::white / 2.0f, Color(0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_TRUE(Color(0.2f, 0.2f, 0.2f) == Color(0.200001f, 0.2f, 0.2f));
    EXPECT_FALSE(Color(0.2f, 0.2f, 0.2f) == Color(0.2f, 0.2f, 0.2f, 0.99f));
}

TEST(Rect, EdgesContainmentAndOverlap) {
    // Position then size, so this spans x from 1 to 5 and y from 2 to 5. The lower edges belong to
    // the rectangle and the upper ones do not.
    const Rect r{1, 2, 4, 3};
    EXPECT_TRUE(r.Contains({1, 2}));
    EXPECT_FALSE(r.Contains({5, 3}));
    EXPECT_FALSE(r.Contains({3, 5}));
    EXPECT_TRUE(r.Contains({4.99f, 4.99f}));
    EXPECT_TRUE(r.center() == Vector2(3, 3.5f));
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 5, 5), r);

    // Negative sizes run back from 5, 5 to 1, 2. Such a rectangle contains nothing unless the
    // extra flag allows inversion; Overlaps follows the same rule.
    const Rect inverted{5, 5, -4, -3};
    EXPECT_FALSE(inverted.Contains({3, 3}));
    EXPECT_TRUE(inverted.Contains({3, 3}, true));

    EXPECT_TRUE(r.Overlaps({4, 4, 2, 2}));
    EXPECT_FALSE(r.Overlaps({5, 2, 2, 2}));  // sharing an edge only
    EXPECT_FALSE(r.Overlaps({6, 6, -2, -2}));
    EXPECT_TRUE(r.Overlaps({6, 6, -2, -2}, true));
}

TEST(Bounds, MinMaxContainmentAndGrowth) {
    // The constructor takes the centre and the full size, so the corners lie half the size away.
    // Unlike Rect, the upper corner counts as inside.
    Bounds b{{0, 0, 0}, {2, 4, 6}};
    ExpectNear(b.min(), {-1, -2, -3});
    ExpectNear(b.max(), {1, 2, 3});
    EXPECT_TRUE(b.Contains({1, 2, 3}));
    EXPECT_FALSE(b.Contains({1.01f, 0, 0}));
    // This box starts at x = 1, exactly where b ends, and touching counts as intersecting. The
    // next one starts at 1.5 and misses.
    EXPECT_TRUE(b.Intersects(Bounds{{2, 0, 0}, {2, 2, 2}}));
    EXPECT_FALSE(b.Intersects(Bounds{{2.5f, 0, 0}, {2, 2, 2}}));
    ExpectNear(b.ClosestPoint({5, 0, -9}), {1, 0, -3});
    ExpectNear(b.ClosestPoint({0.5f, 0.5f, 0.5f}), {0.5f, 0.5f, 0.5f});

    b.Encapsulate(Vector3{4, 0, 0});
    ExpectNear(b.min(), {-1, -2, -3});
    ExpectNear(b.max(), {4, 2, 3});
    b.Encapsulate(Bounds{{0, 10, 0}, {2, 2, 2}});
    ExpectNear(b.max(), {4, 11, 3});
    // Expand adds to the full size, not to each side: 5, 13, 6 becomes 7, 15, 8.
    b.Expand(2);
    ExpectNear(b.size(), {7, 15, 8});
    b.SetMinMax({0, 0, 0}, {2, 2, 2});
    ExpectNear(b.center, {1, 1, 1});
    ExpectNear(b.extents, {1, 1, 1});
}

TEST(Vector2Int, ArithmeticConversionAndHashing) {
    const Vector2Int a{2, -3};
    EXPECT_EQ(a + Vector2Int::one, Vector2Int(3, -2));
    EXPECT_EQ(a - Vector2Int::up, Vector2Int(2, -4));
    EXPECT_EQ(a * 3, Vector2Int(6, -9));
    EXPECT_EQ(a * Vector2Int(2, 2), Vector2Int(4, -6));
    const Vector2 widened = a;
    EXPECT_EQ(widened.y, -3.0f);
    // The tie at 2.5 goes to the even 2, as with the scalar rounding.
    EXPECT_EQ(Vector2Int::RoundToInt({2.5f, -0.6f}), Vector2Int(2, -1));
    const Vector3 v = Vector3Int(1, 2, 3) + Vector3Int::forward;
    ExpectNear(v, {1, 2, 4});
    // A hash that merely added or xored the components would give swapped pairs the same value.
    EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));
    EXPECT_NE(std::hash<Vector3Int>{}({1, 2, 3}), std::hash<Vector3Int>{}({1, 2, 4}));
}
