#pragma once
// The co-op platformer's scene: camera, managers, the character templates, the stage list (lobby
// and stages) and the on-screen controls, hearts and menus.
#include <vector>

#include "engine/core/Template.h"
#include "engine/core/Vector3.h"
#include "games/platformer/save/EarlierStageLists.h"

namespace engine {
class SceneObject;
class WorldText;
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
// The door without what it leads to: frame, leaf, trigger and opening animation.
engine::SceneObject* BuildDoorFrame(engine::Transform* stage, engine::Vector3 position);
// A solid block over tile columns c0..c1 and rows r0..r1, and a sign of world text.
void BuildBlock(const char* name, engine::Transform* stage, int c0, int r0, int c1, int r1);
engine::WorldText* BuildSign(engine::Transform* stage, engine::Vector3 position, const char* text,
                             int fontSize = 4);
// A row of spikes `width` units wide, its bottom middle at `position`: a touch costs a heart.
engine::SceneObject* BuildSpikes(engine::Transform* stage, engine::Vector3 position, int width);
// A checkpoint flag standing at `position`.
engine::SceneObject* BuildCheckPoint(engine::Transform* stage, engine::Vector3 position);
engine::SceneObject* BuildKey(engine::Transform* stage, engine::Vector3 position);

engine::Template PracticeStageTemplate();
// The game's stages, the lobby first.
std::vector<engine::Template> TandemtrekStages();
// Where the stages of the earlier builds' lists are in `TandemtrekStages()`.
EarlierStageLists TandemtrekEarlierStageLists();

// The whole game on `stages`, the lobby first; progress saved under one of `earlier` is moved onto it.
void BuildTandemtrekGame(std::vector<engine::Template> stages, EarlierStageLists earlier = {});
void BuildTandemtrekMainScene();

}  // namespace Tandemtrek
