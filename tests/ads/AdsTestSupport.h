#pragma once
// Shared pieces of the ads scenario tests: an app run with only the ad service and the ads code
// installed (and an empty first scene), a recorder of analytics reports, and a swapped resource root.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdAnalytics.h"
#include "ads/AdsInstall.h"
#include "engine/core/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/services/AdService.h"
#include "tests/support/TestApp.h"

namespace ads_test {

// The ad service and the ads code, and scene 0 built by `scene` (empty by default).
inline engine::App::Installer Installer(std::function<void()> scene = {}) {
    return [scene](const engine::AppOptions& options) {
        engine::Renderer::Install(options);
        engine::AdService::Install(options.ads.value_or(""));
        Orvik::Ads::Install();
        engine::Scenes::Register(0, "AdsTest", [scene] {
            if (scene) scene();
        });
    };
}

inline testing_support::TestApp::Settings Settings(std::optional<std::string> now = std::nullopt,
                                                   std::function<void()> scene = {}) {
    testing_support::TestApp::Settings settings;
    settings.options.now = std::move(now);
    settings.install = Installer(std::move(scene));
    return settings;
}

// Everything resolves at the next dispatch and nothing closes by itself.
inline engine::AdBehaviour Scripted() {
    engine::AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    return behaviour;
}

// Analytics reports, by name, in order.
class Recorder : public Orvik::IAdAnalytics {
  public:
    std::vector<std::string> events;

    static std::shared_ptr<Recorder> Bind() {
        auto recorder = std::make_shared<Recorder>();
        Orvik::AdAnalytics::Bind(recorder);
        return recorder;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : events) n += e == name ? 1 : 0;
        return n;
    }

    void LogInterstitialAdCallEvent() override { events.push_back("InterstitialAdCall"); }
    void LogInterstitialAdApiCalledEvent() override { events.push_back("InterstitialAdApiCalled"); }
    void LogInterstitialAdDisplayedEvent() override { events.push_back("InterstitialAdDisplayed"); }
    void LogRewardedAdCallEvent() override { events.push_back("RewardedAdCall"); }
    void LogRewardedAdApiCalledEvent() override { events.push_back("RewardedAdApiCalled"); }
    void LogRewardedAdDisplayedEvent() override { events.push_back("RewardedAdDisplayed"); }
    void LogRewardedAdCompleteEvent() override { events.push_back("RewardedAdComplete"); }
    void LogAdShowMinorCustomEvent(std::string_view adType, std::string_view where) override {
        events.push_back("AdShowMinor " + std::string(adType) + " '" + std::string(where) + "'");
    }
    void LogAdShowCustomEvent(std::string_view adType, int level, Orvik::LevelDifficulty difficulty,
                              std::string_view where) override {
        events.push_back("AdShow " + std::string(adType) + " " + std::to_string(level) + " " +
                         std::to_string(static_cast<int>(difficulty)) + " '" + std::string(where) + "'");
    }
    void LogAdOpenCustomEvent(std::string_view adType) override {
        events.push_back("AdOpen " + std::string(adType));
    }
    void LogAdCompleteCustomEvent(std::string_view adType) override {
        events.push_back("AdComplete " + std::string(adType));
    }
};

// A resource folder of the test's own for as long as it lives; the key settings are copied in
// unless told otherwise, since the records take their defaults from them.
class ResourceRoot {
  public:
    explicit ResourceRoot(bool withKeySettings = true) {
        if (withKeySettings)
            std::filesystem::copy_file(engine::Resources::Root() / "ad_keys.json",
                                       folder_.path() / "ad_keys.json");
        engine::Resources::SetRoot(folder_.path());
    }
    ~ResourceRoot() { engine::Resources::SetRoot({}); }
    ResourceRoot(const ResourceRoot&) = delete;
    ResourceRoot& operator=(const ResourceRoot&) = delete;

    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(folder_.path() / (name + ".json")) << text;
    }

  private:
    testing_support::TempFolder folder_;
};

// Steps until the service has an interstitial (and a rewarded video, when asked) ready.
inline bool WaitUntilReady(testing_support::TestApp& app, bool rewarded = false) {
    return app.Until([rewarded] {
        return engine::AdService::IsInterstitialReady() &&
               (!rewarded || engine::AdService::IsRewardedVideoAvailable());
    });
}

}  // namespace ads_test
