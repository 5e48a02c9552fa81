/*
 * Repaints both lamps every frame from two inherited flags, skipping a lamp left unset.
 */
#include "kits/shooter/range/BoothLamps.h"

#include "engine/render/MeshRenderer.h"

namespace MossgateFPS {

void BoothLamps::OnFrame() {
    if (engineLamp) engineLamp->color = TriggerEngine ? lit : dark;
    if (directionLamp) directionLamp->color = TriggerDirection ? lit : dark;
}

}  // namespace MossgateFPS
