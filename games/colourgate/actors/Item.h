/*
 * Holds the settings and state of one pickup. The settings name who may touch it, what is sent and
 * what is played; `isPickedUp` and `isSpawning` record how far it has come.
 */
#pragma once
// A collectable (the star inside each gate): picking it up makes its touch functions' calls.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/colourgate/actors/TouchFunction.h"

namespace engine {
class AnimationClip;
class AudioClip;
}  // namespace engine

namespace Lumora::Modules::Orbshift {

class Item : public engine::Component {
  public:
    engine::Ref<engine::Transform> thisTransform;
    // The object tagged "GameController".
    engine::Ref<engine::SceneObject> GameController;
    std::string touchTargetTag = "Player";
    // Starts with one default entry, so an item left as it is sends "ChangeScore" with 0 to the
    // object tagged "GameController".
    std::vector<Types::TouchFunction> touchFunctions{Types::TouchFunction{}};
    engine::Template pickupEffect;
    bool removeOnPickup = true;
    // Set by the first accepted touch; later touches are ignored.
    bool isPickedUp = false;
    std::shared_ptr<engine::AnimationClip> spawnAnimation;
    std::shared_ptr<engine::AnimationClip> idleAnimation;
    std::shared_ptr<engine::AudioClip> soundPickup;
    // When empty, no sound object is looked up and the pickup is silent unless `soundSource` was
    // set otherwise.
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::SceneObject> soundSource;
    bool isSpawning = true;

    void OnStart() override;
    void OnOverlapBegin2D(engine::Collider2D* other) override;
    std::string TypeName() const override { return "Item"; }

  private:
    engine::Routine PlayAnimations();
};

}  // namespace Lumora::Modules::Orbshift
