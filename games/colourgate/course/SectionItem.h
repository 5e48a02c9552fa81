#pragma once
// Marks a course section: the gap to leave before it, its half extent along the course, its
// difficulty class, and whether it is a finish section or an obstacle piece of the fly mode.
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

// A section template's values, as the round controller reads them before placing a copy.
struct SectionValues {
    float sectionGap = 5;
    bool isSectionFinished = false;
    int difficultLevel = 1;
    bool isObstacle = false;
    float radial = 1;
};

class SectionItem : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> gameController;
    // Gap to leave before this section.
    float sectionGap = 5;
    bool isSectionFinished = false;
    // Difficulty class 1, 2 or 3.
    int difficultLevel = 1;
    // An obstacle piece of the fly mode.
    bool isObstacle = false;
    // Half the section's extent along the course.
    float radial = 1;

    void Apply(const SectionValues& values);
    std::string TypeName() const override { return "SectionItem"; }
};

}  // namespace Lumora::Modules::Orbshift
