#pragma once
// Gives a kit scene's player rig its saving: the rig's fixed name, the save and load keys with the
// kit's asset list, and its registration as the one player.
namespace engine {
class SceneObject;
}

namespace MossgateFPS {

// `root` is the rig's "GamePrefab"; nothing happens without one.
void AddSaving(engine::SceneObject* root);

}  // namespace MossgateFPS
