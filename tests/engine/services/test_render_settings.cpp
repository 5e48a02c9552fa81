// The quality settings and the vibration stand-in: fog shows in the scene, the mip limit and
// samples are recorded, the quality level is clamped into its table, and every run starts afresh.
#include <gtest/gtest.h>

#include "engine/render/SceneLighting.h"
#include "engine/services/Device.h"
#include "engine/services/RenderSettings.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(RenderSettingsTest, EachSettingKeepsItsValueWithinItsRange) {
    testing_support::BareEngine engine;
    RenderSettings::SetFog(true);
    EXPECT_TRUE(SceneLighting::fog().enabled);
    RenderSettings::SetFog(false);
    EXPECT_FALSE(SceneLighting::fog().enabled);

    RenderSettings::SetMipLimit(3);
    EXPECT_EQ(RenderSettings::mipLimit(), 3);
    // A negative limit is raised to zero, and the quality check at the end relies on this zero
    // still being in place.
    RenderSettings::SetMipLimit(-4);
    EXPECT_EQ(RenderSettings::mipLimit(), 0);

    // Each pair is the requested count and the one kept. Values between steps go down, so 3 gives
    // 2; 64 is capped at 8, while 1 and -1 both mean none.
    const int samples[][2] = {{0, 0}, {1, 0}, {2, 2}, {3, 2}, {8, 8}, {64, 8}, {-1, 0}};
    for (const auto& row : samples) {
        RenderSettings::SetAntiAliasing(row[0]);
        EXPECT_EQ(RenderSettings::antiAliasing(), row[1]) << row[0];
    }

    EXPECT_EQ(RenderSettings::qualityNames(), (std::vector<std::string>{"Low", "Medium", "High"}));
    // Three names give levels 0 to 2, so 3 becomes 2 and -5 becomes 0.
    const int levels[][2] = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {-5, 0}};
    for (const auto& row : levels) {
        RenderSettings::SetQualityLevel(row[0]);
        EXPECT_EQ(RenderSettings::qualityLevel(), row[1]) << row[0];
    }
    RenderSettings::SetQualityLevel(0);
    EXPECT_EQ(RenderSettings::mipLimit(), 0) << "a quality level changes no other setting";
}

// The settings and the vibration count are static and outlive an engine object. The inner scope
// ends the first run with changed values, so the second engine has something to reset.
TEST(RenderSettingsTest, AVibrationIsCountedAndEveryRunStartsAfresh) {
    {
        testing_support::BareEngine engine;
        Device::Vibrate();
        Device::Vibrate();
        EXPECT_EQ(Device::vibrations(), 2);
        RenderSettings::SetMipLimit(2);
        RenderSettings::SetQualityLevel(0);
    }
    testing_support::BareEngine engine;
    EXPECT_EQ(Device::vibrations(), 0);
    EXPECT_EQ(RenderSettings::mipLimit(), 0);
    // A new run starts at the highest level, not at the 0 chosen in the previous one.
    EXPECT_EQ(RenderSettings::qualityLevel(), 2);
}
