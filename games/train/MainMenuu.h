#pragma once
// The train game's menu: continue (through an interstitial to the loading scene), a new-game
// panel, the way back to the hub, graphics settings from the settings panel's selectors, two
// volume sliders and a frame-rate label.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class AudioSource;
class Camera;
class Light;
class SceneObject;
class Slider;
class Text;
}  // namespace engine

namespace Rumbleton {

class MainMenuu : public engine::Component {
  public:
    static constexpr const char* kLoadingScene = "LoadingScreenRumbleton";
    static constexpr int kPlaySceneIndex = 22;

    engine::Ref<engine::Camera> MainCamera;
    std::vector<engine::Ref<engine::Light>> GloabalLighting;
    engine::Ref<engine::SceneObject> FogS;
    engine::Ref<engine::AudioSource> Music;
    std::vector<engine::Ref<engine::AudioSource>> EffectController;
    engine::Ref<engine::Slider> MasterController;
    engine::Ref<engine::Slider> MusicController;
    std::vector<engine::Ref<engine::Text>> FPS;
    engine::Ref<engine::SceneObject> MainHomePanel;
    engine::Ref<engine::SceneObject> NewGamePanel;
    // The smoothed frame time (real time), 0 at start.
    float deltaTime = 0.0f;

    void Continue();
    void NewGame();
    void BecameFromNewGame();
    void OpenSettings() {}
    void OpenInfo() {}
    void OpenAbout();
    void Quit();
    void Foliage(int index);
    void SetEffects(int index);
    void SetTextureQualite(int index);
    void SetShadow(int index);
    void SetAntianiliasing(int index);
    void SetDistanceView(int index);
    void SetQuality(int index);
    void SetPostProcessing(int /*index*/) {}

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Rumbleton
