#pragma once
// The mode screen's progress: per level mode the share of levels finished ("<M>PercentText") and
// the current level of the total ("<M>LevelText"), and the sum over all modes ("StatText").
#include "engine/core/Engine.h"

namespace Lumora::Modules::Orbshift {

class GameModeScript : public engine::Component {
  public:
    int challengeLevel = 0;
    int reservedLevel = 0;
    int caveLevel = 0;
    int flyLevel = 0;
    int splitLevel = 0;
    int totalChallengeLevel = 0;
    int totalReservedLevel = 0;
    int totalCaveLevel = 0;
    int totalFlyLevel = 0;
    int totalSplitLevel = 0;

    void OnCreate() override;
    void OnStart() override;
    // Reads the current levels and shows them.
    void ShowProgress();
    std::string TypeName() const override { return "GameModeScript"; }

    // "37%" for 37 of 100; a mode without levels shows "0%".
    static std::string PercentText(int current, int total);
};

}  // namespace Lumora::Modules::Orbshift
