#pragma once
// Fixtures for the train game's tests: the whole app opening on a small scene built by the test,
// with stand-in scenes at the train game's menu and play indices.
#include <functional>
#include <string>

#include "engine/core/Engine.h"
#include "main/Setup.h"
#include "tests/support/TestApp.h"

namespace train_test {

inline constexpr int kFixtureScene = 41;
inline constexpr const char* kAfterUnlock = "2027-03-01T10:00:00Z";

inline testing_support::TestApp::Settings Fixture(std::function<void()> build, const char* ads = "fill") {
    testing_support::TestApp::Settings settings;
    settings.options.scene = std::to_string(kFixtureScene);
    settings.options.seed = 1;
    settings.options.now = kAfterUnlock;
    settings.options.ads = ads;
    settings.install = [build](const engine::AppOptions& options) {
        gamehub::InstallApp(options);
        engine::Scenes::Register(kFixtureScene, "TrainFixture", build);
        if (!engine::Scenes::HasScene(20)) engine::Scenes::Register(20, "MainMenuRumbleton", [] {});
        if (!engine::Scenes::HasScene(22)) engine::Scenes::Register(22, "GamePlayRumbleton", [] {});
    };
    return settings;
}

inline std::string ActiveScene() {
    return engine::Scenes::GetActiveScene().name;
}

}  // namespace train_test
