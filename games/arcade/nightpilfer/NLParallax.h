#pragma once
// A tiling background layer: copies of its sprite on both sides, countering the camera's motion by
// `distanceX`, wrapping by its own width around the camera and drifting left by `moveSpeed`. It
// stands still while the game is not playing.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Sprite.h"

namespace Nightpilfer {

class NLGameManager;

class NLParallax : public engine::Component {
  public:
    // The main camera's transform, taken on the first frame.
    engine::Ref<engine::Transform> cam;
    // The camera position at the end of the previous frame.
    engine::Vector3 previousCamPos = engine::Vector3::zero;
    // Width of the own sprite in world units, measured on the first frame.
    float BGWidth = 0.0f;
    // How strongly the layer counters camera motion; 0 switches the follow step off.
    float distanceX = 0.0f;
    // Rate of the follow step's smoothing.
    float smoothingX = 1.0f;
    // Constant leftward drift, units per second.
    float moveSpeed = 0.0f;
    // The game's manager, found on the first frame; its isPlay gates the layer.
    engine::Ref<NLGameManager> gameManager;

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "NLParallax"; }

  private:
    void MakeCopies();
    void Follow(const engine::Vector3& camera);
    void Wrap(const engine::Vector3& camera);
    void MakeCopy(float x);

    std::shared_ptr<engine::Sprite> sprite_;
    int sortingOrder_ = 0;
    int sortingLayerID_ = 0;
    // A missing camera or manager has been reported.
    bool reportedMissing_ = false;
};

}  // namespace Nightpilfer
