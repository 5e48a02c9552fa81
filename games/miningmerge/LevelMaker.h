#pragma once
// LevelMaker: builds the level's dig wall on its first frame. The wall is laid out at the origin,
// one copy of a template per cell with a Block and (but for the chest) a crack overlay, then put
// back where it stood and scaled up by 1.8.
#include <vector>

#include "engine/core/Engine.h"
#include "games/miningmerge/LevelPlan.h"

namespace Digfuse {

class LevelMaker : public engine::Component {
  public:
    // Block templates by number: 41 cover every level.
    std::vector<engine::Template> AllBloks;
    engine::Template Chest;
    engine::Template End;
    engine::Template ToolBlok;
    engine::Template Crack;
    engine::Ref<engine::Transform> Wall;
    engine::Vector3 WallPostion;
    int width = LevelPlan::kWidth;
    int height = 0;
    int NowLevel = 0;
    int WorldNo = 0;
    int MaximumTools = 3;

    // The last value generateRandomNumber gave.
    static int lastRandomNumber;

    void OnStart() override;
    // A draw in [min, max) that differs from the last one; a range of one value (or none) gives min.
    static int generateRandomNumber(int min, int max, const LevelPlan::Draw& draw = LevelPlan::EngineDraw());
    // Builds the wall of a 0-based level index from a draw source.
    void Build(int levelIndex, const LevelPlan::Draw& draw);
};

}  // namespace Digfuse
