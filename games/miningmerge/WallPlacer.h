#pragma once
// WallPlacer: turns a level plan into what the scene's builder creates: which template each cell
// copies, where it sits in the wall (laid out at the origin), its health, the damage it deals, its
// crack and its brick set. A block list shorter than a cell's number gives that cell the last
// block, with one warning per build; an empty list leaves ordinary cells out.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "games/miningmerge/LevelPlan.h"

namespace Digfuse {

class WallPlacer {
  public:
    struct Placement {
        LevelPlan::Cell cell;
        // The block list's entry for ordinary cells; unused for tool, chest and end cells.
        int blockTemplate = 0;
        engine::Vector3 localPosition;
        float health = 0.0f;
        float damage = 0.0f;
        // Every cell but the chest carries a crack overlay.
        bool crack = false;
        bool isToolBlock = false;
        // Only an ordinary block copied from its own entry has one.
        std::string sound;
    };

    static constexpr float kChestDrop = 0.45f;
    // The wall's scale on every axis once it is back in place.
    static constexpr float kWallScale = 1.8f;

    // Called once per placed cell, in plan order, once its template is chosen: makes the cell's copy
    // (a builder does; a test need not) and answers the template's local scale, which spaces the cell.
    using Make = std::function<engine::Vector3(const Placement& placement)>;

    static std::vector<Placement> Place(const LevelPlan& plan, int blockTemplates, const Make& make);
};

}  // namespace Digfuse
