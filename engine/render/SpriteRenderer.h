#pragma once
// SpriteRenderer: shows a sprite at its object's transform, tinted, optionally flipped. In the
// sliced and tiled draw modes it covers `size` (world units) instead of the sprite's own size:
// sliced stretches the shape keeping rounded corners, tiled repeats the picture.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/RenderComponent.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

class SpriteRenderer : public RenderComponent {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(std::shared_ptr<Sprite> sprite_, Color color_ = Color::white)
        : sprite(std::move(sprite_)), color(color_) {}

    std::shared_ptr<Sprite> sprite;
    Color color = Color::white;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Covered area in the sliced and tiled modes.
    Vector2 size{1, 1};

    // The drawn box in local units around the pivot.
    Bounds localBounds() const;
    Bounds bounds() const override;
    void Draw(const DrawContext& context) override;
    void AddDrawState(FrameHash& hash) const override;

    std::string TypeName() const override { return "SpriteRenderer"; }

private:
    Vector2 boxSize() const;
};

// World bounds of a local box under a transform (corners transformed, then enclosed).
Bounds TransformBounds(const Matrix4x4& localToWorld, const Bounds& local);

}  // namespace engine
