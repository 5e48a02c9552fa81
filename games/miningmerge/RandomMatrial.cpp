/*
 * Draws one index into Colors and sets that colour on the sky's material; an empty list is caught
 * first, since no index would fit.
 */
#include "games/miningmerge/RandomMatrial.h"

#include "engine/core/Random.h"

void RandomMatrial::OnStart() {
    engine::MeshRenderer* renderer = sky.get();
    if (renderer == nullptr || Colors.empty()) {
        engine::Log::Warning("Digfuse: the sky has no material or no colours; it keeps its own");
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(Colors.size()));
    renderer->material.SetColor("_Color2", Colors[static_cast<std::size_t>(pick)]);
}
