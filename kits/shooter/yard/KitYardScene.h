#pragma once
// The kit's yard: a 100 m field of open ground tagged "Terrain" with a radioactive spot, two
// anomalies, a helicopter on its pad that lifts off when the player walks up, and a camp at the far
// corner that is only switched on when the player comes near; the player starts at the south edge.
namespace MossgateFPS {

void BuildKitYard();

}  // namespace MossgateFPS
