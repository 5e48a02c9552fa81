// The menu's settings, frame-rate label, volumes, continue and new game through an interstitial,
// the menu script's scene buttons, the game-over ad and the intro's skip.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/SceneLighting.h"
#include "engine/services/AdService.h"
#include "engine/services/Device.h"
#include "engine/services/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "games/train/AdsController.h"
#include "games/train/ContainerAnimation.h"
#include "games/train/MainMenuu.h"
#include "games/train/MenuChanger.h"
#include "tests/games/train/TrainTestSupport.h"

using namespace engine;
using Rumbleton::MainMenuu;
using train_test::ActiveScene;

namespace {

// Wires every reference the tests reach through MainMenuu. There are two effect sources, so a
// volume applied to just the first would show, and NewGamePanel starts hidden so that the swap of
// panels can be seen.
void BuildMenu() {
    SceneObject::Create("LoadingScreenRumbleton stand-in");
    auto* menu = SceneObject::Create("Menu")->AddComponent<MainMenuu>();
    menu->MainCamera = SceneObject::Create("MainCamera")->AddComponent<Camera>();
    menu->GloabalLighting.push_back(SceneObject::Create("Sun")->AddComponent<Light>());
    menu->FogS = SceneObject::Create("FogS");
    menu->Music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    menu->EffectController.push_back(SceneObject::Create("Effect1")->AddComponent<AudioSource>());
    menu->EffectController.push_back(SceneObject::Create("Effect2")->AddComponent<AudioSource>());
    menu->MasterController = SceneObject::Create("Master")->AddComponent<Slider>();
    menu->MusicController = SceneObject::Create("MusicSlider")->AddComponent<Slider>();
    menu->FPS.push_back(SceneObject::Create("FPS")->AddComponent<Text>());
    menu->MainHomePanel = SceneObject::Create("MainHomePanel");
    menu->NewGamePanel = SceneObject::Create("NewGamePanel");
    menu->NewGamePanel->SetActive(false);
}

testing_support::TestApp::Settings MenuApp(const char* ads) {
    auto settings = train_test::Fixture(BuildMenu, ads);
    // The fixture's own install step is copied before the member is replaced. The new step
    // captures that copy and runs it first, so the fixture scene is registered as usual.
    auto install = settings.install;
    settings.install = [install](const AppOptions& options) {
        install(options);
        // Continue ends in scene 21, so the index needs something to load. An empty scene is
        // enough, and it is added only when nothing holds the index already.
        if (!Scenes::HasScene(21)) Scenes::Register(21, "LoadingScreenRumbleton", [] {});
    };
    return settings;
}

}  // namespace

TEST(MenuTest, SettingsTableWithIndicesThatChangeNothing) {
    testing_support::TestApp app(MenuApp("fill"));
    app.Frames(1);
    auto* menu = FindFirst<MainMenuu>();
    Light* sun = menu->GloabalLighting.front().get();
    // The two switches run in opposite directions: index 0 turns the fog on in Foliage but hides
    // FogS in SetEffects.
    menu->Foliage(0);
    EXPECT_TRUE(SceneLighting::fog().enabled);
    menu->Foliage(1);
    EXPECT_FALSE(SceneLighting::fog().enabled);
    menu->SetEffects(0);
    EXPECT_FALSE(menu->FogS->activeSelf());
    menu->SetEffects(1);
    EXPECT_TRUE(menu->FogS->activeSelf());
    // The limits fall as the index rises and skip a step, 4, 3, 1, so they come from a table and
    // cannot be computed from the index.
    for (auto [index, limit] : {std::pair{0, 4}, {1, 3}, {2, 1}}) {
        menu->SetTextureQualite(index);
        EXPECT_EQ(RenderSettings::mipLimit(), limit) << index;
    }
    menu->SetShadow(1);
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
    menu->SetShadow(0);
    EXPECT_EQ(sun->shadows, LightShadows::None);
    for (auto [index, samples] : {std::pair{0, 0}, {1, 2}, {2, 8}}) {
        menu->SetAntianiliasing(index);
        EXPECT_EQ(RenderSettings::antiAliasing(), samples) << index;
    }
    for (auto [index, far] : {std::pair{0, 50.0f}, {1, 100.0f}, {2, 1000.0f}}) {
        menu->SetDistanceView(index);
        EXPECT_EQ(menu->MainCamera->farClipPlane, far) << index;
    }
    // Puts the settings at known values that differ from what a bad index might fall back to.
    // Anti-aliasing needs no call, since the loop above left it at 8. The calls after these use
    // indices outside each table, below and above, and must leave the values alone.
    menu->SetShadow(1);
    menu->SetDistanceView(1);
    menu->SetTextureQualite(1);
    menu->SetShadow(2);
    menu->SetDistanceView(3);
    menu->SetTextureQualite(-1);
    menu->SetAntianiliasing(7);
    menu->Foliage(4);
    EXPECT_EQ(sun->shadows, LightShadows::Soft);
    EXPECT_EQ(menu->MainCamera->farClipPlane, 100.0f);
    EXPECT_EQ(RenderSettings::mipLimit(), 3);
    EXPECT_EQ(RenderSettings::antiAliasing(), 8);

    menu->SetQuality(1);
    EXPECT_EQ(RenderSettings::qualityLevel(), 1);
    EXPECT_EQ(Prefs::GetInt("_qualityIndex", -1), 1);
    // The applied level and the stored one part ways here: 3 is clamped to 2 when applied, but the
    // preference keeps 3. Code that reads _qualityIndex back must therefore expect values past the
    // table.
    menu->SetQuality(3);
    EXPECT_EQ(RenderSettings::qualityLevel(), 2) << "clamped to the table";
    EXPECT_EQ(Prefs::GetInt("_qualityIndex", -1), 3) << "stored as given";

    // With no lights in the list, both shadow settings must simply return. Getting through the
    // calls is the whole check.
    menu->GloabalLighting.clear();
    menu->SetShadow(0);
    menu->SetShadow(1);
}

TEST(MenuTest, FrameRateLabelAndVolumes) {
    testing_support::TestApp app(MenuApp("fill"));
    auto* menu = FindFirst<MainMenuu>();
    Text* fps = menu->FPS.front().get();
    // The figures fit a frame time averaged from zero, moving a tenth of the way to the real one
    // each frame, at 60 frames a second. After 1 frame the average is a tenth of 1/60, giving 600;
    // after 10 it is about 0.651 of it, giving 92; after 30 about 0.958, giving 62 with the
    // fraction dropped; by 60 it has settled.
    const std::pair<int, const char*> rows[] = {
        {1, "FPS : 600"}, {10, "FPS : 92"}, {30, "FPS : 62"}, {60, "FPS : 60"}};
    int frame = 0;
    for (const auto& [at, label] : rows) {
        // Rows hold frame numbers counted from the start, so only the difference is run: 1, 9, 20
        // and 30 frames.
        app.Frames(at - frame);
        frame = at;
        EXPECT_EQ(fps->text, label) << at;
    }
    // Music and effects have separate levels, and both effect sources must take the same one.
    EXPECT_EQ(menu->Music->volume, 1.0f);
    EXPECT_EQ(menu->EffectController[0]->volume, 0.75f);
    EXPECT_EQ(menu->EffectController[1]->volume, 0.75f);

    Time::SetTimeScale(0.0f);
    app.Frames(1);
    EXPECT_NE(fps->text, "FPS : 0") << "real time, not scaled";
}

TEST(MenuTest, ContinueStoresThePlaySceneAndLoadsTheLoadingSceneOnEitherAnswer) {
    // Every ad outcome gets a fresh app, and all must lead to the same place: an ad that is
    // missing or fails to show may not strand the player in the menu.
    for (const char* mode : {"nofill", "fill", "noshow"}) {
        testing_support::TestApp app(MenuApp(mode));
        app.Seconds(1.0f);
        FindFirst<MainMenuu>()->Continue();
        ASSERT_TRUE(app.Until([] { return ActiveScene() == "LoadingScreenRumbleton"; }, 30.0f)) << mode;
        EXPECT_EQ(Prefs::GetInt("Scene", 0), 22) << mode;
        EXPECT_TRUE(app.log().Contains("Show Ads") || app.log().Contains("No Show Ads")) << mode;
    }
}

TEST(MenuTest, NewGameAndBackSwapThePanelsAndQuitGoesToTheHub) {
    testing_support::TestApp app(MenuApp("nofill"));
    app.Frames(1);
    auto* menu = FindFirst<MainMenuu>();
    menu->NewGame();
    // The panels swap only once the ad has answered, so this waits. The way back below involves no
    // ad and is checked at once.
    ASSERT_TRUE(app.Until([&] { return menu->NewGamePanel->activeSelf(); }, 5.0f));
    EXPECT_FALSE(menu->MainHomePanel->activeSelf());
    EXPECT_TRUE(app.log().Contains("No Show Ads"));
    menu->BecameFromNewGame();
    EXPECT_TRUE(menu->MainHomePanel->activeSelf());
    EXPECT_FALSE(menu->NewGamePanel->activeSelf());
    menu->OpenAbout();
    EXPECT_EQ(Application::openedUrls().back(), "");
    // Quitting the train game returns to the hub scene instead of ending the application. The
    // change of scene needs a frame to take effect.
    menu->Quit();
    app.Frames(1);
    EXPECT_EQ(ActiveScene(), "MainScene");
}

TEST(MenuChangerTest, LandscapeAtStartAndItsSceneButtonsLogAndStay) {
    testing_support::TestApp app(
        train_test::Fixture([] { SceneObject::Create("Menu")->AddComponent<Rumbleton::MenuChanger>(); }));
    app.Frames(1);
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
    auto* menu = FindFirst<Rumbleton::MenuChanger>();
    const int before = Device::vibrations();
    // Time is stopped before each button so that the value 1 afterwards can only come from the
    // button itself, as it would when leaving a paused game.
    Time::SetTimeScale(0.0f);
    menu->HOME_Button();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Time::SetTimeScale(0.0f);
    menu->ToLevel_1_GAMEPlay();
    EXPECT_EQ(Time::timeScale(), 1.0f);
    menu->RateUs();
    app.Frames(1);
    // One vibration for each of the three buttons pressed. The scene check after it shows that
    // none of them left the fixture.
    EXPECT_EQ(Device::vibrations(), before + 3);
    EXPECT_EQ(ActiveScene(), "TrainFixture");
    menu->PrivacyButton2();
    EXPECT_EQ(Application::openedUrls().size(), 1u);
}

TEST(AdsControllerTest, TheGameOverScreenOffersOneAdAndLogsItsAnswer) {
    for (const char* mode : {"nofill", "fill"}) {
        testing_support::TestApp app(train_test::Fixture(
            [] {
                auto* ads = SceneObject::Create("Ads")->AddComponent<Rumbleton::AdsController>();
                // The controller is never told that the round is over. It watches this object, so
                // showing the panel later in the test is what sets the ad off.
                ads->GameOver = SceneObject::Create("GameOver");
                ads->GameOver->SetActive(false);
            },
            mode));
        app.Seconds(2.0f);
        auto* controller = FindFirst<Rumbleton::AdsController>();
        // Drops the calls made while the service started up, so the count below covers only what
        // the game-over screen asks for.
        AdService::ClearCalls();
        controller->GameOver->SetActive(true);
        // The mode is wrapped in a string so that the comparison is by text and not by pointer.
        const char* answer = std::string(mode) == "nofill" ? "No Show Ads" : "Show Ads";
        ASSERT_TRUE(app.Until([&] { return app.log().Contains(answer); }, 40.0f)) << mode;
        EXPECT_FALSE(controller->GameOverActive);
        // The panel stays up for two more seconds, which would expose a controller that asks again
        // on every frame. The call count may be 0, because an ad that never filled need not be
        // shown, but the answer must be logged exactly once.
        app.Seconds(2.0f);
        EXPECT_LE(AdService::CountCalls("showRewardedVideo"), 1) << mode;
        EXPECT_EQ(app.log().Count(answer), 1) << mode;
    }
}

TEST(ContainerAnimationTest, SkipStartsTheRoundAndHidesTheIntro) {
    testing_support::TestApp app(train_test::Fixture([] {
        SceneObject* intro = SceneObject::Create("IntroGamePlay");
        auto* panel = intro->AddComponent<Rumbleton::ContainerAnimation>();
        panel->GamePlay = SceneObject::Create("GamePlay");
        panel->GamePlay->SetActive(false);
    }));
    app.Seconds(5.0f);
    auto* panel = FindFirst<Rumbleton::ContainerAnimation>();
    // The script sits on the intro object that it hides, so the object is taken from the script
    // beforehand. Both changes are then checked without running a frame, as SkipThis makes them
    // directly.
    SceneObject* intro = panel->sceneObject();
    panel->SkipThis();
    EXPECT_TRUE(panel->GamePlay->activeSelf());
    EXPECT_FALSE(intro->activeSelf());
}
