#pragma once
// Scrolls its quad's texture sideways at `parallaxSpeed` texture widths per second of game time.
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace Polewalker {

class PWParallaxBG : public engine::Component {
  public:
    // The quad on the same object, taken when the object is created.
    engine::Ref<engine::MeshRenderer> meshRenderer;
    float parallaxSpeed = 1.0f;
    // Declared; nothing reads it.
    engine::Ref<engine::SceneObject> currentCamera;

    void OnCreate() override;
    void OnFrame() override;

    std::string TypeName() const override { return "PWParallaxBG"; }
};

}  // namespace Polewalker
