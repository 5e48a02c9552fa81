#pragma once
// The co-op platformer's scene: camera, managers, the character templates, the practice stage and
// the stage's on-screen controls, hearts and popup.
#include "engine/core/Template.h"
#include "engine/core/Vector3.h"

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

namespace Tandemtrek {

// Layers of the scene.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kShieldLayer = 9;
inline constexpr int kBoxLayer = 10;
inline constexpr int kGroundLayer = 11;
inline constexpr int kContainerLayer = 12;
// Stops characters only.
inline constexpr int kPlayerBlockLayer = 13;

// Names the layers and sets which of them meet.
void DefineLayers();

// The template of character `index` (its colour comes from its index when it is spawned).
engine::Template CharacterTemplate(int index);

// The exit door (its bottom middle at `position`) and the stage key, as the stages place them.
engine::SceneObject* BuildDoor(engine::Transform* stage, engine::Vector3 position);
engine::SceneObject* BuildKey(engine::Transform* stage, engine::Vector3 position);

void BuildTandemtrekMainScene();

}  // namespace Tandemtrek
