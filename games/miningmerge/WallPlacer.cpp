/*
 * Walks the plan in order and settles each cell's template, health, damage and flags before
 * handing it to the make callback, whose returned scale then fixes the cell's position. The
 * callback therefore sees localPosition at its default. An ordinary cell with no template to copy
 * produces neither a call nor an entry.
 */
#include "games/miningmerge/WallPlacer.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Digfuse {

std::vector<WallPlacer::Placement> WallPlacer::Place(const LevelPlan& plan, int blockTemplates,
                                                     const Make& make) {
    std::vector<Placement> placements;
    placements.reserve(plan.cells.size());
    bool warned = false;
    for (const LevelPlan::Cell& cell : plan.cells) {
        Placement p;
        p.cell = cell;
        if (cell.kind == LevelPlan::Kind::Block) {
            if (blockTemplates <= 0 || cell.number >= blockTemplates) {
                if (!warned) {
                    engine::Log::Warning(
                        "Digfuse: the wall needs block " + std::to_string(cell.number) + " but has " +
                        std::to_string(std::max(blockTemplates, 0)) +
                        (blockTemplates > 0 ? "; using the last one" : "; leaving blocks out"));
                    warned = true;
                }
                if (blockTemplates <= 0) continue;
                // With 5 templates, number 7 copies entry 4 and keeps an empty sound, since only
                // the branch below sets one.
                p.blockTemplate = blockTemplates - 1;
            } else {
                p.blockTemplate = cell.number;
                p.sound = LevelPlan::SoundOf(cell.number);
            }
        }
        p.health = LevelPlan::HealthOf(cell);
        p.damage = LevelPlan::DamageOf(cell);
        p.crack = cell.kind != LevelPlan::Kind::Chest;
        p.isToolBlock = cell.kind == LevelPlan::Kind::Tool;
        const engine::Vector3 scale = make(p);
        const float drop = cell.kind == LevelPlan::Kind::Chest ? kChestDrop : 0.0f;
        // Rows grow downward: at scale 1, column 2 and row 3 give (2, -3), and a chest there sits
        // at -3.45.
        p.localPosition = engine::Vector3(scale.x * static_cast<float>(cell.column),
                                          -drop - scale.y * static_cast<float>(cell.row), 0.0f);
        placements.push_back(p);
    }
    return placements;
}

}  // namespace Digfuse
