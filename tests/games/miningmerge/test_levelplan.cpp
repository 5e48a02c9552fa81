// The dig wall's plan and placement: heights and worlds by level, the depth bands and their
// upgrades, tool cells under the tool counter, chest and end rows, positions, health, damage,
// crack and brick sets, and a block list too short for the level.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "games/miningmerge/Block.h"
#include "games/miningmerge/CrackEffect.h"
#include "games/miningmerge/LevelMaker.h"
#include "games/miningmerge/LevelPlan.h"
#include "games/miningmerge/WallPlacer.h"
#include "tests/support/TestApp.h"

using Digfuse::LevelPlan;
using Digfuse::WallPlacer;
using Kind = LevelPlan::Kind;

namespace {

// Every draw answers k, wrapped into its range.
LevelPlan::Draw Constant(int k) {
    // The wrap lets one source serve ranges of different widths: Constant(9) gives 9 for (0, 10)
    // and 2 for (0, 7). The range must hold at least one value, since equal bounds would divide by
    // zero.
    return [k](int min, int max) { return min + k % (max - min); };
}

int NumberAt(const LevelPlan& plan, int column, int row) {
    return plan.at(column, row).number;
}

}  // namespace

// Generate takes an index from 0, while nowLevel is the shown level from 1. Index 5 gives 3 * 6 =
// 18 rows; index 6 would give 21 and is cut to 20.
TEST(LevelPlan, HeightGrowsByThreeRowsPerLevelUpToTwenty) {
    const std::pair<int, int> cases[] = {{0, 3}, {1, 6}, {5, 18}, {6, 20}, {50, 20}};
    for (auto [index, height] : cases) {
        const LevelPlan plan = LevelPlan::Generate(index, 3, Constant(0));
        EXPECT_EQ(plan.height, height) << index;
        EXPECT_EQ(plan.width, 5);
        EXPECT_EQ(plan.nowLevel, index + 1);
        EXPECT_EQ(plan.cells.size(), static_cast<std::size_t>(5 * height)) << index;
        for (int c = 0; c < 5; ++c) {
            // The chest row is the last but one and the end row the last, so the shortest wall,
            // three rows at index 0, keeps a single row for blocks.
            EXPECT_EQ(plan.at(c, height - 2).kind, Kind::Chest) << index;
            EXPECT_EQ(plan.at(c, height - 1).kind, Kind::End) << index;
        }
    }
}

// Below shown level 80 the world is the shown level divided by ten without remainder: 9 gives 0,
// 10 gives 1, 79 gives 7. Each world moves the numbers up by five, so world 7 starts at 35 in row
// 0.
TEST(LevelPlan, WorldsFollowTheShownLevelAndPastTheLastOneAreDrawnOncePerBuild) {
    const std::pair<int, int> cases[] = {{9, 0}, {10, 1}, {79, 7}};
    for (auto [shown, world] : cases) {
        const LevelPlan plan = LevelPlan::Generate(shown - 1, 3, Constant(0));
        EXPECT_EQ(plan.worldNo, world) << shown;
        EXPECT_EQ(NumberAt(plan, 2, 0), 5 * world) << shown;
    }
    // From 80 on: the world draw comes after the first cell's upgrade draw and before its tool draw.
    std::vector<std::pair<int, int>> calls;
    // Index 79 is shown level 80. The source records the range of each call and knows the world
    // draw by its upper bound of 7, so only that draw answers 4; the zeros elsewhere keep upgrades
    // out of the numbers.
    const LevelPlan drawn = LevelPlan::Generate(79, 3, [&calls](int min, int max) {
        calls.emplace_back(min, max);
        return max == 7 ? 4 : 0;
    });
    EXPECT_EQ(drawn.worldNo, 4);
    ASSERT_GE(calls.size(), 3u);
    EXPECT_EQ(calls[0], std::make_pair(0, 10));
    EXPECT_EQ(calls[1], std::make_pair(0, 7));
    EXPECT_EQ(calls[2], std::make_pair(0, 10));
    int worldDraws = 0;
    for (const auto& call : calls) worldDraws += call.second == 7 ? 1 : 0;
    EXPECT_EQ(worldDraws, 1);
    // A wall of 5 by 20 cells takes 200 draws, two a cell, and the single world draw makes 201. An
    // extra draw would shift the sequence and change the wall a given seed builds.
    EXPECT_EQ(calls.size(), static_cast<std::size_t>(2 * 5 * 20 + 1));
    // World 4 starts at 4 * 5 = 20, and columns 1 to 4 have to reuse the world that was drawn in
    // column 0.
    for (int c = 0; c < 5; ++c) EXPECT_EQ(NumberAt(drawn, c, 0), 20) << c;
}

// Index 5 is shown level 6, so the world is 0 and the numbers are the bands themselves. Its 18
// rows leave rows 0 to 15 for blocks, just enough to reach the band that starts at row 15.
TEST(LevelPlan, DepthBandsWithoutAndWithTheUpgrade) {
    // Source 0: no upgrade anywhere.
    const LevelPlan plain = LevelPlan::Generate(5, 3, Constant(0));
    ASSERT_EQ(plain.height, 18);
    // The pairs sit on the edges of the bands, where an error of one row would show: rows 1 to 4
    // give 1, rows 5 to 9 give 2, rows 10 to 14 give 3.
    const std::pair<int, int> bands[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {14, 3}, {15, 4}};
    for (int c = 0; c < 5; ++c)
        for (auto [row, number] : bands)
            EXPECT_EQ(NumberAt(plain, c, row), number) << "column " << c << " row " << row;
    // Row 16 holds chests and row 17 end cells, both with number 4. A chest has 10000 health per
    // number, so 40000; an end cell has 5 per number, so 20.
    EXPECT_EQ(LevelPlan::HealthOf(plain.at(0, 16)), 40000.0f);
    EXPECT_EQ(LevelPlan::HealthOf(plain.at(0, 17)), 20.0f);

    // Source 9: the shallow band upgrades once per column, deeper bands every time.
    const LevelPlan upgraded = LevelPlan::Generate(5, 3, Constant(9));
    // Row 1 takes the shallow band's one upgrade, from 1 to 2, and row 2 is back at 1 although its
    // draw is also 9. Row 0 keeps its number whatever is drawn here.
    const std::pair<int, int> up[] = {{0, 0}, {1, 2}, {2, 1}, {4, 1}, {5, 3}, {10, 4}, {15, 5}};
    for (int c = 0; c < 5; ++c)
        for (auto [row, number] : up)
            EXPECT_EQ(NumberAt(upgraded, c, row), number) << "column " << c << " row " << row;
    // The chest row belongs to the deepest band, where the upgrade lifts 4 to 5, so chest health
    // follows it: 5 * 10000.
    EXPECT_EQ(LevelPlan::HealthOf(upgraded.at(3, 16)), 50000.0f);
    EXPECT_EQ(upgraded.maximumTools, 3) << "a draw of 9 is never a tool";
}

TEST(LevelPlan, ToolCellsRaiseTheCounterAndChestAndEndRowsOverrideThem) {
    // Starting at 1, the counter lets the first cell become a tool and rises to 2, which ends
    // tools for the rest of the wall although the draws stay the same.
    const LevelPlan one = LevelPlan::Generate(0, 1, Constant(5));
    int tools = 0;
    for (const auto& cell : one.cells) tools += cell.kind == Kind::Tool ? 1 : 0;
    EXPECT_EQ(tools, 1);
    EXPECT_EQ(one.at(0, 0).kind, Kind::Tool);
    EXPECT_EQ(one.maximumTools, 2);

    // A counter of 0 lets the chest row draw a tool too: it rises, yet the chest keeps its row.
    const LevelPlan zero = LevelPlan::Generate(0, 0, Constant(5));
    // Cells are visited down a whole column before the next one starts. Cell (0, 0) lifts the
    // counter to 1 and the chest cell (0, 1) lifts it to 2, so (1, 0), reached later, stays a
    // plain block. Going row by row would make (1, 0) a tool instead.
    EXPECT_EQ(zero.at(0, 0).kind, Kind::Tool);
    EXPECT_EQ(zero.at(0, 1).kind, Kind::Chest);
    EXPECT_EQ(zero.at(0, 2).kind, Kind::End);
    EXPECT_EQ(zero.maximumTools, 2);
    EXPECT_EQ(zero.at(1, 0).kind, Kind::Block);

    // With the default counter of 3 the first level has no tool at all.
    const LevelPlan first = LevelPlan::Generate(0, 3, Constant(5));
    for (const auto& cell : first.cells) EXPECT_NE(cell.kind, Kind::Tool);
}

TEST(LevelPlan, TheSameSeedBuildsTheSameWall) {
    engine::Random::InitState(42);
    const LevelPlan a = LevelPlan::Generate(12, 3, LevelPlan::EngineDraw());
    // EngineDraw uses the engine's shared generator, so the seed is set again here; without it the
    // second build would go on from where the first one stopped.
    engine::Random::InitState(42);
    const LevelPlan b = LevelPlan::Generate(12, 3, LevelPlan::EngineDraw());
    ASSERT_EQ(a.cells.size(), b.cells.size());
    for (std::size_t i = 0; i < a.cells.size(); ++i) {
        EXPECT_EQ(a.cells[i].number, b.cells[i].number) << i;
        EXPECT_EQ(a.cells[i].kind, b.cells[i].kind) << i;
    }
    EXPECT_EQ(a.maximumTools, b.maximumTools);
    // The generator outlives this test, so it is left at a fixed seed and not partway through the
    // sequence of 42.
    engine::Random::InitState(0);
}

// The cases stand on both sides of each border: 1 and 2, 18 and 19, 29 and 30. Number 40 is the
// highest that world 7 reaches: it starts at 35, the deepest band adds 4 and an upgrade 1.
TEST(LevelPlan, BrickSetsByNumber) {
    const std::pair<int, const char*> cases[] = {{0, "Snow"},        {1, "Snow"},       {2, "Stone"},
                                                 {18, "Stone"},      {19, "Metal"},     {29, "Metal"},
                                                 {30, "MetalStone"}, {40, "MetalStone"}};
    for (auto [number, sound] : cases) EXPECT_EQ(LevelPlan::SoundOf(number), sound) << number;
}

TEST(WallPlacer, PositionsHealthDamageCracksAndSounds) {
    const LevelPlan plan = LevelPlan::Generate(1, 0, Constant(5));  // six rows, tools under a counter of 0
    // Chests get a scale of their own, so a position computed from another cell's size would show.
    // The 41 entries cover numbers 0 to 40, which keeps the short-list fallback out of this test.
    const auto placements = WallPlacer::Place(plan, 41, [](const WallPlacer::Placement& p) {
        return p.cell.kind == Kind::Chest ? engine::Vector3(3.0f, 2.0f, 1.0f)
                                          : engine::Vector3(2.0f, 1.0f, 1.0f);
    });
    ASSERT_EQ(placements.size(), plan.cells.size());
    for (const auto& p : placements) {
        const auto& cell = p.cell;
        if (cell.kind == Kind::Chest) {
            EXPECT_FLOAT_EQ(p.localPosition.x, 3.0f * static_cast<float>(cell.column));
            // The step between rows is the cell's own scale, and a chest sits a further 0.45
            // lower. Chests are in row 4 of these six rows, so y is -0.45 - 2 * 4 = -8.45.
            EXPECT_FLOAT_EQ(p.localPosition.y, -0.45f - 2.0f * static_cast<float>(cell.row));
            EXPECT_FALSE(p.crack);
            EXPECT_EQ(p.health, 10000.0f * static_cast<float>(cell.number));
        } else {
            EXPECT_FLOAT_EQ(p.localPosition.x, 2.0f * static_cast<float>(cell.column));
            EXPECT_FLOAT_EQ(p.localPosition.y, -1.0f * static_cast<float>(cell.row));
            EXPECT_TRUE(p.crack);
            EXPECT_EQ(p.health, 5.0f * static_cast<float>(cell.number));
        }
        EXPECT_EQ(p.localPosition.z, 0.0f);
        EXPECT_EQ(p.damage, p.health / 2.0f);
        EXPECT_EQ(p.isToolBlock, cell.kind == Kind::Tool);
        if (cell.kind == Kind::Block) {
            EXPECT_EQ(p.blockTemplate, cell.number);
            EXPECT_EQ(p.sound, LevelPlan::SoundOf(cell.number));
        } else {
            EXPECT_EQ(p.sound, "") << "tool, chest and end cells play no brick set";
        }
    }
}

// World 3 needs numbers up to 19, but a list of 17 ends at index 16. Numbers 15 and 16 keep their
// own entries, while 17, 18 and 19 fall back to entry 16.
TEST(WallPlacer, AShortBlockListUsesItsLastEntryWithOneWarningAndAnEmptyOneLeavesBlocksOut) {
    const LevelPlan plan = LevelPlan::Generate(30, 3, Constant(0));  // world 3: numbers 15 to 19
    const auto unit = [](const WallPlacer::Placement&) { return engine::Vector3(1.0f, 1.0f, 1.0f); };
    {
        // This capture ends with the inner block, before the empty list is tried, so each count
        // covers one Place call. One warning is expected however many cells fall back.
        engine::LogCapture log;
        const auto placements = WallPlacer::Place(plan, 17, unit);
        EXPECT_EQ(log.texts(engine::LogLevel::Warning).size(), 1u);
        EXPECT_TRUE(log.Contains("Digfuse: the wall needs block 17 but has 17; using the last one"));
        ASSERT_EQ(placements.size(), plan.cells.size());
        for (const auto& p : placements) {
            if (p.cell.kind != Kind::Block) continue;
            if (p.cell.number < 17) {
                EXPECT_EQ(p.blockTemplate, p.cell.number);
                EXPECT_EQ(p.sound, "Stone");
            } else {
                EXPECT_EQ(p.blockTemplate, 16);
                // Falling back also drops the brick set: 17 is Stone by its number, yet its sound
                // is empty here. Health still comes from the cell, 5 * 17 = 85.
                EXPECT_EQ(p.sound, "");
                EXPECT_EQ(p.health, 5.0f * static_cast<float>(p.cell.number))
                    << "strength stays the cell's own";
            }
        }
    }
    engine::LogCapture log;
    // With no entry to fall back on, the 90 block cells of rows 0 to 17 get no placement.
    // Placements and plan cells then differ in length and can't be matched by index.
    const auto placements = WallPlacer::Place(plan, 0, unit);
    EXPECT_EQ(log.texts(engine::LogLevel::Warning).size(), 1u);
    for (const auto& p : placements) EXPECT_NE(p.cell.kind, Kind::Block);
    EXPECT_EQ(placements.size(), 10u) << "the chest and end rows stay";
}

namespace {

engine::Template Shape(const std::string& name, engine::Vector3 scale, bool crack = false) {
    // The builder captures copies, so it doesn't depend on Shape's arguments outliving the call.
    return engine::Template::Define(name, [name, scale, crack] {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetLocalScale(scale);
        if (crack) {
            auto* effect = go->AddComponent<Digfuse::CrackEffect>();
            effect->Model =
                engine::Ref<engine::MeshRenderer>(go->AddComponent<engine::MeshRenderer>(engine::Material{}));
        }
        return go;
    });
}

// The template a copy came from.
std::string Named(const engine::SceneObject* copy) {
    const std::string suffix = "(Clone)";
    const std::string& name = copy->name;
    // "Block12(Clone)" gives "Block12"; a name without the suffix comes back whole. Testing the
    // ending first keeps the subtraction from wrapping on a shorter name.
    return name.ends_with(suffix) ? name.substr(0, name.size() - suffix.size()) : name;
}

// The engine is declared first so that it exists before the constructor creates scene objects. The
// two raw pointers don't own what they point to. The wall starts away from the origin, which lets
// a test see whether Build puts it back.
struct WallFixture {
    testing_support::BareEngine engine;
    Digfuse::LevelMaker* maker = nullptr;
    engine::Transform* wall = nullptr;

    explicit WallFixture(int blocks) {
        engine::SceneObject* wallObject = engine::SceneObject::Create("Wall");
        wallObject->transform()->SetPosition(engine::Vector3(1, 2, 3));
        wall = wallObject->transform();
        maker = engine::SceneObject::Create("LevelMaker")->AddComponent<Digfuse::LevelMaker>();
        for (int i = 0; i < blocks; ++i)
            maker->AllBloks.push_back(Shape("Block" + std::to_string(i), engine::Vector3(1, 1, 3)));
        maker->Chest = Shape("Chest", engine::Vector3(1, 1, 3));
        maker->End = Shape("End", engine::Vector3(1, 1, 3));
        maker->ToolBlok = Shape("Tool", engine::Vector3(1, 1, 3));
        maker->Crack = Shape("Crack", engine::Vector3(1, 1, 1), true);
        maker->Wall = engine::Ref<engine::Transform>(wall);
    }
};

}  // namespace

TEST(LevelMaker, BuildsTheWallAtTheOriginThenPutsItBackScaledUp) {
    WallFixture f(41);
    f.maker->MaximumTools = 0;
    f.maker->Build(1, Constant(5));  // six rows; tools wherever the counter lets them
    EXPECT_EQ(f.maker->height, 6);
    EXPECT_EQ(f.maker->NowLevel, 2);
    EXPECT_GT(f.maker->MaximumTools, 0);
    // Six rows of five make 30 cells, and the five chests get no crack, so 30 + 25 = 55 children
    // hang on the wall.
    EXPECT_EQ(f.wall->childCount(), 5 * 6 + 5 * 5) << "a crack for every cell but the chests";
    EXPECT_EQ(f.wall->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_FLOAT_EQ(f.wall->localScale().x, 1.8f);
    int chests = 0;
    int tools = 0;
    for (int i = 0; i < f.wall->childCount(); ++i) {
        engine::SceneObject* cell = f.wall->GetChild(i)->sceneObject();
        // Cracks are children of the wall beside the cells, not under them, and are told apart by
        // having no Block.
        auto* block = cell->GetComponent<Digfuse::Block>();
        if (block == nullptr) {
            EXPECT_EQ(Named(cell), "Crack");
            continue;
        }
        EXPECT_EQ(block->NowHealth, block->Health);
        EXPECT_EQ(block->Damage, block->Health / 2);
        if (Named(cell) == "Chest") {
            ++chests;
            EXPECT_EQ(block->crackEffect.get(), nullptr);
            EXPECT_GE(block->Health, 10000.0f);
            // The chest's local offset, -0.45 - 4 for row 4, is scaled by 1.8 and added to the
            // wall's height of 2, giving -6.01. The 0.45 therefore grows with the wall.
            EXPECT_NEAR(cell->transform()->position().y, 2 + 1.8f * (-0.45f - 4), 1e-4f);
        } else {
            EXPECT_NE(block->crackEffect.get(), nullptr);
            EXPECT_EQ(block->crackEffect->transform()->position(), cell->transform()->position());
        }
        tools += block->IsToolBlock ? 1 : 0;
        EXPECT_EQ(block->IsToolBlock, Named(cell) == "Tool");
        if (Named(cell) == "End" || Named(cell) == "Tool") {
            EXPECT_EQ(block->BlockSound, "");
        }
    }
    EXPECT_EQ(chests, 5);
    EXPECT_GT(tools, 0);
}

TEST(LevelMaker, CellsSitByTheirTemplatesScaleInTheScaledWall) {
    WallFixture f(41);
    f.maker->Build(0, Constant(0));
    engine::SceneObject* first = f.wall->GetChild(0)->sceneObject();
    ASSERT_EQ(Named(first), "Block0");
    EXPECT_EQ(first->GetComponent<Digfuse::Block>()->BlockSound, "Snow");
    int checked = 0;
    for (int i = 0; i < f.wall->childCount(); ++i) {
        engine::SceneObject* cell = f.wall->GetChild(i)->sceneObject();
        if (Named(cell) != "End") continue;
        const float x = cell->transform()->position().x;
        // Undoes the wall's offset and scale: x is 1 + 1.8 * column, so 4.6 gives column 2. Any
        // other spacing would leave a fraction.
        const float column = (x - 1.0f) / 1.8f;
        EXPECT_NEAR(column, std::round(column), 1e-4f);
        EXPECT_NEAR(cell->transform()->position().y, 2 - 1.8f * 2, 1e-4f);
        ++checked;
    }
    EXPECT_EQ(checked, 5);
}

TEST(LevelMaker, WithoutAWallNothingIsBuilt) {
    testing_support::BareEngine engine;
    engine::LogCapture log;
    auto* maker = engine::SceneObject::Create("LevelMaker")->AddComponent<Digfuse::LevelMaker>();
    // The wall reference is left unset. Build has to notice that before it takes over the plan's
    // values, which is why height is still 0 afterwards.
    maker->Build(3, Constant(0));
    EXPECT_TRUE(log.Contains("Digfuse: the level maker has no wall; nothing is built"));
    EXPECT_EQ(maker->height, 0);
}

TEST(LevelMaker, ARandomNumberDiffersFromTheLastOneAndARangeOfOneValueGivesIt) {
    int next = 0;
    const int stream[] = {4, 4, 4, 2, 2, 7};
    const LevelPlan::Draw scripted = [&](int, int) { return stream[next++]; };
    // The last number is static and carries over between tests. Starting from 0, which the stream
    // doesn't contain, lets the first 4 be accepted at once.
    Digfuse::LevelMaker::lastRandomNumber = 0;
    EXPECT_EQ(Digfuse::LevelMaker::generateRandomNumber(0, 10, scripted), 4);
    // The last result was 4, so two more 4s are thrown away before the 2. The next call drops a
    // repeated 2 and takes 7, which makes 1 + 3 + 2 = 6 draws.
    EXPECT_EQ(Digfuse::LevelMaker::generateRandomNumber(0, 10, scripted), 2);
    EXPECT_EQ(Digfuse::LevelMaker::generateRandomNumber(0, 10, scripted), 7);
    EXPECT_EQ(next, 6);
    // A range of one value is answered without a draw. Redrawing until the number differs from the
    // last one could not end here, and the stream has no seventh entry to read.
    EXPECT_EQ(Digfuse::LevelMaker::generateRandomNumber(3, 4, scripted), 3);
    EXPECT_EQ(Digfuse::LevelMaker::generateRandomNumber(3, 4, scripted), 3) << "no endless redraw";
    EXPECT_EQ(next, 6);
}
