#pragma once
// The spider: its navigation agent heads for the player every frame, its distance label over it
// faces the player and grows with the distance, one physics step late, and each entry of the
// player into its trigger bites 30 health off.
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
    static constexpr int kBite = 30;

    engine::Ref<engine::NavAgent> ThiAgent;
    engine::Ref<engine::Text> CurrentDistance;
    engine::Ref<engine::SceneObject> CCanvas;
    float ValeurX = kLabelScale;
    float ValeurY = kLabelScale;
    float ValeurZ = kLabelScale;

    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin(engine::Collider* other) override;
};

}  // namespace Rumbleton
