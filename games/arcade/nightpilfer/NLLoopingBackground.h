#pragma once
// Scrolls a quad's texture sideways; it runs only where the scene calls LoopBackground.
#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"

namespace Nightpilfer {

class NLLoopingBackground : public engine::Component {
  public:
    // Texture widths per second.
    float LoopSpeed = 5.0f;
    engine::Ref<engine::MeshRenderer> BackgroundRenderer;

    // One scroll step of this frame's time.
    void LoopBackground();

    std::string TypeName() const override { return "NLLoopingBackground"; }
};

}  // namespace Nightpilfer
