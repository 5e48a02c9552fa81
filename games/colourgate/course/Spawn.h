#pragma once
// One entry of a scene's section list. `spawnChance` is both the entry's weight (it stands that many
// times in the weighted list) and its chance class 1, 2 or 3 when a section is drawn.
#include "engine/core/Template.h"
#include "games/colourgate/course/SectionItem.h"

namespace Lumora::Modules::Orbshift {

struct Spawn {
    engine::Template spawnObject;
    int spawnChance = 1;
    // The template's own section values.
    SectionValues section;
};

}  // namespace Lumora::Modules::Orbshift
