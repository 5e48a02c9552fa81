#pragma once
// The spider: its navigation agent heads for the player every frame, and its distance label over
// it faces the player and grows with the distance, one physics step late.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class NavAgent;
class SceneObject;
class Text;
}  // namespace engine

namespace Rumbleton {

class SpiderController : public engine::Component {
  public:
    static constexpr float kLabelScale = 0.004081974f;

    engine::Ref<engine::NavAgent> ThiAgent;
    engine::Ref<engine::Text> CurrentDistance;
    engine::Ref<engine::SceneObject> CCanvas;
    float ValeurX = kLabelScale;
    float ValeurY = kLabelScale;
    float ValeurZ = kLabelScale;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace Rumbleton
