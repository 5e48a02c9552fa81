/*
 * Copies a template's values onto the section component field by field and leaves gameController
 * as it was.
 */
#include "games/colourgate/course/SectionItem.h"

namespace Lumora::Modules::Orbshift {

void SectionItem::Apply(const SectionValues& values) {
    sectionGap = values.sectionGap;
    isSectionFinished = values.isSectionFinished;
    difficultLevel = values.difficultLevel;
    isObstacle = values.isObstacle;
    radial = values.radial;
}

}  // namespace Lumora::Modules::Orbshift
