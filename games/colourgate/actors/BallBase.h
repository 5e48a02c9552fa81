#pragma once
// What the two balls share: their parts, their colour and the effects of an explosion. The first
// ball (`PlayerController`) and the split mode's second ball (`PlayerController2`) each keep their
// own statics and their own ways of jumping, following and dying.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {
class AudioClip;
class Body2D;
class SpriteRenderer;
}  // namespace engine

namespace Lumora::Modules::Orbshift {

class GameController;

class BallBase : public engine::Component {
  public:
    engine::Ref<engine::Transform> thisTransform;
    engine::Ref<engine::Body2D> rigidBody;
    engine::Ref<engine::Transform> cameraObject;
    // Fly-mode jump velocity; `velocityX` is also the split mode's pull back to the middle.
    float velocityX = 0;
    float velocityY = 0;
    // Index into the round controller's colours.
    int colorIndex = 0;
    // The picture tinted with the ball's colour.
    engine::Ref<engine::SpriteRenderer> coloredObject;
    float jumpPower = 5;
    bool isDead = false;
    // A jump was asked for and the follow step has not seen it yet.
    bool isJumping = false;
    // Created where the ball dies or explodes.
    engine::Template deathEffect;
    std::shared_ptr<engine::AudioClip> soundJump;
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::SceneObject> soundSource;
    // Kept; not used.
    float startJumpX = 0;

    void SetColor(int index);
    void NextColor();
    void RandomColor(const std::vector<int>& list);
    void Die2();
    void BallExplode();

  protected:
    BallBase();
    // Transform, body, camera and sound object, found on the first frame.
    void FindParts();
    void PlayJumpSound();
    void CreateDeathEffect();
    // The other ball of the split mode, or null.
    virtual BallBase* Partner() const = 0;
    // Pulls the ball back to x 0 from the side `side` (+1 right, -1 left) in the split mode.
    void FollowSplit(float side);
    static GameController* Controller();
};

}  // namespace Lumora::Modules::Orbshift
