#pragma once
// Gives a kit scene's player rig its saving: the rig's fixed name, the save and load keys with the
// kit's asset list, and its registration as the one player.
namespace MossgateFPS {

struct PlayerRig;

void AddSaving(const PlayerRig& rig);

}  // namespace MossgateFPS
