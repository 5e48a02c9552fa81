#pragma once
// Runs of the framework's demo scene for the reward tests: the whole app, the demo scene first, a
// fixed clock and ads that resolve at the next dispatch.
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "framework/KVXGameDataManager.h"
#include "framework/KVXWindow.h"
#include "rewards/KVXDailyRewardPopUp.h"
#include "rewards/KVXPickerWheelPopUp.h"
#include "tests/support/TestApp.h"

namespace demo_test {

inline testing_support::TestApp::Settings DemoRun(const std::string& now = "2027-03-01T10:00:00Z") {
    testing_support::TestApp::Settings settings;
    settings.options.scene = "KVXDemoScene";
    settings.options.now = now;
    settings.options.seed = 7;
    return settings;
}

inline std::int64_t Diamonds() {
    return KVXGameDataManager::Instance()->DiamondLiveData.Get();
}

inline bool Active(const char* name) {
    engine::SceneObject* object = engine::SceneObject::Find(name);
    return object != nullptr && object->activeInHierarchy();
}

// Opens the wheel the way a player does: LUCKY WHEEL, then NEXT twice.
inline KVXUIManagerV2::KVXPickerWheelPopUp* OpenWheel(testing_support::TestApp& app) {
    app.Press("LUCKY WHEEL");
    app.Press("buttonNext2");
    app.Press("buttonNext1");
    app.Frames(1);
    return engine::FindFirst<KVXUIManagerV2::KVXPickerWheelPopUp>();
}

inline KVXUIManagerV2::KVXDailyRewardPopUp* OpenDaily(testing_support::TestApp& app) {
    app.Press("DAILY REWARD");
    app.Frames(1);
    return engine::FindFirst<KVXUIManagerV2::KVXDailyRewardPopUp>();
}

}  // namespace demo_test
