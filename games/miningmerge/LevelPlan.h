#pragma once
// LevelPlan: the dig wall of one level worked out without touching the scene. It draws from an
// injected source in the order the scene's builder uses, so a given source always gives the same
// wall: per cell the upgrade draw, the world draw (once, and only when the world is past the last
// one), then the tool draw. The placer (WallPlacer) turns the plan into templates and positions.
#include <functional>
#include <string>
#include <vector>

namespace Digfuse {

class LevelPlan {
  public:
    // A uniform integer in [min, max).
    using Draw = std::function<int(int min, int max)>;

    enum class Kind { Block, Tool, Chest, End };

    struct Cell {
        int column = 0;
        int row = 0;
        Kind kind = Kind::Block;
        // The depth number: the index of the cell's block template, and its strength.
        int number = 0;
    };

    static constexpr int kWidth = 5;
    static constexpr int kMaxHeight = 20;
    static constexpr int kLastWorld = 7;
    static constexpr int kChestHealthPerNumber = 10000;
    static constexpr int kHealthPerNumber = 5;

    // Builds the plan of the 0-based level index; maximumTools is the scene's tool counter, which
    // rises with every tool cell drawn (also where a chest or end row then takes the cell).
    // Rows of the wall of a 0-based level index: three more per level, twenty at most.
    static int HeightFor(int levelIndex);
    static LevelPlan Generate(int levelIndex, int maximumTools, const Draw& draw);
    // The engine's random source as a draw.
    static Draw EngineDraw();

    int width = kWidth;
    int height = 0;
    // The level as shown (index + 1) and the world its blocks come from.
    int nowLevel = 0;
    int worldNo = 0;
    // The tool counter after the build.
    int maximumTools = 0;
    // Column by column, top row first.
    std::vector<Cell> cells;

    const Cell& at(int column, int row) const {
        return cells[static_cast<std::size_t>(column * height + row)];
    }

    // A chest takes 10000 per number, every other cell 5; a cell deals half its health per contact.
    static float HealthOf(const Cell& cell);
    static float DamageOf(const Cell& cell) { return HealthOf(cell) * 0.5f; }
    // The brick set an ordinary block plays when it breaks: "Snow", "Stone", "Metal", "MetalStone".
    static std::string SoundOf(int number);
};

}  // namespace Digfuse
