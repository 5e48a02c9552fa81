#pragma once
// Removes its object after a while (effects), playing a closing clip and leaving an effect.
#include <memory>

#include "engine/core/Engine.h"

namespace engine {
class AnimationClip;
}

namespace Lumora::Modules::Orbshift {

class RemoveAfterTimeScript : public engine::Component {
  public:
    float removeAfterTime = 10;
    std::shared_ptr<engine::AnimationClip> removeAnimation;
    engine::Template removeEffect;

    void OnStart() override;
    std::string TypeName() const override { return "RemoveAfterTimeScript"; }

  private:
    engine::Routine RemoveAfterTime(float delay);
};

}  // namespace Lumora::Modules::Orbshift
