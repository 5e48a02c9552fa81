#pragma once
// The mining merge game's generated art and sound: low-poly diggers and archers per level (each level
// its own colour and number badge, larger as it rises), slot tiles, bursts and synthesised clips.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace Digfuse::Art {

inline const engine::Color kSky{0.55f, 0.78f, 0.95f, 1};
inline const engine::Color kGrass{0.46f, 0.72f, 0.36f, 1};
inline const engine::Color kDirt{0.55f, 0.38f, 0.24f, 1};
inline const engine::Color kTile{0.78f, 0.70f, 0.52f, 1};
inline const engine::Color kHighlight{1.0f, 0.93f, 0.35f, 1};
inline const engine::Color kSteel{0.78f, 0.82f, 0.88f, 1};
inline const engine::Color kWood{0.50f, 0.32f, 0.18f, 1};
inline const engine::Color kPanel{0.16f, 0.19f, 0.28f, 0.96f};
inline const engine::Color kText{1, 1, 1, 1};
inline const engine::Color kGold{1.0f, 0.80f, 0.20f, 1};
inline const engine::Color kMonsterButton{0.93f, 0.52f, 0.16f, 1};
inline const engine::Color kWarriorButton{0.25f, 0.55f, 0.90f, 1};
inline const engine::Color kAdButton{0.35f, 0.72f, 0.32f, 1};

// A different hue for each level of the family (1-based).
engine::Color MonsterColor(int level);
engine::Color WarriorColor(int level);

// A mesh renderer with a plain material on a new object.
engine::MeshRenderer* Part(const std::string& name, engine::Transform* parent,
                           std::shared_ptr<engine::Mesh> mesh, engine::Color color, engine::Vector3 local,
                           engine::Shading shading = engine::Shading::Flat);

// A digger's look alone (no body, no unit), facing -z.
engine::SceneObject* DiggerModel(int level);
// The unit templates: model of `level` (1 to 10 diggers, 1 to 9 archers).
engine::Template Digger(int level);
engine::Template Archer(int level);
// One of the level's two archers at the wall's top, with level 1's damage and health; the scene
// sets its level's (EnemyDamage, EnemyHealth of the shown, 1-based level).
engine::Template EnemyArcher();
// A digger's health: 10 at level 1, doubling with every level (5120 at 10).
int DiggerHealth(int level);
constexpr int EnemyDamage(int nowLevel) {
    return 4 * nowLevel;
}
constexpr int EnemyHealth(int nowLevel) {
    return 300 * nowLevel;
}

// A one-shot burst of particles of `color` on a new object.
engine::ParticleSystem* Burst(const std::string& name, engine::Transform* parent, engine::Color color,
                              int count);

std::shared_ptr<engine::AudioClip> Clip(const std::string& name);
// Two clips of a brick set ("Snow", "Stone", "Metal", "MetalStone").
std::shared_ptr<engine::AudioClip> BrickClip(const std::string& set, int variant);

}  // namespace Digfuse::Art
