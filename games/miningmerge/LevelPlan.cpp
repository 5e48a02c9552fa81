/*
 * Generates the wall's cells column by column from the level index and a draw source. A cell's
 * number is its world's base plus its depth band, sometimes raised by one, and it later sets
 * template, health and sound. The world and the tool counter carry over from cell to cell, so the
 * order of draws shapes the result.
 */
#include "games/miningmerge/LevelPlan.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace Digfuse {

namespace {

// The depth band's number before the upgrade; rows past the deepest band keep the previous cell's.
int BandOf(int row) {
    // Row 0 is band 0, rows 1 to 4 band 1, rows 5 to 9 band 2, and row 19 band 4.
    if (row == 0) return 0;
    if (row <= 4) return 1;
    return 1 + row / 5;
}

}  // namespace

int LevelPlan::HeightFor(int levelIndex) {
    const int index = std::max(levelIndex, 0);
    // Index 0 gives 3 rows, index 5 gives 18, and index 6 gives 21, cut to 20. The inner min keeps
    // the multiplication from overflowing.
    return std::min(3 * (std::min(index, kMaxHeight) + 1), kMaxHeight);
}

LevelPlan LevelPlan::Generate(int levelIndex, int maximumTools, const Draw& draw) {
    LevelPlan plan;
    const int index = std::max(levelIndex, 0);
    plan.height = HeightFor(index);
    plan.nowLevel = index + 1;
    plan.worldNo = plan.nowLevel / 10;
    plan.maximumTools = maximumTools;
    plan.cells.reserve(static_cast<std::size_t>(plan.width * plan.height));
    for (int c = 0; c < plan.width; ++c) {
        bool oneTimeDone = false;
        int previous = 0;
        for (int r = 0; r < plan.height; ++r) {
            const int randomOneTime = draw(0, 10);
            // The upper bound is exclusive, so the new world is 0 to 6. It no longer passes the
            // test, and the whole wall keeps it.
            if (plan.worldNo > kLastWorld) plan.worldNo = draw(0, kLastWorld);
            const int base = plan.worldNo * 5;
            const bool upgrade = randomOneTime >= 7;
            int number = base + BandOf(r);
            if (r == 0) {
                number = base;
            } else if (r <= 4) {
                // Rows 1 to 4 share one upgrade per column, whereas each deeper row can be raised
                // by its own draw.
                if (upgrade && !oneTimeDone) {
                    ++number;
                    oneTimeDone = true;
                }
            } else if (r < 30) {
                if (upgrade) {
                    ++number;
                    oneTimeDone = true;
                }
            } else {
                number = previous;
            }
            previous = number;

            Cell cell{c, r, Kind::Block, number};
            // The draw stands first so that it is consumed even when the level is too low. With a
            // counter of 3 at level 5, hits count at 3, 4 and 5; then the counter is 6 and no more
            // follow.
            if (draw(0, 10) == 5 && plan.nowLevel >= plan.maximumTools) {
                cell.kind = Kind::Tool;
                ++plan.maximumTools;
            }
            if (r == plan.height - 2)
                cell.kind = Kind::Chest;
            else if (r == plan.height - 1)
                cell.kind = Kind::End;
            plan.cells.push_back(cell);
        }
    }
    return plan;
}

LevelPlan::Draw LevelPlan::EngineDraw() {
    return [](int min, int max) { return engine::Random::Range(min, max); };
}

float LevelPlan::HealthOf(const Cell& cell) {
    const int per = cell.kind == Kind::Chest ? kChestHealthPerNumber : kHealthPerNumber;
    return static_cast<float>(cell.number) * static_cast<float>(per);
}

std::string LevelPlan::SoundOf(int number) {
    if (number <= 1) return "Snow";
    if (number <= 18) return "Stone";
    if (number <= 29) return "Metal";
    return "MetalStone";
}

}  // namespace Digfuse
