/*
 * Runs the menu by polling and by handlers. Each frame OnFrame copies the slider values into the
 * audio sources and refreshes the frame-rate labels, while the button and selector handlers change
 * panels, scenes and render settings. Continue and NewGame both go through AfterInterstitial, so
 * their effect comes when the ad request is answered, or at once without an ads manager. The
 * selector handlers take an option's index, so their tables must keep the order in which the
 * selectors list their options.
 */
#include "games/train/MainMenuu.h"

#include <cmath>
#include <string>

#include "ads/AdsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/services/RenderSettings.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "games/train/LoadingScreen.h"

namespace Rumbleton {

using namespace engine;

namespace {

// Requests an interstitial and runs `then` on either answer, after logging which it was.
void AfterInterstitial(MainMenuu* owner, std::function<void()> then) {
    auto* ads = Orvik::Ads::AdsManager::Instance();
    if (!ads) {
        Log::Warning("MainMenuu: no ads manager; going on without an ad");
        then();
        return;
    }
    auto shown = Orvik::Ads::OwnedAction(owner, [then] {
        Log::Info("Show Ads");
        then();
    });
    auto failed = Orvik::Ads::OwnedAction(owner, [then] {
        Log::Info("No Show Ads");
        then();
    });
    ads->ShowInterstitialAd(shown, failed, 0, Orvik::LevelDifficulty::Normal, "");
}

void Show(const Ref<SceneObject>& object, bool value) {
    if (SceneObject* target = object.get()) target->SetActive(value);
}

}  // namespace

// Only the sliders are set here; OnFrame carries 1 and 0.75 on to the audio sources.
void MainMenuu::OnStart() {
    if (Slider* master = MasterController.get()) master->SetValue(1.0f);
    if (Slider* music = MusicController.get()) music->SetValue(0.75f);
}

void MainMenuu::OnFrame() {
    // Moves a tenth of the way to the newest frame time, so one slow frame barely shifts the
    // label. From 0, steady 1/60 s frames give about 0.0017 and then 0.0032, so the rate reads
    // 600, then 315, and settles towards 60.
    deltaTime += (Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    // Whole frames per second; rounding noise of the single-precision smoothing (60 frames a
    // second reading 599.99994 on the first frame) does not cost a whole unit.
    const float rate = deltaTime > 0.0f ? 1.0f / deltaTime + 1e-3f : 0.0f;
    // Converting a float that int cannot hold is undefined, so an infinite or huge rate is shown
    // as 0.
    const std::string label =
        "FPS : " + std::to_string(std::isfinite(rate) && rate < 1e9f ? static_cast<int>(rate) : 0);
    for (const Ref<Text>& text : FPS) {
        if (Text* t = text.get()) t->text = label;
    }
    if (Slider* master = MasterController.get()) {
        if (AudioSource* music = Music.get()) music->volume = master->value();
    }
    if (Slider* effects = MusicController.get()) {
        for (const Ref<AudioSource>& source : EffectController) {
            if (AudioSource* s = source.get()) s->volume = effects->value();
        }
    }
}

void MainMenuu::Continue() {
    AfterInterstitial(this, [] {
        // The key must be written before the load, because the loading scene takes its target from
        // it.
        Prefs::SetInt(LoadingScreen::kSceneKey, kPlaySceneIndex);
        Scenes::LoadScene(kLoadingScene);
    });
}

void MainMenuu::NewGame() {
    Ref<MainMenuu> self(this);
    AfterInterstitial(this, [self] {
        Show(self->MainHomePanel, false);
        Show(self->NewGamePanel, true);
    });
}

void MainMenuu::BecameFromNewGame() {
    Show(MainHomePanel, true);
    Show(NewGamePanel, false);
}

void MainMenuu::OpenAbout() {
    Application::OpenURL("");
}

void MainMenuu::Quit() {
    Scenes::LoadScene("MainScene");
}

// Index 0 means on here, the reverse of SetEffects, where 0 hides the mist.
void MainMenuu::Foliage(int index) {
    if (index == 0) RenderSettings::SetFog(true);
    if (index == 1) RenderSettings::SetFog(false);
}

void MainMenuu::SetEffects(int index) {
    if (index == 0) Show(FogS, false);
    if (index == 1) Show(FogS, true);
}

void MainMenuu::SetTextureQualite(int index) {
    // A lower limit goes with a higher option: 0 gives 4, 2 gives 1. An index outside the table
    // changes nothing.
    static constexpr int kLimits[] = {4, 3, 1};
    if (index >= 0 && index < 3) RenderSettings::SetMipLimit(kLimits[index]);
}

void MainMenuu::SetShadow(int index) {
    // Only the first light in the list is changed.
    if (index != 0 && index != 1) return;
    Light* light = GloabalLighting.empty() ? nullptr : GloabalLighting.front().get();
    if (!light) {
        Log::Warning("MainMenuu: no light for the shadow setting");
        return;
    }
    light->shadows = index == 0 ? LightShadows::None : LightShadows::Soft;
}

void MainMenuu::SetAntianiliasing(int index) {
    static constexpr int kSamples[] = {0, 2, 8};
    if (index >= 0 && index < 3) RenderSettings::SetAntiAliasing(kSamples[index]);
}

void MainMenuu::SetDistanceView(int index) {
    static constexpr float kFar[] = {50.0f, 100.0f, 1000.0f};
    if (index < 0 || index >= 3) return;
    if (Camera* camera = MainCamera.get()) camera->farClipPlane = kFar[index];
}

void MainMenuu::SetQuality(int index) {
    RenderSettings::SetQualityLevel(index);
    Prefs::SetInt("_qualityIndex", index);
}

}  // namespace Rumbleton
