#pragma once
// The dig wall's generated art: 41 block templates (a texture family per world of five blocks, darker
// with depth), the chest that opens, the bedrock end row, the glass tool block that shows its spare
// shovel, the crack overlay with five stages, the pooled break burst, the floating coin label and the
// units' health bars.
#include <memory>

#include "engine/core/Engine.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

namespace Digfuse::Art {

inline constexpr int kBlockTemplates = 41;
// Block size before the wall's 1.8 scale: one slot wide and tall, deep enough for the board's rows.
inline constexpr float kBlockDepth = 3.0f;

engine::Template Block(int number);
engine::Template ChestBlock();
engine::Template EndBlock();
engine::Template ToolBlock();
engine::Template Crack();
engine::Template BreakBurst();
// The floating "N$" label of a hit, `height` above the unit's feet (over its level badge).
engine::Template CoinText(float height);

// The texture of block `number`.
std::shared_ptr<engine::Texture2D> BlockTexture(int number);

// A hidden world-space health bar over a unit at `height`; its fill image goes to `fill`.
engine::SceneObject* HealthBar(engine::Transform* parent, float height, engine::Image** fill);

}  // namespace Digfuse::Art
