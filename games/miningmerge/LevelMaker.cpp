/*
 * Turns the saved level index into a wall in three steps: LevelPlan decides the cells, WallPlacer
 * works out their placements, and Build fills in the copies. The copies are made while the placer
 * runs, because it needs their scales, and are positioned and given health afterwards. The wall
 * must stay at the origin until the last copy is placed.
 */
#include "games/miningmerge/LevelMaker.h"

#include "games/miningmerge/Block.h"
#include "games/miningmerge/CrackEffect.h"
#include "games/miningmerge/GameManager.h"
#include "games/miningmerge/WallPlacer.h"

namespace Digfuse {

int LevelMaker::lastRandomNumber = 0;

int LevelMaker::generateRandomNumber(int min, int max, const LevelPlan::Draw& draw) {
    // A one-value range must skip the loop below: with [3, 4) and a last value of 3, the redraw
    // would never end.
    if (max - min <= 1) {
        lastRandomNumber = min;
        return min;
    }
    int value = draw(min, max);
    while (value == lastRandomNumber) value = draw(min, max);
    lastRandomNumber = value;
    return value;
}

void LevelMaker::OnStart() {
    const GameManager* store = GameManager::instance;
    Build(store != nullptr ? store->getlevel() : 0, LevelPlan::EngineDraw());
}

void LevelMaker::Build(int levelIndex, const LevelPlan::Draw& draw) {
    engine::Transform* wall = Wall.get();
    if (wall == nullptr) {
        engine::Log::Warning("Digfuse: the level maker has no wall; nothing is built");
        return;
    }
    WallPostion = wall->position();
    wall->SetPosition(engine::Vector3::zero);

    const LevelPlan plan = LevelPlan::Generate(levelIndex, MaximumTools, draw);
    width = plan.width;
    height = plan.height;
    NowLevel = plan.nowLevel;
    WorldNo = plan.worldNo;
    // The counter raised by this build becomes the starting value for another one.
    MaximumTools = plan.maximumTools;

    std::vector<engine::SceneObject*> made;
    const auto templateOf = [this](const WallPlacer::Placement& p) -> const engine::Template& {
        switch (p.cell.kind) {
            case LevelPlan::Kind::Chest:
                return Chest;
            case LevelPlan::Kind::End:
                return End;
            case LevelPlan::Kind::Tool:
                return ToolBlok;
            case LevelPlan::Kind::Block:
                break;
        }
        // The template number indexes the list unchecked, so it has to lie within AllBloks, whose
        // size is handed to the placer.
        return AllBloks[static_cast<std::size_t>(p.blockTemplate)];
    };
    const auto placements =
        WallPlacer::Place(plan, static_cast<int>(AllBloks.size()), [&](const WallPlacer::Placement& p) {
            const engine::Template& original = templateOf(p);
            engine::SceneObject* copy = original ? engine::Instantiate(original, wall) : nullptr;
            // A null copy is recorded too, since the loop below pairs made[i] with placements[i]
            // by index.
            made.push_back(copy);
            return copy != nullptr ? copy->transform()->localScale() : engine::Vector3::one;
        });
    for (std::size_t i = 0; i < placements.size(); ++i) {
        engine::SceneObject* copy = made[i];
        if (copy == nullptr) continue;
        const WallPlacer::Placement& p = placements[i];
        copy->transform()->SetPosition(p.localPosition);
        copy->transform()->SetRotation(engine::Quaternion::identity);
        auto* block = copy->AddComponent<Block>();
        block->SetHealth(p.health);
        // Health is set on every copy, but the tool flag, sound and overlay only on cells marked
        // for a crack.
        if (!p.crack) continue;
        block->IsToolBlock = p.isToolBlock;
        block->BlockSound = p.sound;
        if (Crack) {
            engine::SceneObject* crack = engine::Instantiate(Crack, wall);
            crack->transform()->SetPosition(p.localPosition);
            block->crackEffect = engine::Ref<CrackEffect>(crack->GetComponent<CrackEffect>());
        }
    }
    // Moving and scaling come last so that the finished wall changes as one piece; done earlier,
    // they would upset the positions set above.
    wall->SetLocalPosition(WallPostion);
    wall->SetLocalScale(wall->localScale() * WallPlacer::kWallScale);
}

}  // namespace Digfuse
