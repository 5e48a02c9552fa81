/*
 * Exercises the program-wide random generator through a fixture that puts it in a known state
 * before each test. Some tests draw from the seeded generator and check ranges, spread and
 * repeatability. Others install a source of fixed raw 32-bit numbers, which makes the expected
 * results exact. Source and seed are shared state, so a replaced source has to be reset before
 * later draws can use the generator again.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"

using namespace engine;

namespace {

class RandomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Random::ResetSource();
        Random::InitState(0);
    }
    // Also runs after a failed ASSERT, so a replaced source that refers to a local variable cannot
    // outlive its test.
    void TearDown() override { Random::ResetSource(); }
};

std::vector<float> Draws(int count) {
    std::vector<float> out;
    for (int i = 0; i < count; ++i) out.push_back(Random::value());
    return out;
}

}  // namespace

TEST_F(RandomTest, IntRangeExcludesMaxAndCoversEveryValue) {
    struct Case {
        int min, max;
    };
    for (const Case c : std::vector<Case>{{0, 10}, {-5, 4}, {1, 2}, {-3, -1}, {0, 7}}) {
        std::set<int> seen;
        for (int i = 0; i < 5000; ++i) {
            const int v = Random::Range(c.min, c.max);
            ASSERT_GE(v, c.min);
            ASSERT_LT(v, c.max);
            seen.insert(v);
        }
        // With 5000 draws over at most ten values, a value that never appears points to a wrong
        // range and not to chance.
        EXPECT_EQ(static_cast<int>(seen.size()), c.max - c.min) << c.min << ".." << c.max;
    }
}

TEST_F(RandomTest, IntRangeEqualAndReversedBounds) {
    EXPECT_EQ(Random::Range(4, 4), 4);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        // Reversed bounds still include the first argument and exclude the second, leaving 5, 4
        // and 3.
        const int v = Random::Range(5, 2);
        ASSERT_GT(v, 2);
        ASSERT_LE(v, 5);
        seen.insert(v);
    }
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5}));
    // The full int span neither overflows nor leaves the range.
    for (int i = 0; i < 100; ++i) {
        // The span is 4294967295, which does not fit an int, so it has to be computed in a wider
        // or unsigned type.
        const int v = Random::Range(-2147483647 - 1, 2147483647);
        EXPECT_LT(v, 2147483647);
    }
}

TEST_F(RandomTest, FloatRangeReachesBothEnds) {
    struct Case {
        float min, max;
    };
    for (const Case c : std::vector<Case>{{0.1f, 0.3f}, {-2.5f, 7.25f}, {3.0f, -1.0f}, {1.0f, 1.0f}}) {
        Random::SetSource([] { return 0u; });
        // Raw zero must give the first bound exactly and all bits set the second, even when the
        // bounds are reversed.
        EXPECT_EQ(Random::Range(c.min, c.max), c.min);
        Random::SetSource([] { return 0xFFFFFFFFu; });
        EXPECT_EQ(Random::Range(c.min, c.max), c.max);
    }
    Random::SetSource([] { return 0x80000000u; });
    EXPECT_NEAR(Random::Range(0.0f, 10.0f), 5.0f, 1e-5f);
    EXPECT_NEAR(Random::value(), 0.5f, 1e-6f);
    Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Random::value(), 1.0f);
}

TEST_F(RandomTest, MixedArgumentsPickTheFloatRange) {
    Random::SetSource([] { return 0xFFFFFFFFu; });
    // One floating argument is enough to choose the float overload, which can reach its upper
    // bound.
    EXPECT_EQ(Random::Range(0, 2.5f), 2.5f);
    EXPECT_EQ(Random::Range(0.0, 4), 4.0f);
    Random::SetSource([] { return 5u; });
    // Two ints choose the integer overload: 5 % 3 = 2.
    EXPECT_EQ(Random::Range(0, 3), 2);
}

TEST_F(RandomTest, FloatDrawsStayInsideTheirRange) {
    for (int i = 0; i < 5000; ++i) {
        const float v = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(v, -1.0f);
        ASSERT_LE(v, 1.0f);
        const float u = Random::value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
}

TEST_F(RandomTest, SameSeedSameSequenceAndStateRestores) {
    Random::InitState(1234);
    const std::vector<float> first = Draws(50);
    Random::InitState(1234);
    EXPECT_EQ(Draws(50), first);
    Random::InitState(1235);
    EXPECT_NE(Draws(50), first);

    Random::InitState(-7);
    Draws(3);
    const Random::State saved = Random::state();
    const std::vector<float> next = Draws(20);
    Random::SetState(saved);
    EXPECT_EQ(Draws(20), next);
}

TEST_F(RandomTest, KnownStreamForSeedZero) {
    // Pins the generator so a change to it (and to every seeded run) cannot pass unnoticed.
    Random::InitState(0);
    std::vector<int> rolls;
    for (int i = 0; i < 8; ++i) rolls.push_back(Random::Range(0, 100));
    // The list depends on the seeding, the generator and the mapping to 0..99, so a change to any
    // of them can show up here.
    EXPECT_EQ(rolls, (std::vector<int>{5, 61, 34, 25, 62, 74, 44, 56}));
}

TEST_F(RandomTest, ReplacedSourceDrivesIntegersByRemainderAndLeavesTheGeneratorAlone) {
    const Random::State before = Random::state();
    std::uint32_t counter = 0;
    Random::SetSource([&counter] { return counter++; });
    EXPECT_EQ(Random::Range(0, 10), 0);
    EXPECT_EQ(Random::Range(0, 10), 1);
    // The third draw is raw 2, so 5 + 2 % 3 = 7.
    EXPECT_EQ(Random::Range(5, 8), 7);
    EXPECT_EQ(Random::Range(0, 2), 1);
    // Raw 4 counts down from the first bound: 8 - 4 % 3 = 7.
    EXPECT_EQ(Random::Range(8, 5), 7);
    EXPECT_EQ(Random::state(), before);
    Random::ResetSource();
    // The generator was not advanced by the replaced source, so this draw must match the one made
    // after restoring the earlier state.
    const float a = Random::value();
    Random::SetState(before);
    EXPECT_EQ(Random::value(), a);
}

TEST_F(RandomTest, AllZeroStateIsRefused) {
    LogCapture capture;
    Random::SetState(Random::State{});
    EXPECT_NE(Random::state(), Random::State{});
    EXPECT_EQ(capture.texts(LogLevel::Warning).size(), 1u);
}

TEST_F(RandomTest, StaticsResetReturnsToSeedZeroAndTheRealSource) {
    Random::InitState(0);
    const std::vector<float> fresh = Draws(10);
    Random::InitState(99);
    Random::SetSource([] { return 0u; });
    // Has to undo both the seed of 99 and the constant source, or the draws below would differ.
    Statics::ResetAll();
    EXPECT_EQ(Draws(10), fresh);
}

TEST_F(RandomTest, GeometricDraws) {
    for (int i = 0; i < 2000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const Quaternion q = Random::rotation();
        ASSERT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    }
    // Constant sources (as tests use) must not hang or leave the shapes.
    for (std::uint32_t raw : {0u, 0xFFFFFFFFu}) {
        Random::SetSource([raw] { return raw; });
        EXPECT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
        EXPECT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        EXPECT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
    }
}

TEST_F(RandomTest, DrawsSpreadEvenly) {
    std::vector<int> buckets(10, 0);
    for (int i = 0; i < 20000; ++i) ++buckets[static_cast<std::size_t>(Random::Range(0, 10))];
    for (int count : buckets) {
        // About 2000 are expected per bucket with a standard deviation near 42, so a margin of 300
        // leaves ample room for chance.
        EXPECT_GT(count, 1700);
        EXPECT_LT(count, 2300);
    }
    double sumX = 0;
    for (int i = 0; i < 20000; ++i) sumX += Random::insideUnitSphere().x;
    EXPECT_NEAR(sumX / 20000, 0.0, 0.02);
}
