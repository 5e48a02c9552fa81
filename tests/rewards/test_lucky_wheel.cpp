// The lucky wheel's state on a fixed clock, the countdown text and the wheel's geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "rewards/KVXDate.h"
#include "rewards/KVXLuckyWheelManager.h"
#include "rewards/KVXPickerWheelPopUp.h"
#include "tests/support/TestApp.h"

using namespace engine;
using testing_support::TestApp;
using SpinStatus = KVXLuckyWheelManager::SpinStatus;
using KVXUIManagerV2::KVXPickerWheelPopUp;

namespace {

// 2027-03-01T10:00:00Z.
constexpr std::int64_t T = 1803895200;

// Installs a single scene holding just the manager, without the popup, so the tests play the
// popup's part and set the spin status themselves.
TestApp::Settings WheelScene() {
    TestApp::Settings settings;
    settings.options.now = "2027-03-01T10:00:00Z";
    settings.install = [](const AppOptions&) {
        Scenes::Register(0, "Wheel",
                         [] { SceneObject::Create("Wheel")->AddComponent<KVXLuckyWheelManager>(); });
    };
    return settings;
}

// Looks the instance up on each call, because a restart replaces the manager and a kept reference
// would dangle.
KVXLuckyWheelManager& Wheel() {
    KVXLuckyWheelManager* wheel = KVXLuckyWheelManager::Instance();
    EXPECT_NE(wheel, nullptr);
    return *wheel;
}

// Without a stored time the fallback 86400 is used, which lies far more than 300 seconds before T,
// so no cooldown is left. Reading the fallback does not write it to the store.
TEST(LuckyWheelState, ANewPlayerHasNoCountdown) {
    TestApp app(WheelScene());
    app.Frames(2);
    EXPECT_EQ(KVXDate::NowTimeInterval(), T);
    EXPECT_EQ(Wheel().TimeUseLuckyWheel.Get(), 86400);
    EXPECT_EQ(Wheel().countDown.Get(), 0);
    EXPECT_EQ(Wheel().SpiningStatus.Get(), SpinStatus::IDLE);
    EXPECT_FALSE(Prefs::HasKey("TimeUseLuckyWheel"));
}

TEST(LuckyWheelState, ADoneSpinStampsNowAndCountsTheCooldownDown) {
    TestApp app(WheelScene());
    app.Frames(1);
    std::vector<std::int64_t> counts;
    Wheel().countDown.Binding([&](std::int64_t c) { counts.push_back(c); });
    // Forgets any value delivered while binding, so the list starts with the spin.
    counts.clear();
    const std::int64_t spunAt = KVXDate::NowTimeInterval();
    Wheel().SpiningStatus.Set(SpinStatus::DONE, true);
    EXPECT_EQ(Wheel().TimeUseLuckyWheel.Get(), spunAt);
    EXPECT_EQ(Prefs::GetString("TimeUseLuckyWheel"), std::to_string(spunAt));
    // Both values arrive before a frame has run: the full 300, then the first step of the routine.
    EXPECT_EQ(counts, (std::vector<std::int64_t>{300, 299}));
    // The half second keeps each check away from a tick: 298.5 seconds in, the count is 1, and at
    // 299.5 it is 0 while the routine still waits out its last second.
    app.Seconds(298.5f);
    EXPECT_EQ(Wheel().countDown.Get(), 1);
    app.Seconds(1.0f);
    EXPECT_EQ(Wheel().countDown.Get(), 0) << "0 from T + 299";
    EXPECT_FALSE(Wheel().countDownEnumator.done());
    app.Seconds(1.0f);
    EXPECT_TRUE(Wheel().countDownEnumator.done()) << "the routine ends at T + 300";
    EXPECT_EQ(Wheel().countDown.Get(), 0);
}

// What is left is 300 minus the age of the last spin: 100 seconds ago leaves 200, and 300 or more
// leaves nothing. A time in the future is treated as a spin made now, so a clock set back cannot
// stretch the wait beyond 300.
TEST(LuckyWheelState, ARestartResumesFromTheStoredTime) {
    struct Case {
        std::int64_t storedAgo;  // the last spin, seconds before now (negative: in the future)
        std::int64_t expected;
    };
    for (const Case& c : {Case{100, 200}, Case{300, 0}, Case{301, 0}, Case{-5000, 300}}) {
        SCOPED_TRACE(c.storedAgo);
        TestApp app(WheelScene());
        Prefs::SetString("TimeUseLuckyWheel", std::to_string(T - c.storedAgo));
        app.Restart();
        app.Frames(1);
        // A running countdown has taken its first step by now, so 200 reads as 199; a finished one
        // stays at 0.
        EXPECT_EQ(Wheel().countDown.Get(), c.expected == 0 ? 0 : c.expected - 1);
        if (c.storedAgo < 0) {
            EXPECT_LE(Wheel().TimeUseLuckyWheel.Get(), KVXDate::NowTimeInterval());
            // The corrected time is written back too, so the next start does not meet the future
            // stamp again.
            EXPECT_EQ(Prefs::GetString("TimeUseLuckyWheel"), std::to_string(Wheel().TimeUseLuckyWheel.Get()));
        }
    }
}

TEST(LuckyWheelState, AnUnreadableStoredTimeGivesAFreeSpin) {
    TestApp app(WheelScene());
    Prefs::SetString("TimeUseLuckyWheel", "yesterday");
    app.Restart();
    app.Frames(1);
    EXPECT_EQ(Wheel().TimeUseLuckyWheel.Get(), 86400);
    EXPECT_EQ(Wheel().countDown.Get(), 0);
    EXPECT_TRUE(app.log().Contains(
        "Stored \"TimeUseLuckyWheel\" is not a whole number (\"yesterday\"); using 86400"));
    // The fallback is used in memory only, and the unreadable text stays in the store as it was.
    EXPECT_EQ(Prefs::GetString("TimeUseLuckyWheel"), "yesterday");
}

TEST(LuckyWheelState, TheCountdownText) {
    struct Case {
        std::int64_t seconds;
        const char* text;
    };
    // Parts are not padded with zeros, and hours do not roll over into days: 90061 is 25 * 3600 +
    // 60 + 1.
    for (const Case& c : {Case{0, "0:0:0"}, Case{299, "0:4:59"}, Case{3725, "1:2:5"}, Case{90061, "25:1:1"}})
        EXPECT_EQ(KVXDate::GetDayHouseMinSecondString(c.seconds), c.text) << c.seconds;
}

TEST(LuckyWheelGeometry, TheSectorUnderThePointer) {
    struct Case {
        float angle;
        int sectors;
        int index;
    };
    // The seven-sector cases fit a width cut to whole degrees, 51: 356.5 is still in sector 6,
    // while 358 lies past 7 * 51 = 357 and wraps to 0. No sectors at all gives 0 and no division
    // by zero.
    for (const Case& c : {Case{100, 8, 2}, Case{359.9f, 8, 7}, Case{0, 8, 0}, Case{44.99f, 8, 0},
                          Case{45, 8, 1}, Case{358, 7, 0}, Case{356.5f, 7, 6}, Case{10, 0, 0}})
        EXPECT_EQ(KVXPickerWheelPopUp::SectorAt(c.angle, c.sectors), c.index)
            << c.angle << " of " << c.sectors;
}

TEST(LuckyWheelGeometry, ASpinSlowsDownFrameByFrame) {
    const float frame = 1.0f / 60.0f;
    const int frames = KVXPickerWheelPopUp::SpinFrames(5, frame, 1.25f);
    EXPECT_EQ(frames, 301);
    // The total fits a turn that shrinks by the frame time each frame, from 301/60 degrees down to
    // 1/60: 301 * 302 / 2 / 60 = 757.52.
    EXPECT_NEAR(KVXPickerWheelPopUp::SpinDegrees(frames, frame), 757.52, 0.01);
}

}  // namespace
