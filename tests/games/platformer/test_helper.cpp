// The shared rules: contact sides of touching boxes, boxes inside boxes and eased interpolation.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "games/platformer/physics/Helper.h"

using namespace engine;
using namespace Tandemtrek;

namespace {

// Takes the lower left corner first, then the upper right. The boxes have no depth, so only x and
// y matter.
Bounds Box(float x0, float y0, float x1, float y1) {
    Bounds bounds;
    bounds.SetMinMax(Vector3(x0, y0, 0), Vector3(x1, y1, 0));
    return bounds;
}

TEST(Helper, ContactSidesOfTheUnitBox) {
    const Bounds self = Box(0, 0, 1, 1);
    struct Case {
        Bounds other;
        Direction side;
        const char* what;
    };
    // With a tolerance of 0.05, a left edge at 1.04 is 0.04 away and still touches, while 1.06 is
    // 0.06 away and does not. The corner box touches both the top and the right side, and Up wins.
    // The last box lies 0.25 inside every edge, too deep to count as contact.
    const Case cases[] = {
        {Box(0, 1, 1, 2), Direction::Up, "on top"},
        {Box(0, -1, 1, 0), Direction::Down, "below"},
        {Box(-1, 0, 0, 1), Direction::Left, "left"},
        {Box(1, 0, 2, 1), Direction::Right, "right"},
        {Box(1, 1, 2, 2), Direction::Up, "a corner counts as on top"},
        {Box(1.04f, 0.2f, 2, 0.8f), Direction::Right, "a gap within the tolerance"},
        {Box(1.06f, 0.2f, 2, 0.8f), Direction::None, "a gap past the tolerance"},
        {Box(0.25f, 0.25f, 0.75f, 0.75f), Direction::None, "deep overlap"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Helper::ContactDirectionWith(self, c.other, 0.05f), c.side) << c.what;
    EXPECT_EQ(Helper::ContactDirectionWith(Box(0, 1, 1, 2), self), Direction::Down)
        << "seen from the upper box";
}

TEST(Helper, EasedLerp) {
    LogCapture log;
    struct Case {
        float t;
        Accel easing;
        float result;
    };
    // Halfway, Increasing gives about 2.93 and Decreasing about 7.07, one behind and one ahead of
    // the plain 5. A t outside 0 to 1 gives the nearer end, even with an unknown easing.
    const Case cases[] = {
        {0.5f, Accel::None, 5.0f},
        {0.5f, Accel::Increasing, 10.0f * (1.0f - std::cos(math::PI / 4.0f))},
        {0.5f, Accel::Decreasing, 10.0f * std::sin(math::PI / 4.0f)},
        {1.5f, Accel::Increasing, 10.0f},
        {1.5f, static_cast<Accel>(9), 10.0f},
        {-0.5f, Accel::Decreasing, 0.0f},
        {-0.5f, static_cast<Accel>(9), 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(Helper::Lerp(0.0f, 10.0f, c.t, c.easing), c.result, 1e-4f)
            << "t " << c.t << " easing " << static_cast<int>(c.easing);
    // Has to stand before the calls below, which log this message on purpose.
    EXPECT_FALSE(log.Contains("Accelation is Invalid")) << "past either end no easing is looked at";

    // Inside the range an unknown easing is looked at: it logs and returns zero. The float and the
    // vector form each log once, hence the count of 2.
    EXPECT_EQ(Helper::Lerp(0.0f, 10.0f, 0.5f, static_cast<Accel>(9)), 0.0f);
    EXPECT_EQ(Helper::Lerp(Vector3(0, 0, 0), Vector3(10, 10, 10), 0.5f, static_cast<Accel>(9)),
              Vector3::zero);
    EXPECT_EQ(log.Count("Accelation is Invalid"), 2);
    EXPECT_EQ(Helper::Lerp(Vector3(0, 0, 0), Vector3(10, 20, 0), 0.5f), Vector3(5, 10, 0));
}

TEST(Helper, ContainsAndIndexOf) {
    EXPECT_TRUE(Helper::Contains(Box(0, 0, 2, 2), Box(0.5f, 0.5f, 1.5f, 1.5f)));
    EXPECT_TRUE(Helper::Contains(Box(0, 0, 2, 2), Box(0, 0, 2, 2))) << "equal boxes";
    EXPECT_FALSE(Helper::Contains(Box(0, 0, 2, 2), Box(1, 0, 3, 1))) << "sticks out on the right";
    // With a value stored twice, the first position counts; a value that is not there gives -1.
    EXPECT_EQ(Helper::GetIndexOf(std::vector<int>{4, 7, 7}, 7), 1);
    EXPECT_EQ(Helper::GetIndexOf(std::vector<int>{4, 7}, 3), -1);
}

}  // namespace
