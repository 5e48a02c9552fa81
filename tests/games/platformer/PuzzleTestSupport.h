#pragma once
// Fixtures shared by the puzzle piece tests: a floor with the game's layers and sounds, characters
// put at places, and a probe of physics steps.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/sound/AudioManager.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

namespace tandemtrek_test {

// The sounds the puzzle pieces play.
inline Tandemtrek::AudioManager* PuzzleSounds() {
    auto* audio = engine::SceneObject::Create("AudioManager")->AddComponent<Tandemtrek::AudioManager>();
    for (const char* name : {"Activate", "Increase Size", "Decrease Size", "Coin", "Spawn Key", "Take Key",
                             "Open Door", "Jump High", "Jump", "Walk", "CheckPoint", "Die", "Clear"})
        audio->sounds.push_back(Tandemtrek::Sound{
            name,
            engine::AudioClip::Synth(name, engine::SynthTone{engine::Waveform::Sine, 440, 440, 5.0f, 0.2f}),
            1.0f,
            false,
            {}});
    return audio;
}

// Layers, keys, sounds, hearts, templates and a floor whose top is at y 2 (ground layer).
inline engine::SceneObject* PuzzleYard() {
    Tandemtrek::DefineLayers();
    Keys();
    PuzzleSounds();
    engine::SceneObject::Create("PlayerHeart")->AddComponent<Tandemtrek::PlayerHeart>();
    Prefabs();
    engine::SceneObject* floor = Block("Floor", engine::Vector2(-20, 1), engine::Vector2(60, 2));
    floor->layer = Tandemtrek::kGroundLayer;
    return floor;
}

// Character `index` standing with its feet at (x, y).
inline void Put(int index, float x, float y = 2.0f) {
    Tandemtrek::Player* player = Character(index);
    player->transform()->SetPosition(engine::Vector3(x, y + 0.45f, 0));
    if (engine::Body2D* body = player->ThisRigidbody.get()) body->SetVelocity(engine::Vector2::zero);
}

// Runs `step` after every physics step of the object it is put on (after its other components).
class StepProbe : public engine::Component {
  public:
    std::function<void()> step;
    void OnPhysicsStep() override {
        if (step) step();
    }
    std::string TypeName() const override { return "StepProbe"; }
};

// Frames until `count` more physics steps have run.
inline void Steps(testing_support::TestApp& app, int count) {
    const std::int64_t start = engine::Time::fixedStepCount();
    app.Until([&] { return engine::Time::fixedStepCount() - start >= count; }, 60);
}

inline int Hearts() {
    return Tandemtrek::PlayerHeart::Instance() != nullptr ? Tandemtrek::PlayerHeart::Instance()->life : -1;
}

}  // namespace tandemtrek_test
