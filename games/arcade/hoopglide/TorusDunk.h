#pragma once
// One hoop: its opening (a trigger) scores the combo, its rim (solid) resets the combo, and flying
// 2 to 3 units past it without having entered the opening ends the run.
#include "engine/core/Engine.h"

namespace Hoopglide {

class GameManagerDunk;
class PlayerDunk;
class ScoreDunk;

class TorusDunk : public engine::Component {
  public:
    // The object tagged "Player", found on the first frame.
    engine::Ref<engine::SceneObject> playerObject;
    engine::Ref<PlayerDunk> player;
    engine::Ref<GameManagerDunk> gameManager;
    engine::Ref<ScoreDunk> scoreDunk;
    // The rim was touched on this pass.
    bool touchedBad = false;
    // This hoop has scored on this pass.
    bool gotPoint = false;

    void OnStart() override;
    void OnFrame() override;
    void OnContactBegin2D(const engine::Collision2D& collision) override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;

    std::string TypeName() const override { return "TorusDunk"; }

  private:
    void LogPass(float playerX) const;
};

}  // namespace Hoopglide
