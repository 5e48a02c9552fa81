#pragma once
// The stage lists of earlier builds, so a progress record saved under one of them keeps its
// progress after stages were added. A record as long as an earlier list has its entries moved to
// where those stages are now; a stage that list did not have is never passed, and unlocked only
// when the stage before it is passed (as passing that stage would have unlocked it).
#include <cstddef>
#include <vector>

#include "games/platformer/save/GameProgressData.h"

namespace Tandemtrek {

class EarlierStageLists {
  public:
    // One entry per earlier list: for each of its stages, the index the stage has in the list now.
    std::vector<std::vector<int>> lists;

    // Rewrites `record` for a list of `count` stages when it is as long as one of the earlier lists
    // (and shorter than `count`); true when it did.
    bool MapOnto(GameProgressData& record, std::size_t count) const;
};

}  // namespace Tandemtrek
