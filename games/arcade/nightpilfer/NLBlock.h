#pragma once
// One coloured part of a column (its cap or its body).
#include "engine/core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace Nightpilfer {

class NLBlock : public engine::Component {
  public:
    // The block's own sprite renderer, taken when the block wakes.
    engine::Ref<engine::SpriteRenderer> SpriteRenderer;

    void OnCreate() override;
    void SetColorBlock(float r, float g, float b, float a);
    // Tints the block; a block without a renderer is left as it is.
    void SetColor(const engine::Color& color);

    std::string TypeName() const override { return "NLBlock"; }
};

}  // namespace Nightpilfer
