#pragma once
// The HUD's arrow that points at the spider.
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
}

namespace Rumbleton {

class playerController : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> Spider;
    engine::Ref<engine::SceneObject> Arrow;

    void OnFrame() override;
};

}  // namespace Rumbleton
