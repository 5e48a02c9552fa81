#pragma once
// Spawns pipe pairs on a repeating timer at random heights while the run is live. The first pairs
// of a scene visit are widened (150 %, then 125 %), later ones keep the template's gap.
#include "engine/core/Engine.h"
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

class PipeManager : public engine::Component {
  public:
    // The pair template (carries Pipes).
    engine::Template pipe;
    engine::Ref<engine::Transform> spawnTrans;
    // Seconds between spawns, and before the first.
    float spawnRate = 1.0f;
    // Range of the random raise of a new pair, both ends included.
    float minHeight = -1.0f;
    float maxHeight = 2.0f;
    // Pairs left to widen; set when the spawner is created.
    int countPipe = 0;
    // Set once widening is over for this visit.
    bool isDefaultPipe = false;
    engine::Ref<GameManagerBird> gameManager;

    PipeManager();

    // Makes one pair (nothing while the run is not live).
    void Spawn();
    void StopSpawnPipe();

    void OnCreate() override;
    void OnStart() override;

    std::string TypeName() const override { return "PipeManager"; }
};

}  // namespace Wingtap
