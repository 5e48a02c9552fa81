/*
 * Checks how ad configuration records are filled from JSON resources and what the classes built on
 * them then do. The record tests point the resource root at a folder of their own through
 * ResourceRoot, write one file into it and construct a record directly. FacadeOverConfig runs a
 * whole app over such a folder and reads the outcome from the calls AdService recorded, while the
 * AdBackEnds tests drive a back end without the facade. The resource has to be written before the
 * record, back end or app that reads it is created or initialised.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "ads/AdKeySettings.h"
#include "ads/AdsGameManager.h"
#include "ads/AdsManager.h"
#include "ads/ApplovinMaxAds.h"
#include "ads/AppsFlyerConfigureData.h"
#include "ads/ConfigResource.h"
#include "ads/DummyAds.h"
#include "ads/IronSourceAds.h"
#include "ads/IronSourceConfigureData.h"
#include "ads/MaxConfigureData.h"
#include "tests/ads/AdsTestSupport.h"

using namespace engine;
using Orvik::BannerPosition;
using Orvik::IronSourceConfigureData;
using Orvik::PropertyValue;

namespace {

// Keeps the arguments in call order, so comparing the result with a one-element list checks both
// that the call happened once and what it was given.
std::vector<std::string> CallsNamed(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : AdService::calls())
        if (c.name == name) out.push_back(c.argument);
    return out;
}

TEST(ShippedConfiguration, EveryResourceParsesWithoutAnErrorLine) {
    testing_support::BareEngine engine;
    // Capturing starts before the first read in this test, so that a complaint about any resource
    // read below ends up in the checks at the end.
    LogCapture capture;
    const Orvik::AdKeySettings& keys = Orvik::AdKeySettings::Get();
    EXPECT_FALSE(keys.ironSourceAppKey.empty());
    EXPECT_FALSE(keys.admobAppId.empty());
    EXPECT_FALSE(keys.appsFlyerDevKey.empty());
    EXPECT_FALSE(keys.frameworkIronSourceAppKey.empty());

    // Several of these values are also the defaults of a record whose resource is missing, so they
    // do not prove that the file was found. The has_value loop further down does that.
    const IronSourceConfigureData ironSource;
    EXPECT_EQ(ironSource.AndroidKey, keys.ironSourceAppKey);
    EXPECT_EQ(ironSource.AndroidAdmobAppID, keys.admobAppId);
    EXPECT_TRUE(ironSource.UseBanner);
    EXPECT_EQ(ironSource.BannerPosition, BannerPosition::Bottom);
    const Orvik::MaxConfigureData max;
    EXPECT_EQ(max.IOSAdmobAppID, keys.admobAppId);
    const Orvik::AppsFlyerConfigureData appsFlyer;
    EXPECT_EQ(appsFlyer.DevKey, keys.appsFlyerDevKey);
    EXPECT_EQ(appsFlyer.IOSAppID, keys.appsFlyerIOSAppId);
    EXPECT_TRUE(appsFlyer.ApplyToPrefab);
    for (const char* name : {"ironsource_conf", "max_conf", "appsflyer_conf", "ad_keys", "unlock_date"}) {
        EXPECT_TRUE(Orvik::ReadConfigResource(name).has_value()) << name;
    }

    // InputTime makes the gate read its date before the log is examined; checked the other way
    // round, a complaint about the date would go unnoticed.
    SceneObject::Create("gate")->AddComponent<AdsGameManager>();
    ASSERT_TRUE(AdsGameManager::Instance()->InputTime().has_value());
    EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
    EXPECT_TRUE(capture.texts(LogLevel::Warning).empty());
}

TEST(ConfigurationRecords, AMissingResourceKeepsTheDefaultsFromTheKeySettings) {
    testing_support::BareEngine engine;
    // Copied into its own string while the shipped resources are still in place, so the later
    // comparison does not depend on what the settings hold after the root has changed.
    const std::string key = Orvik::AdKeySettings::Get().ironSourceAppKey;
    ads_test::ResourceRoot root;
    Orvik::AdKeySettings::Get();
    const IronSourceConfigureData data;
    EXPECT_EQ(data.AndroidKey, key);
    EXPECT_EQ(data.IOSKey, key);
    EXPECT_TRUE(data.UseBanner);
    EXPECT_EQ(data.BannerPosition, BannerPosition::Bottom);
    const Orvik::AppsFlyerConfigureData appsFlyer;
    EXPECT_EQ(appsFlyer.DevKey, Orvik::AdKeySettings::Get().appsFlyerDevKey);
    const Orvik::MaxConfigureData max;
    // The defaults are not uniform: the banner is switched on, but the SDK key stays empty because
    // it has no counterpart taken from the key settings here.
    EXPECT_TRUE(max.SDKKey.empty());
    EXPECT_TRUE(max.UseBanner);
}

// A file that exists but lacks a key is not treated like a missing file. With only AndroidKey
// present, UseBanner becomes false and BannerPosition becomes Top, the enumerator for 0, whereas a
// missing file leaves them at true and Bottom. The key settings do not fill the gaps either, so
// IOSKey is empty.
TEST(ConfigurationRecords, AMissingKeyReadsAsTheEmptyValue) {
    testing_support::BareEngine engine;
    ads_test::ResourceRoot root;
    root.Write("ironsource_conf", R"({"AndroidKey": "abc123def"})");
    const IronSourceConfigureData data;
    EXPECT_EQ(data.AndroidKey, "abc123def");
    EXPECT_EQ(data.IOSKey, "");
    EXPECT_EQ(data.AndroidAdmobAppID, "");
    EXPECT_FALSE(data.UseBanner);
    EXPECT_EQ(data.BannerPosition, BannerPosition::Top);
}

TEST(ConfigurationRecords, PropertiesAreReadByNameInDeclarationOrder) {
    testing_support::BareEngine engine;
    const IronSourceConfigureData data;
    // Comparing whole vectors fixes the order as well as the names, so moving a property in the
    // record breaks this test.
    EXPECT_EQ(data.GetProperties(),
              (std::vector<std::string>{"AndroidKey", "IOSKey", "AndroidAdmobAppID", "IOSAdmobAppID",
                                        "UseBanner", "BannerPosition"}));
    EXPECT_EQ(data.GetPropertyValue("UseBanner"), PropertyValue(true));
    EXPECT_EQ(data.GetPropertyValue("BannerPosition"), PropertyValue(BannerPosition::Bottom));
    // An unknown name gives an empty result instead of throwing, so callers have to test for a
    // value.
    EXPECT_FALSE(data.GetPropertyValue("NoSuchProperty").has_value());
}

TEST(ConfigurationRecords, TextThatIsNotJsonThrowsWithoutQuotingIt) {
    testing_support::BareEngine engine;
    ads_test::ResourceRoot root;
    // The key comes before the bare word that breaks the JSON, so the parser has already passed it
    // when it fails. The message must still name the resource and leave the key out, because it
    // ends up in the log.
    root.Write("ironsource_conf", R"({"AndroidKey": "7b0e93c4d", oops})");
    try {
        const IronSourceConfigureData data;
        FAIL() << "no error";
    } catch (const Orvik::ConfigParseError& error) {
        EXPECT_NE(std::string(error.what()).find("ironsource_conf"), std::string::npos);
        EXPECT_EQ(std::string(error.what()).find("7b0e93c4d"), std::string::npos);
    }
    // This is valid JSON, but a string stands where a bool is expected; that raises the same
    // exception as broken text instead of falling back to a default.
    root.Write("ironsource_conf", R"({"UseBanner": "yes"})");
    EXPECT_THROW(IronSourceConfigureData{}, Orvik::ConfigParseError);
    // An array parses, yet holds no record, so the defaults stay. Bottom is the telling value
    // here, since an object without the key would have given Top.
    root.Write("ironsource_conf", R"([1, 2])");
    EXPECT_EQ(IronSourceConfigureData{}.BannerPosition, BannerPosition::Bottom) << "no record: defaults";
}

// An app run over a resource folder of the test's own.
class FacadeOverConfig : public ::testing::Test {
  protected:
    // The app is created here and not in a constructor, so that a test can write its resource
    // first. The scripted behaviour is set before the first frame runs.
    void Start() {
        app = std::make_unique<testing_support::TestApp>(ads_test::Settings());
        AdService::SetBehaviour(ads_test::Scripted());
        app->Frames(1);
    }
    // Declared before app, so it is destroyed after it: the folder stays in place for as long as
    // the app exists.
    ads_test::ResourceRoot root;
    std::unique_ptr<testing_support::TestApp> app;
};

TEST_F(FacadeOverConfig, WithoutBannersTheFacadesBannerCallsDoNothing) {
    root.Write("ironsource_conf", R"({"AndroidKey": "abc123def", "UseBanner": false, "BannerPosition": 1})");
    Start();
    auto* facade = Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance();
    EXPECT_FALSE(facade->advertisement()->UseBanner());
    facade->ShowBanner();
    facade->HideBanner();
    EXPECT_EQ(AdService::CountCalls("loadBanner"), 0);
    EXPECT_EQ(AdService::CountCalls("displayBanner"), 0);
    EXPECT_EQ(AdService::CountCalls("hideBanner"), 0);
    // The key from the file reached the service, which shows that start-up went through and that
    // the zero counts above are not the result of a failed start.
    EXPECT_EQ(AdService::appKey(), "abc123def");
}

// The absent UseBanner reads as false, and the facade therefore loads no banner. The back end used
// alone behaves differently, as the first AdBackEnds test shows.
TEST_F(FacadeOverConfig, OnlyTheAppKeyMeansNoBannerThroughTheFacade) {
    root.Write("ironsource_conf", R"({"AndroidKey": "abc123def"})");
    Start();
    EXPECT_EQ(AdService::CountCalls("loadBanner"), 0);
}

TEST_F(FacadeOverConfig, AnUnknownBannerPositionLoadsNoBannerButStillListensForFailures) {
    root.Write("ironsource_conf", R"({"AndroidKey": "abc123def", "UseBanner": true, "BannerPosition": 5})");
    // The new app is expected to begin with no listeners, so one entry after Start is the single
    // subscription made during start-up. UseBanner is true, so only the position 5 keeps the
    // banner from loading.
    const std::size_t before = 0;
    Start();
    EXPECT_EQ(AdService::CountCalls("loadBanner"), 0);
    EXPECT_EQ(AdService::events().bannerLoadFailed.size(), before + 1);
}

TEST_F(FacadeOverConfig, TextThatIsNotJsonStopsTheStartUpAndEveryRequestFails) {
    root.Write("ironsource_conf", R"({"AndroidKey": "abc123def", )");
    Start();
    const auto errors = app->log().texts(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(
        errors[0].starts_with("AdsManager: the ad start-up stopped: ironsource_conf is not valid JSON"))
        << errors[0];
    // The configuration is read before the service is started, so a parse failure leaves init
    // uncalled.
    EXPECT_EQ(AdService::CountCalls("init"), 0);
    int failed = 0;
    auto* facade = Orvik::PersistentSingleton<Orvik::Ads::AdsManager>::Instance();
    for (int i = 0; i < 3; ++i) {
        app->Seconds(1);
        // The success action is null and must not be needed on this path. No frame runs between
        // the last request and the count below, so the failure action is run before ShowRewardedAd
        // returns.
        facade->ShowRewardedAd(
            nullptr, [&failed] { ++failed; }, 0);
    }
    EXPECT_EQ(failed, 3);
}

TEST(AdBackEnds, OnlyTheBackEndLoadsATopBannerWhenTheConfigHoldsOnlyTheKey) {
    testing_support::BareEngine engine;
    AdService::Install("fill");
    ads_test::ResourceRoot root;
    root.Write("ironsource_conf", R"({"AndroidKey": "abc123def"})");
    Orvik::Ads::IronSourceAds back;
    back.Init();
    EXPECT_FALSE(back.UseBanner());
    // InitBanner does not consult UseBanner; that check belongs to the caller. With the position
    // absent it reads as 0, which gives the TOP in the recorded argument.
    back.InitBanner();
    EXPECT_EQ(CallsNamed("loadBanner"), (std::vector<std::string>{"SMART TOP"}));
}

// Both back ends subscribe to the same event lists. If OnDestroy cleared a list instead of
// removing its own entries, the count would drop to 0 while live still needs its subscription.
TEST(AdBackEnds, TheBackEndRemovesOnlyItsOwnSubscriptions) {
    testing_support::BareEngine engine;
    AdService::Install("fill");
    Orvik::Ads::IronSourceAds live;
    live.InitInterstitial();
    const std::size_t subscribed = AdService::events().interstitialClosed.size();
    {
        Orvik::Ads::IronSourceAds other;
        other.InitInterstitial();
        other.OnDestroy();
    }
    EXPECT_EQ(AdService::events().interstitialClosed.size(), subscribed);
    live.OnDestroy();
    EXPECT_EQ(AdService::events().interstitialClosed.size(), 0u);
}

TEST(AdBackEnds, TheLoggingBackEndWritesOneLinePerMemberAndAnswersReady) {
    testing_support::BareEngine engine;
    LogCapture capture;
    Orvik::Ads::DummyAds dummy;
    dummy.Init();
    dummy.InitBanner();
    dummy.ShowBanner();
    dummy.HideBanner();
    dummy.InitInterstitial();
    dummy.LoadInterstitial();
    dummy.ShowInterstitial();
    dummy.InitRewardedVideo();
    dummy.LoadRewardedVideo();
    dummy.ShowRewardedVideo();
    dummy.OnPause(true);
    dummy.OnDestroy();
    // These queries run before the log is compared with an exact list of twelve lines, one for
    // each of the twelve calls above, so they must not write anything themselves.
    EXPECT_TRUE(dummy.IsInterstitialReady() && dummy.IsRewardedVideoReady() && dummy.UseBanner());
    // There is no record behind this back end, so code that asks for ConfigureData has to cope
    // with null.
    EXPECT_EQ(dummy.ConfigureData(), nullptr);
    EXPECT_EQ(capture.texts(),
              (std::vector<std::string>{
                  "[Dummy] Init", "[Dummy] Init Banner", "[Dummy] Show Banner", "[Dummy] Hide Banner",
                  "[Dummy] Init Interstitial", "[Dummy] Load Interstitial", "[Dummy] Show Interstitial",
                  "[Dummy] Init Rewarded Video", "[Dummy] Load Rewarded Video", "[Dummy] Show Rewarded Video",
                  "[Dummy] OnPause", "[Dummy] OnDestroy"}));
}

TEST(AdBackEnds, TheDormantBackEndOnlyReadsItsConfiguration) {
    testing_support::BareEngine engine;
    ads_test::ResourceRoot root;
    root.Write("max_conf", R"({"InterstitialAdUnitId": "inter-1", "UseBanner": true, "BannerPosition": 0})");
    LogCapture capture;
    Orvik::Ads::ApplovinMaxAds max;
    // Init reads the record and writes no line; the exact log comparison at the end allows only
    // the one from LoadRewardedVideo. Both ready answers are true although nothing has been loaded
    // before them.
    max.Init();
    EXPECT_EQ(max.interstitialAdId(), "inter-1");
    EXPECT_EQ(max.bannerAdId(), "");
    EXPECT_TRUE(max.UseBanner());
    EXPECT_EQ(max.position(), BannerPosition::Top);
    EXPECT_TRUE(max.IsInterstitialReady() && max.IsRewardedVideoReady());
    max.LoadRewardedVideo();
    EXPECT_EQ(capture.texts(), (std::vector<std::string>{"[MAX] RewardedAd load"}));
}

}  // namespace
