#pragma once
// One pipe pair: slides left while the run is live and removes itself once past the screen's left
// edge. A new pair may be widened: its pipes move away from the world's origin line by a factor.
#include "engine/core/Engine.h"
#include "games/arcade/wingtap/GameManagerBird.h"

namespace Wingtap {

class PipeManager;

class Pipes : public engine::Component {
  public:
    // Kept with the pair; nothing reads them.
    engine::Ref<engine::Transform> top;
    engine::Ref<engine::Transform> bottom;
    engine::Ref<GameManagerBird> gameManager;
    engine::Ref<engine::SceneObject> pipeTop;
    engine::Ref<engine::SceneObject> pipeBottom;
    // Kept with the pair; nothing reads it.
    engine::Ref<PipeManager> pipeManager;
    // Set once the pair has passed the left edge.
    bool isOffScreen = false;
    // World units per second to the left.
    float speed = 5.0f;
    // World x past which the pair is removed: the screen's left edge less one unit.
    float leftEdge = 0.0f;

    // 2 widens the pair to 150 %, 1 to 125 %, anything else leaves it.
    void SetUpPipe(int count);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "Pipes"; }

  private:
    void Widen(float percent);
};

}  // namespace Wingtap
