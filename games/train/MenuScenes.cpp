// The train game's menu, at a night station with the train waiting (home, new game, settings and
// info panels, music), and its loading scene with a bar that fills while the ad is readied.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneLighting.h"
#include "engine/services/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "games/train/LoadingScreen.h"
#include "games/train/MainMenuu.h"
#include "games/train/MenuChanger.h"
#include "games/train/NightScenery.h"
#include "games/train/RumbletonScenes.h"
#include "games/train/RumbletonUi.h"

namespace Rumbleton {

using namespace engine;

namespace {

const Color kGround(0.14f, 0.17f, 0.15f, 1.0f);
const Color kConcrete(0.42f, 0.42f, 0.44f, 1.0f);
const Color kRail(0.45f, 0.42f, 0.4f, 1.0f);
const Color kCab(0.62f, 0.16f, 0.12f, 1.0f);
const Color kWagon(0.2f, 0.32f, 0.5f, 1.0f);
// Used with unlit shading wherever it appears, so lamps and window stay bright in the dark scene.
const Color kLampGlow(1.0f, 0.85f, 0.5f, 1.0f);
const Color kHut(0.36f, 0.27f, 0.2f, 1.0f);

// Adds one coloured box under the parent, placed in the parent's local space. It receives shadows
// by default; the renderer is returned so that a caller can change that, as the mist layers do.
MeshRenderer* Block(const char* name, Transform* parent, Vector3 at, Vector3 size, Color color,
                    Shading shading = Shading::Flat) {
    SceneObject* block = SceneObject::Create(name, parent);
    block->transform()->SetLocalPosition(at);
    Material material;
    material.color = color;
    material.shading = shading;
    auto* renderer = block->AddComponent<MeshRenderer>(Mesh::Box(size), material);
    renderer->receiveShadows = true;
    return renderer;
}

void Station(Transform* root) {
    // Half the height as offset rests a piece on y = 0: the ground is 1 tall at -0.5, so its top
    // is at 0, and the rails are 0.16 tall at 0.08.
    Block("Ground", root, Vector3(0, -0.5f, 0), Vector3(200, 1, 200), kGround);
    for (float x : {-0.75f, 0.75f})
        Block("Rail", root, Vector3(x, 0.08f, 0), Vector3(0.1f, 0.16f, 120), kRail);
    // Both ends are included, so 61 sleepers lie 2 apart from z = -60 to 60, matching the 120
    // length of the rails.
    for (int i = -30; i <= 30; ++i)
        Block("Sleeper", root, Vector3(0, 0.03f, static_cast<float>(i) * 2.0f), Vector3(2.4f, 0.06f, 0.4f),
              Color(0.25f, 0.2f, 0.16f, 1.0f));
    Block("Platform", root, Vector3(4.2f, 0.45f, 0), Vector3(4, 0.9f, 36), kConcrete);
    Block("Hut", root, Vector3(7.0f, 2.2f, 4), Vector3(2.4f, 2.6f, 6), kHut);
    Block("HutRoof", root, Vector3(6.6f, 3.65f, 4), Vector3(3.4f, 0.3f, 7), Color(0.2f, 0.14f, 0.12f, 1.0f));
    // The hut's near face is at 7.0 - 1.2 = 5.8. The pane, 0.05 thick and centred on 5.78, reaches
    // 5.755 and so stands just proud of the wall instead of being hidden in it.
    Block("HutWindow", root, Vector3(5.78f, 2.3f, 4), Vector3(0.05f, 0.9f, 1.6f), kLampGlow, Shading::Unlit);
    // The even spacing is broken at z = 4, where the hut takes up 1 to 7.
    for (float z : {-12.0f, -4.0f, 12.0f}) {
        Block("LampPost", root, Vector3(5.6f, 2.4f, z), Vector3(0.12f, 3.0f, 0.12f),
              Color(0.2f, 0.2f, 0.22f, 1.0f));
        Block("LampGlobe", root, Vector3(5.3f, 3.9f, z), Vector3(0.45f, 0.3f, 0.45f), kLampGlow,
              Shading::Unlit);
    }
    // The train waiting at the platform, its headlamp lit.
    SceneObject* train = SceneObject::Create("StationTrain", root);
    // The parts below are placed relative to the train object, so moving it moves them all.
    Transform* t = train->transform();
    Block("Locomotive", t, Vector3(0, 1.0f, 3), Vector3(3, 0.4f, 7), kCab);
    Block("Cabin", t, Vector3(0, 2.0f, 5.2f), Vector3(2.8f, 1.6f, 2.2f), kCab);
    Block("Boiler", t, Vector3(0, 1.8f, 1.8f), Vector3(2.0f, 1.2f, 3.6f), Color(0.3f, 0.1f, 0.08f, 1.0f));
    // The boiler runs from z = 0 to 3.6, so a lamp 0.1 thick at -0.05 sits flush on its front. The
    // train therefore faces towards negative z.
    Block("Headlamp", t, Vector3(0, 1.9f, -0.05f), Vector3(0.5f, 0.5f, 0.1f), kLampGlow, Shading::Unlit);
    Block("Wagon", t, Vector3(0, 1.0f, 11), Vector3(3, 0.4f, 7), kWagon);
    Block("Gun", t, Vector3(0, 1.9f, 10), Vector3(0.3f, 0.3f, 1.6f), Color(0.55f, 0.56f, 0.6f, 1.0f));
    // Two axles per frame, each 1 in from an end: the locomotive spans z = -0.5 to 6.5, giving 0.5
    // and 5.5, and the wagon 7.5 to 14.5, giving 8.5 and 13.5.
    for (float z : {0.5f, 5.5f, 8.5f, 13.5f})
        for (float x : {-1.2f, 1.2f})
            Block("Wheel", t, Vector3(x, 0.4f, z), Vector3(0.2f, 0.7f, 0.7f), kRail);
}

// Builds the menu tune from 16 tones of 0.45 s. Equal start and end frequencies hold each pitch
// steady, and the short attack and release soften the joins. It begins and ends on 220, which
// suits the looping its caller turns on.
std::shared_ptr<AudioClip> NightTune() {
    const float notes[] = {220, 262, 330, 294, 247, 294, 220, 196, 220, 262, 349, 330, 294, 262, 247, 220};
    std::vector<SynthTone> tones;
    for (float note : notes) {
        SynthTone tone;
        tone.wave = Waveform::Triangle;
        tone.startFrequency = tone.endFrequency = note;
        tone.duration = 0.45f;
        tone.volume = 0.22f;
        tone.attack = 0.02f;
        tone.release = 0.15f;
        tones.push_back(tone);
    }
    return AudioClip::Synth("RumbletonNight", tones);
}

// One quiet 2 s burst of noise, faded over 0.2 s at each end so that the loop set by the caller
// does not click.
std::shared_ptr<AudioClip> EngineHum() {
    SynthTone tone;
    tone.wave = Waveform::Noise;
    tone.duration = 2.0f;
    tone.volume = 0.05f;
    tone.attack = 0.2f;
    tone.release = 0.2f;
    return AudioClip::Synth("RumbletonHum", tone);
}

// Makes a rounded panel around the canvas centre, 25 lower, and returns its scene object because
// the callers switch whole panels on and off. x shifts it sideways; the home panel uses -150.
SceneObject* Panel(const char* name, Transform* canvas, Vector2 size, float x = 0) {
    Image* panel = UiFactory::MakeImage(name, canvas, Vector2(0.5f, 0.5f), Vector2(x, -25), size,
                                        RumbletonUi::kPanel, Image::Shape::RoundedRectangle);
    return panel->sceneObject();
}

void Swap(SceneObject* hide, SceneObject* show) {
    hide->SetActive(false);
    show->SetActive(true);
}

// A labelled selector for one setting: the engine's current state chosen, `apply` on a change.
Dropdown* Selector(const char* name, Transform* parent, Vector2 at, const std::vector<std::string>& options,
                   int current, std::function<void(int)> apply) {
    // Label and box are placed around the row's point. For the left column at x = -130, the label
    // goes to -200 and the box to -75.
    RumbletonUi::Label(std::string(name) + "Label", parent, Vector2(0.5f, 1), at - Vector2(70, 0),
                       Vector2(120, 24), name, 13);
    Image* box = UiFactory::MakeImage(std::string(name) + "Selector", parent, Vector2(0.5f, 1),
                                      at + Vector2(55, 0), Vector2(110, 24), Color(0.2f, 0.22f, 0.3f, 1.0f),
                                      Image::Shape::RoundedRectangle);
    Text* caption = RumbletonUi::Label("Caption", box->transform(), Vector2(0.5f, 0.5f), Vector2::zero,
                                       Vector2(110, 24), "", 13);
    auto* selector = box->sceneObject()->AddComponent<Dropdown>();
    selector->captionText = caption;
    selector->itemHeight = 24;
    selector->itemFontSize = 13;
    selector->AddOptions(options);
    // The options go in first so that the index has an entry to name. Setting it without
    // notifying, and before the listener is added, shows the current state without applying the
    // setting again.
    selector->SetValueWithoutNotify(current);
    selector->onValueChanged.AddListener(std::move(apply));
    return selector;
}

// Turns the mip limit back into the option that SetTextureQualite maps to it: 4 gives 0, 3 gives 1
// and 1 gives 2. Ranges rather than exact matches let a limit of 2 or 0 land on an option too.
// Keep it in step with that table.
int TextureIndex() {
    const int limit = RenderSettings::mipLimit();
    return limit >= 4 ? 0 : limit >= 3 ? 1 : 2;
}

// The inverse of SetAntianiliasing's table: 0, 2 and 8 samples give 0, 1 and 2. A count of 4 shows
// as the last option.
int SamplesIndex() {
    const int samples = RenderSettings::antiAliasing();
    return samples <= 0 ? 0 : samples <= 2 ? 1 : 2;
}

// The inverse of SetDistanceView's table: up to 50 gives 0, up to 100 gives 1, anything farther
// gives 2. The camera is read without a test, so it must exist.
int DistanceIndex(const Camera* camera) {
    return camera->farClipPlane <= 50 ? 0 : camera->farClipPlane <= 100 ? 1 : 2;
}

// Fills the settings panel and hands its sliders and frame-rate label to the menu. The selectors
// start from live state, so the menu's first light, FogS and MainCamera must be set before this is
// called; they are read without a test.
void Settings(SceneObject* panel, MainMenuu* menu, SceneObject* home) {
    Transform* p = panel->transform();
    RumbletonUi::Label("SettingsTitle", p, Vector2(0.5f, 1), Vector2(0, -20), Vector2(300, 28), "SETTINGS",
                       20);
    Ref<MainMenuu> m(menu);
    // Wraps a menu method taking an index as a listener. It holds a reference and tests it, so a
    // selector that outlives the menu does nothing.
    auto on = [m](void (MainMenuu::*handler)(int)) {
        return [m, handler](int index) {
            if (m) (m.get()->*handler)(index);
        };
    };
    const std::vector<std::string> offOn = {"Off", "On"};
    const std::vector<std::string> levels = {"Low", "Medium", "High"};
    const Light* moon = menu->GloabalLighting.front().get();
    const float left = -130;
    const float right = 130;
    // "On" comes first here because Foliage takes 0 as on; the mist selector below uses Off, On
    // because SetEffects takes 0 as off. Changing the order of either list would reverse its
    // setting.
    Selector("Fog", p, Vector2(left, -52), {"On", "Off"}, SceneLighting::fog().enabled ? 0 : 1,
             on(&MainMenuu::Foliage));
    Selector("Mist", p, Vector2(left, -82), offOn, menu->FogS->activeSelf() ? 1 : 0,
             on(&MainMenuu::SetEffects));
    Selector("Textures", p, Vector2(left, -112), levels, TextureIndex(), on(&MainMenuu::SetTextureQualite));
    Selector("Shadows", p, Vector2(left, -142), {"Off", "Soft"}, moon->shadows == LightShadows::None ? 0 : 1,
             on(&MainMenuu::SetShadow));
    Selector("Anti-aliasing", p, Vector2(right, -52), {"Off", "2x", "8x"}, SamplesIndex(),
             on(&MainMenuu::SetAntianiliasing));
    Selector("View distance", p, Vector2(right, -82), {"50 m", "100 m", "1000 m"},
             DistanceIndex(menu->MainCamera.get()), on(&MainMenuu::SetDistanceView));
    // The index is used as the engine's quality level directly, with no table between.
    Selector("Quality", p, Vector2(right, -112), levels, RenderSettings::qualityLevel(),
             on(&MainMenuu::SetQuality));

    RumbletonUi::Label("MusicLabel", p, Vector2(0.5f, 1), Vector2(left - 70, -180), Vector2(120, 20), "Music",
                       13);
    // The slider labelled Music goes into MasterController and the one labelled Effects into
    // MusicController, because OnFrame reads them that way round. Swapping them to fit the names
    // would cross the two volumes.
    menu->MasterController = RumbletonUi::Slider("MusicVolume", p, Vector2(0.5f, 1), Vector2(left + 55, -180),
                                                 Vector2(110, 12), RumbletonUi::kAccent);
    RumbletonUi::Label("EffectsLabel", p, Vector2(0.5f, 1), Vector2(right - 70, -180), Vector2(120, 20),
                       "Effects", 13);
    menu->MusicController =
        RumbletonUi::Slider("EffectsVolume", p, Vector2(0.5f, 1), Vector2(right + 55, -180), Vector2(110, 12),
                            RumbletonUi::kAccent);
    // The menu component updates this text from its own object, not from the panel, so hiding the
    // panel does not hide the menu that writes it.
    menu->FPS.push_back(
        RumbletonUi::Label("FPS", p, Vector2(0, 0), Vector2(70, 22), Vector2(120, 20), "FPS : 0", 12));
    Button* back =
        RumbletonUi::Button("SettingsBack", p, Vector2(0.5f, 0), Vector2(0, 26), Vector2(120, 32), "BACK");
    back->onClick.AddListener([panel = Ref<SceneObject>(panel), home = Ref<SceneObject>(home)] {
        if (panel && home) Swap(panel.get(), home.get());
    });
}

}  // namespace

// Builds the scene in order of need: station, light, mist, camera and sounds come first, then the
// menu that refers to them, then the panels whose buttons call the menu.
void BuildMainMenuRumbleton() {
    SceneObject::Create("MenuChanger")->AddComponent<MenuChanger>();

    SceneObject* world = SceneObject::Create("Station");
    Station(world->transform());
    Light* moon = NightScenery::FogAndMoon(0.03f, Color(0.3f, 0.32f, 0.45f, 1.0f), Vector3(40, -60, 0));

    SceneObject* mist = SceneObject::Create("FogS");
    // Five sheets at x = -6, -2, 2, 6 and 10, rising from y = 0.3 to 0.9. Each is 9 wide at a
    // spacing of 4, so neighbours overlap and their faint alpha builds up unevenly, like drifting
    // mist.
    for (int i = 0; i < 5; ++i) {
        MeshRenderer* layer = Block("MistLayer", mist->transform(),
                                    Vector3(-6.0f + static_cast<float>(i) * 4.0f, 0.3f + 0.15f * i, 6),
                                    Vector3(9, 0.05f, 30), Color(0.7f, 0.75f, 0.85f, 0.12f), Shading::Unlit);
        // Block turns shadow receiving on, so it is undone here; a thin see-through sheet should
        // neither cast a solid shadow nor show one.
        layer->castShadows = false;
        layer->receiveShadows = false;
    }

    SceneObject* eye = SceneObject::Create("MainCamera");
    eye->tag = "MainCamera";
    eye->transform()->SetPosition(Vector3(-10.0f, 3.0f, -12.0f));
    // The vector is a direction, not a target point. From (-10, 3, -12) it passes through (-2,
    // 1.8, 6), right beside the waiting locomotive.
    eye->transform()->SetRotation(Quaternion::LookRotation(Vector3(8.0f, -1.2f, 18.0f)));
    Camera* camera = NightScenery::AddCamera(eye, 55, 1000);
    eye->AddComponent<AudioListener>();

    auto* music = SceneObject::Create("Music")->AddComponent<AudioSource>();
    music->clip = NightTune();
    music->loop = true;
    auto* hum = SceneObject::Create("TrainHum", world->transform())->AddComponent<AudioSource>();
    hum->clip = EngineHum();
    hum->loop = true;

    auto* menu = SceneObject::Create("MainMenu")->AddComponent<MainMenuu>();
    // These references are set before Settings runs, which reads the camera, the light and the
    // mist to choose its starting options.
    menu->MainCamera = camera;
    menu->GloabalLighting.push_back(moon);
    menu->FogS = mist;
    menu->Music = music;
    menu->EffectController.push_back(hum);

    Canvas* canvas = RumbletonUi::Canvas("MenuCanvas", 0);
    Transform* c = canvas->transform();
    SceneObject* home = Panel("MainHomePanel", c, Vector2(260, 250), -150);
    SceneObject* start = Panel("NewGamePanel", c, Vector2(360, 220));
    SceneObject* settings = Panel("SettingsPanel", c, Vector2(560, 270));
    SceneObject* info = Panel("InfoPanel", c, Vector2(420, 230));
    menu->MainHomePanel = home;
    menu->NewGamePanel = start;
    Ref<MainMenuu> m(menu);
    // Connects a button to a menu method without arguments, with the same test for a menu that is
    // gone as the selectors have.
    auto bind = [m](Button* button, void (MainMenuu::*handler)()) {
        button->onClick.AddListener([m, handler] {
            if (m) (m.get()->*handler)();
        });
    };

    Transform* h = home->transform();
    RumbletonUi::Label("Title", h, Vector2(0.5f, 1), Vector2(0, -22), Vector2(250, 40), "RUMBLETON", 30);
    RumbletonUi::Label("Tagline", h, Vector2(0.5f, 1), Vector2(0, -66), Vector2(250, 20),
                       "Hold the train till dawn", 13);
    // PLAY loads no scene: NewGame asks for an ad and then swaps to the new-game panel. START on
    // that panel calls Continue, which leads to the loading scene.
    bind(RumbletonUi::Button("PLAY", h, Vector2(0.5f, 1), Vector2(0, -96), Vector2(170, 36), "PLAY"),
         &MainMenuu::NewGame);
    Button* openSettings =
        RumbletonUi::Button("SETTINGS", h, Vector2(0.5f, 1), Vector2(0, -138), Vector2(170, 32), "SETTINGS",
                            Color(0.25f, 0.3f, 0.45f, 1.0f), 16);
    Button* openInfo = RumbletonUi::Button("INFO", h, Vector2(0.5f, 1), Vector2(0, -176), Vector2(170, 32),
                                           "INFO", Color(0.25f, 0.3f, 0.45f, 1.0f), 16);
    bind(RumbletonUi::Button("QUIT", h, Vector2(0.5f, 1), Vector2(0, -214), Vector2(170, 32), "QUIT",
                             Color(0.45f, 0.2f, 0.2f, 1.0f), 16),
         &MainMenuu::Quit);
    // Makes a listener that hides the home panel and shows the given one. Both are held as
    // references and tested, so neither is switched after it is destroyed.
    auto swapTo = [home = Ref<SceneObject>(home)](SceneObject* panel) {
        return [home, panel = Ref<SceneObject>(panel)] {
            if (home && panel) Swap(home.get(), panel.get());
        };
    };
    openSettings->onClick.AddListener(swapTo(settings));
    bind(openSettings, &MainMenuu::OpenSettings);
    openInfo->onClick.AddListener(swapTo(info));
    bind(openInfo, &MainMenuu::OpenInfo);

    Transform* s = start->transform();
    RumbletonUi::Label("NewGameTitle", s, Vector2(0.5f, 1), Vector2(0, -28), Vector2(340, 30), "NEW NIGHT",
                       22);
    RumbletonUi::Label("NewGameLine1", s, Vector2(0.5f, 1), Vector2(0, -64), Vector2(340, 20),
                       "Three minutes till dawn. A spider hunts the line.", 13);
    RumbletonUi::Label("NewGameLine2", s, Vector2(0.5f, 1), Vector2(0, -86), Vector2(340, 20),
                       "Start the engine, keep rolling, man the gun.", 13);
    RumbletonUi::Label("NewGameLine3", s, Vector2(0.5f, 1), Vector2(0, -108), Vector2(340, 20),
                       "WASD walk, mouse looks, F uses, O fires.", 13);
    bind(RumbletonUi::Button("START", s, Vector2(0.5f, 0), Vector2(-70, 34), Vector2(120, 36), "START"),
         &MainMenuu::Continue);
    bind(RumbletonUi::Button("BACK", s, Vector2(0.5f, 0), Vector2(70, 34), Vector2(120, 36), "BACK",
                             Color(0.25f, 0.3f, 0.45f, 1.0f)),
         &MainMenuu::BecameFromNewGame);
    // This panel, like settings and info below, is hidden once filled, so the menu opens with the
    // home panel alone.
    start->SetActive(false);

    Settings(settings, menu, home);
    settings->SetActive(false);

    Transform* i = info->transform();
    RumbletonUi::Label("InfoTitle", i, Vector2(0.5f, 1), Vector2(0, -26), Vector2(340, 30), "INFO", 22);
    RumbletonUi::Label("InfoLine1", i, Vector2(0.5f, 1), Vector2(0, -62), Vector2(400, 20),
                       "Ride the night train round the plain until the clock runs out.", 12);
    RumbletonUi::Label("InfoLine2", i, Vector2(0.5f, 1), Vector2(0, -84), Vector2(400, 20),
                       "Each bite of the spider costs 30 health.", 12);
    // A MenuChanger on the info panel itself gives the privacy button a component to call; it is
    // separate from the one created at the top of the scene.
    auto* links = info->AddComponent<MenuChanger>();
    Ref<MenuChanger> l(links);
    RumbletonUi::Button("PRIVACY", i, Vector2(0.5f, 0), Vector2(-70, 76), Vector2(120, 32), "PRIVACY",
                        Color(0.25f, 0.3f, 0.45f, 1.0f), 15)
        ->onClick.AddListener([l] {
            if (l) l->PrivacyButton2();
        });
    bind(RumbletonUi::Button("ABOUT", i, Vector2(0.5f, 0), Vector2(70, 76), Vector2(120, 32), "ABOUT",
                             Color(0.25f, 0.3f, 0.45f, 1.0f), 15),
         &MainMenuu::OpenAbout);
    RumbletonUi::Button("InfoBack", i, Vector2(0.5f, 0), Vector2(0, 30), Vector2(120, 32), "BACK")
        ->onClick.AddListener([info = Ref<SceneObject>(info), home = Ref<SceneObject>(home)] {
            if (info && home) Swap(info.get(), home.get());
        });
    info->SetActive(false);
}

// Builds a scene of canvas only, with a camera and a listener but no world geometry. The
// LoadingScreen component, added last, does the waiting and the loading.
void BuildLoadingScreenRumbleton() {
    SceneObject::Create("MenuChanger")->AddComponent<MenuChanger>();
    SceneObject* eye = SceneObject::Create("MainCamera");
    eye->tag = "MainCamera";
    NightScenery::AddCamera(eye, 60, 100);
    eye->AddComponent<AudioListener>();

    Canvas* canvas = RumbletonUi::Canvas("LoadingCanvas", 0);
    Transform* c = canvas->transform();
    RumbletonUi::Label("Title", c, Vector2(0.5f, 0.5f), Vector2(0, 40), Vector2(400, 44), "RUMBLETON", 36);
    RumbletonUi::Label("Loading", c, Vector2(0.5f, 0.5f), Vector2(0, -6), Vector2(300, 24), "LOADING...", 16);
    Slider* bar = RumbletonUi::Slider("LoadingBar", c, Vector2(0.5f, 0.5f), Vector2(0, -36), Vector2(320, 14),
                                      RumbletonUi::kAccent);
    // The bar only displays progress, so the player must not be able to drag it.
    bar->interactable = false;
    // Starts it empty without calling any value listener.
    bar->SetValueWithoutNotify(0);
    RumbletonUi::Label("Tip", c, Vector2(0.5f, 0.5f), Vector2(0, -80), Vector2(440, 20),
                       "Tip: a standing train is an easy meal. Keep it moving.", 13);
    // The component gets its bar as soon as it is added, since it has no other way here to find
    // the slider it fills.
    SceneObject::Create("LoadingScreen")->AddComponent<LoadingScreen>()->bar = bar;
}

}  // namespace Rumbleton
