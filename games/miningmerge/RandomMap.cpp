/*
 * Hides the whole list before showing the drawn entry, so a scenery left visible in the scene goes
 * too; an empty list is caught before the draw.
 */
#include "games/miningmerge/RandomMap.h"

#include "engine/core/Random.h"

namespace Digfuse {

void RandomMap::OnStart() {
    for (const auto& map : Maps)
        if (engine::SceneObject* m = map.get()) m->SetActive(false);
    if (Maps.empty()) {
        engine::Log::Warning("Digfuse: the scenery list is empty; no scenery is shown");
        return;
    }
    const int pick = engine::Random::Range(0, static_cast<int>(Maps.size()));
    if (engine::SceneObject* m = Maps[static_cast<std::size_t>(pick)].get()) m->SetActive(true);
}

}  // namespace Digfuse
