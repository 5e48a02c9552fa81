#pragma once
// Fixtures for the platformer's tests: the whole app with a small scene built by the test, static
// blocks, bound game keys and spawned characters.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/characters/PlayerPrefab.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/keys/InputManager.h"
#include "main/Setup.h"
#include "tests/support/TestApp.h"

namespace tandemtrek_test {

inline constexpr int kFixtureScene = 40;
inline constexpr const char* kAfterUnlock = "2027-03-01T10:00:00Z";

// The whole app, opening on a scene built by `build`.
inline testing_support::TestApp::Settings Fixture(std::function<void()> build,
                                                  const char* now = kAfterUnlock) {
    testing_support::TestApp::Settings settings;
    settings.options.scene = std::to_string(kFixtureScene);
    settings.options.seed = 1;
    settings.options.now = now;
    settings.install = [build](const engine::AppOptions& options) {
        gamehub::InstallApp(options);
        engine::Scenes::Register(kFixtureScene, "PlatformerFixture", build);
    };
    return settings;
}

inline constexpr int kPlacedStageScene = 41;

// The whole game with the practice stage placed in the scene, so it is played on its own.
inline testing_support::TestApp::Settings AtStage(const char* now = kAfterUnlock) {
    testing_support::TestApp::Settings settings;
    settings.options.scene = std::to_string(kPlacedStageScene);
    settings.options.seed = 1;
    settings.options.now = now;
    settings.install = [](const engine::AppOptions& options) {
        gamehub::InstallApp(options);
        engine::Scenes::Register(kPlacedStageScene, "PlatformerPlacedStage", [] {
            Tandemtrek::BuildTandemtrekGame(Tandemtrek::TandemtrekStages());
            engine::Instantiate(Tandemtrek::PracticeStageTemplate())->tag = "Stage";
        });
    };
    return settings;
}

// A solid (or trigger) box without a body, from `min` to `max`.
inline engine::SceneObject* Block(const std::string& name, engine::Vector2 min, engine::Vector2 max,
                                  bool trigger = false) {
    engine::SceneObject* block = engine::SceneObject::Create(name);
    block->transform()->SetPosition(engine::Vector3((min.x + max.x) / 2, (min.y + max.y) / 2, 0));
    auto* box = block->AddComponent<engine::BoxCollider2D>(engine::Vector2(max.x - min.x, max.y - min.y));
    box->SetIsTrigger(trigger);
    return block;
}

// The input manager with the given bindings text.
inline Tandemtrek::InputManager* Keys(
    const std::string& bindings = R"({"Left":"LeftArrow","Right":"RightArrow",
    "Jump":"Space","Swap":"Tab","Pause":"P","Skip":"N","BackMenu":"Escape"})") {
    auto* input = engine::SceneObject::Create("InputManager")->AddComponent<Tandemtrek::InputManager>();
    input->gameKeyCodes = Tandemtrek::SO_GameKeyCodes::Parse(bindings, "test bindings");
    return input;
}

// The four character templates of the game.
inline void Prefabs() {
    auto* prefabs = engine::SceneObject::Create("PlayerPrefab")->AddComponent<Tandemtrek::PlayerPrefab>();
    for (int i = 0; i < 4; ++i) prefabs->playerPrefab.push_back(Tandemtrek::CharacterTemplate(i));
}

// A players manager at `position` spawning `count` characters.
inline Tandemtrek::PlayersManager* Characters(int count, engine::Vector3 position, float spacingX = 1.5f,
                                              float spacingY = 0.0f) {
    engine::SceneObject* object = engine::SceneObject::Create("PlayersManager");
    object->transform()->SetPosition(position);
    auto* manager = object->AddComponent<Tandemtrek::PlayersManager>();
    manager->numPlayers = count;
    manager->playerSpawnDistanceX = spacingX;
    manager->playerSpawnDistanceY = spacingY;
    return manager;
}

inline Tandemtrek::PlayersManager* Manager() {
    return engine::FindFirst<Tandemtrek::PlayersManager>();
}

inline Tandemtrek::Player* Character(int index) {
    Tandemtrek::PlayersManager* manager = Manager();
    if (manager == nullptr || index < 0 || static_cast<std::size_t>(index) >= manager->players.size())
        return nullptr;
    return manager->players[static_cast<std::size_t>(index)].get();
}

}  // namespace tandemtrek_test
