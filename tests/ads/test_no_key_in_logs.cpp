/*
 * Searches complete logs for the configured keys, once after a run through both ad layers in each
 * of four ad modes and once after start-up over a broken configuration. The keys are collected
 * with Keys, and ExpectNoKey then looks for them in every captured line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdAssignment.h"
#include "ads/AdKeySettings.h"
#include "ads/AdsGameManager.h"
#include "ads/AdsManager.h"
#include "tests/ads/AdsTestSupport.h"

using namespace engine;

namespace {

// Returns copies, with the key of the main service first; both tests rely on that position when
// they use keys[0].
std::vector<std::string> Keys() {
    const Orvik::AdKeySettings& k = Orvik::AdKeySettings::Get();
    return {k.ironSourceAppKey, k.admobAppId, k.appsFlyerDevKey, k.frameworkIronSourceAppKey};
}

// The keys must not be empty, because an empty string is found in any line.
void ExpectNoKey(const LogCapture& log, const std::vector<std::string>& keys) {
    for (const auto& line : log.texts())
        for (const auto& key : keys) EXPECT_EQ(line.find(key), std::string::npos) << line;
}

// A whole run through both layers in every mode: the log never holds a key.
TEST(Secrets, NoKeyAppearsInTheLogOfAWholeRun) {
    for (const char* mode : {"fill", "nofill", "noshow", "skip"}) {
        auto settings = ads_test::Settings("2027-01-10T12:00:00Z");
        settings.options.ads = mode;
        testing_support::TestApp app(settings);
        const auto keys = Keys();
        ASSERT_FALSE(keys[0].empty());
        app.Seconds(2);
        auto* facade = Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance();
        facade->ShowRewardedAd([] {}, [] {}, 0);
        app.Seconds(7);
        facade->ShowInterstitialAd([] {}, [] {}, 0);
        app.Seconds(3);
        Tools::PersistentSingleton<AdAssignment>::Instance()->ShowRewardedVideo([] {}, [] {}, "retry");
        app.Seconds(7);
        SceneObject::Create("gate")->AddComponent<AdsGameManager>()->ShowAdsInterGame();
        app.Seconds(3);
        EXPECT_GT(AdService::CountCalls("init"), 0) << mode;
        // Shows that ads really ran to their end in this mode, so the search below covers the
        // event lines and not just a short start-up log.
        if (std::string(mode) == "fill") {
            EXPECT_TRUE(app.log().Contains("[IronSource] OnRewardedAdRewardedEvent"));
            EXPECT_TRUE(app.log().Contains("[IronSource] OnInterstitialAdCloseEvent"));
        }
        ExpectNoKey(app.log(), keys);
    }
}

TEST(Secrets, NoKeyAppearsWhenTheConfigurationIsBroken) {
    const auto keys = Keys();
    ads_test::ResourceRoot root;
    // The second copy of the key has no quotes, so parsing fails right at the key, where an error
    // message would be most likely to repeat it.
    root.Write("ironsource_conf", "{\"AndroidKey\": \"" + keys[0] + "\", \"IOSKey\": " + keys[0] + "}");
    testing_support::TestApp app(ads_test::Settings());
    app.Seconds(1);
    EXPECT_FALSE(app.log().texts(LogLevel::Error).empty());
    ExpectNoKey(app.log(), keys);
}

}  // namespace
