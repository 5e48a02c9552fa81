#pragma once
// ParticleSystem: small round particles emitted over time and in bursts from the object, flying out
// around its up axis, pulled by gravity, drawn as dots of their start colour. It simulates in scaled
// time (a paused game freezes it) and draws every random number from the engine's source, so a seed
// gives the same particles.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/RenderComponent.h"

namespace engine {

enum class ParticleSpace { Local, World };
enum class ParticleStop { StopEmitting, StopEmittingAndClear };

struct ParticleBurst {
    // Seconds into each cycle of the system.
    float time = 0.0f;
    int count = 10;
    // How many times the burst fires per cycle, `repeatInterval` apart.
    int cycleCount = 1;
    float repeatInterval = 0.01f;
};

class ParticleSystem : public RenderComponent {
public:
    struct MainModule {
        // Seconds of one emission cycle.
        float duration = 5.0f;
        bool loop = true;
        float startLifetime = 5.0f;
        // World units per second.
        float startSpeed = 5.0f;
        // Diameter in world units.
        float startSize = 1.0f;
        Color startColor = Color::white;
        // Share of the world's gravity (9.81 down) applied to particles.
        float gravityModifier = 0.0f;
        int maxParticles = 1000;
        bool playWhenEnabled = true;
        ParticleSpace simulationSpace = ParticleSpace::Local;
    };
    struct EmissionModule {
        bool enabled = true;
        // Particles per second while emitting.
        float rateOverTime = 10.0f;
        std::vector<ParticleBurst> bursts;
    };
    struct ShapeModule {
        // Directions spread up to this many degrees either side of the object's up axis.
        float angle = 25.0f;
        // Particles start within this distance of the object.
        float radius = 0.0f;
    };
    struct Particle {
        // In the simulation space.
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
        float lifetime = 1.0f;
        float size = 1.0f;
        Color color;
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    // This system's own material: through a perspective camera its colour tints the cards and its
    // main texture shows on each (the dots of orthographic cameras keep their plain colour).
    Material material;

    void Play();
    void Stop(ParticleStop behavior = ParticleStop::StopEmitting);
    void Pause();
    void Clear();
    // Emits `count` particles at once, playing or not.
    void Emit(int count);
    // Advances the system by `seconds` (what each frame does with the scaled frame time).
    void Simulate(float seconds);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current cycle.
    float time() const { return time_; }
    const std::vector<Particle>& particles() const { return particles_; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;
    void Draw(const DrawContext& context) override;
    // Through a perspective camera, particles are round cards facing the camera, hidden by what
    // stands in front of them.
    bool AddToDrawList(DrawList& list, const DrawView& view) override;
    void AddDrawState(FrameHash& hash) const override;

    std::string TypeName() const override { return "ParticleSystem"; }

private:
    void EmitOne();
    void FireBursts(float from, float to);

    std::vector<Particle> particles_;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    // Fractional particles owed by the emission rate.
    float owed_ = 0.0f;
};

}  // namespace engine
