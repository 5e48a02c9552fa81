/*
 * Emits particles by rate and by timed bursts, ages and moves them, and draws them as discs.
 * OnFrame passes the frame's time to Simulate, which emits, moves and then removes particles in
 * the one list that both drawing paths read. A perspective view gets them as one mesh through
 * AddToDrawList; otherwise Draw paints them in pixels. Emission and particle life end separately:
 * particles already born keep moving after emission stops, unless they are cleared.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Scalar.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Raster.h"

namespace engine {
namespace {

constexpr float kGravity = -9.81f;

}  // namespace

void ParticleSystem::Play() {
    // Resuming keeps the clock, the owed fraction and the living particles, and does not fire the
    // starting bursts again.
    if (paused_) {
        paused_ = false;
        return;
    }
    if (playing_) return;
    playing_ = true;
    emitting_ = true;
    time_ = 0.0f;
    owed_ = 0.0f;
    // Bursts at the very start fire on play.
    FireBursts(-1.0f, 0.0f);
}

// Without the clear, living particles stay in the list and Simulate goes on ageing them, since it
// does not test playing_. Dropping paused_ matters here, or they would stay frozen.
void ParticleSystem::Stop(ParticleStop behavior) {
    playing_ = false;
    paused_ = false;
    emitting_ = false;
    time_ = 0.0f;
    if (behavior == ParticleStop::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::Pause() {
    if (!IsAlive()) return;
    paused_ = true;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::EmitOne() {
    // At the limit new particles are dropped, not queued; a negative limit counts as zero.
    if (static_cast<int>(particles_.size()) >= std::max(0, main.maxParticles)) return;
    const bool world = main.simulationSpace == ParticleSpace::World;
    // The angle is measured from local +y in the x-y plane: 0 degrees gives (0, 1, 0), 90 gives
    // (-1, 0, 0).
    const float spread = Random::Range(-shape.angle, shape.angle) * math::Deg2Rad;
    const Vector3 localDirection(-std::sin(spread), std::cos(spread), 0.0f);
    Vector3 offset = Vector3::zero;
    if (shape.radius > 0.0f) {
        const float along = Random::Range(-shape.radius, shape.radius);
        offset = Vector3(along, 0.0f, 0.0f);
    }
    Particle p;
    p.lifetime = std::max(main.startLifetime, 0.0f);
    p.size = main.startSize;
    p.color = main.startColor;
    if (world) {
        // World-space particles take the object's position and rotation once, at birth, so later
        // moves of the object leave them behind. Local ones are stored relative to it and placed
        // when drawn.
        const Transform* t = transform();
        p.position = t->position() + t->rotation() * offset;
        p.velocity = t->rotation() * localDirection * main.startSpeed;
    } else {
        p.position = offset;
        p.velocity = localDirection * main.startSpeed;
    }
    particles_.push_back(p);
}

// The window excludes `from` and includes `to`, so back-to-back windows don't fire a burst twice;
// a `from` of -1 lets time 0 in. A burst at 0.5 with 3 cycles 0.2 apart falls due at 0.5, 0.7 and
// 0.9, and the window 0.6 to 0.8 fires just the second.
void ParticleSystem::FireBursts(float from, float to) {
    if (!emission.enabled) return;
    for (const ParticleBurst& burst : emission.bursts) {
        for (int k = 0; k < std::max(1, burst.cycleCount); ++k) {
            const float at = burst.time + k * std::max(burst.repeatInterval, 0.0001f);
            if (at > from && at <= to) Emit(burst.count);
        }
    }
}

void ParticleSystem::Simulate(float seconds) {
    if (paused_ || !(seconds > 0.0f)) return;
    if (emitting_) {
        float from = time_;
        float to = time_ + seconds;
        const float duration = std::max(main.duration, 0.0001f);
        if (emission.enabled) {
            // The fraction carries over between steps, so low rates still emit: at 10 per second,
            // a 0.25 s step owes 2.5, emits 2 and keeps 0.5; the next owes 3 and emits 3.
            owed_ += emission.rateOverTime * seconds;
            const int whole = static_cast<int>(std::floor(owed_));
            owed_ -= whole;
            Emit(whole);
        }
        // One step may cross several cycles. With a looping duration of 1, time 0.9 and a step of
        // 1.3, `to` starts at 2.2: bursts fire for 0.9 to 1, then a whole cycle, then 0 to 0.2,
        // which becomes the new time.
        while (to >= duration) {
            FireBursts(from, duration);
            if (!main.loop) {
                emitting_ = false;
                break;
            }
            to -= duration;
            from = -1.0f;
            // A new cycle's bursts at time 0 fire as it begins.
            FireBursts(from, 0.0f);
            from = 0.0f;
        }
        if (emitting_) FireBursts(from, to);
        time_ = emitting_ ? to : duration;
    }
    const float gravity = kGravity * main.gravityModifier * seconds;
    for (Particle& p : particles_) {
        // Particles emitted in this call also advance by the whole step. Velocity changes before
        // position, so the new speed already counts.
        p.age += seconds;
        p.velocity.y += gravity;
        p.position += p.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    // Play does nothing while playing_ is set, so a finished one-shot can restart only after its
    // last particle dies, or after Stop.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::OnEnabled() {
    if (main.playWhenEnabled) Play();
}

void ParticleSystem::OnDisabled() { Stop(ParticleStop::StopEmittingAndClear); }

void ParticleSystem::OnFrame() { Simulate(Time::deltaTime()); }

bool ParticleSystem::AddToDrawList(DrawList& list, const DrawView& view) {
    if (!view.perspective) return false;
    // True even with nothing to add: a perspective view is handled here, empty or not.
    if (particles_.empty()) return true;
    constexpr int kSides = 8;
    const bool world = main.simulationSpace == ParticleSpace::World;
    const Matrix4x4 toWorld = world ? Matrix4x4::identity : transform()->localToWorldMatrix();
    // The camera's own axes span each disc, so it faces the view however the object is turned.
    const Vector3 right = view.rotation * Vector3::right;
    const Vector3 up = view.rotation * Vector3::up;
    const Vector3 facing = view.rotation * Vector3::back;
    const std::shared_ptr<Mesh> mesh = list.NewMesh();
    for (const Particle& p : particles_) {
        const float radius = p.size * 0.5f;
        if (!(radius > 0.0f) || p.color.a <= 0.0f) continue;
        const Vector3 centre = toWorld.MultiplyPoint3x4(p.position);
        // Taken before the centre is added, as the base of this particle's nine vertices: centre
        // at `first`, rim at `first` + 1 to `first` + 8.
        const int first = mesh->vertexCount();
        mesh->vertices.push_back(centre);
        mesh->uv.push_back({0.5f, 0.5f});
        for (int i = 0; i < kSides; ++i) {
            const float t = 2.0f * math::PI * static_cast<float>(i) / kSides;
            mesh->vertices.push_back(centre + (right * std::cos(t) + up * std::sin(t)) * radius);
            mesh->uv.push_back({0.5f + 0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
        }
        // Runs to kSides inclusive, because the centre needs a normal and a colour as well as the
        // rim.
        for (int i = 0; i <= kSides; ++i) {
            mesh->normals.push_back(facing);
            mesh->colors.push_back(p.color);
        }
        // The modulo closes the fan: for i = 7 the triangle is `first`, `first` + 1, `first` + 8.
        for (int i = 0; i < kSides; ++i)
            mesh->triangles.insert(mesh->triangles.end(), {first, first + 1 + (i + 1) % kSides, first + 1 + i});
    }
    mesh->UploadChanges();
    // Works on a copy so the system's own material keeps its shading; KeepMaterial is needed
    // because `card` ends with this call.
    Material card = material;
    card.shading = Shading::Unlit;
    card.twoSided = true;
    // Vertices are already in world space and carry their colours, hence the identity matrix and
    // white.
    list.Add({mesh, Matrix4x4::identity, Color::white, list.KeepMaterial(card), false, false});
    return true;
}

void ParticleSystem::AddDrawState(FrameHash& hash) const {
    // With no live particle it shows nothing; live ones move every frame.
    if (particles_.empty()) {
        hash.Add(0);
        return;
    }
    RenderComponent::AddDrawState(hash);
}

void ParticleSystem::Draw(const DrawContext& context) {
    if (particles_.empty()) return;
    const bool world = main.simulationSpace == ParticleSpace::World;
    const Matrix4x4 toWorld = world ? Matrix4x4::identity : transform()->localToWorldMatrix();
    const float pixelsPerUnit = context.pixelsPerUnit();
    std::vector<Vector2> circle;
    for (const Particle& p : particles_) {
        // The object's scale moves local particles' centres but does not change their radius.
        const float radius = p.size * 0.5f * pixelsPerUnit;
        if (!(radius > 0.0f) || p.color.a <= 0.0f) continue;
        const Vector2 centre = context.WorldToPixel(toWorld.MultiplyPoint3x4(p.position));
        const Color32 color(p.color);
        // Dots under 1.5 pixels in radius become squares, sparing the polygon where its roundness
        // would hardly show.
        if (radius < 1.5f) {
            raster::FillRect(context.target, context.clip, centre.x - radius, centre.y - radius, centre.x + radius,
                             centre.y + radius, color);
            continue;
        }
        const int segments = raster::CircleSegments(radius);
        circle.resize(static_cast<std::size_t>(segments));
        for (int i = 0; i < segments; ++i) {
            const float t = 2.0f * math::PI * i / segments;
            circle[static_cast<std::size_t>(i)] = centre + Vector2(std::cos(t), std::sin(t)) * radius;
        }
        raster::FillPolygon(context.target, context.clip, circle.data(), segments, color);
    }
}

}  // namespace engine
