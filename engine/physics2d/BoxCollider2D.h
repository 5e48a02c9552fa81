#pragma once
// A box of `size` around `offset`, with corners rounded by `edgeRadius` (which also grows it).
#include "engine/physics2d/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
  public:
    BoxCollider2D() = default;
    explicit BoxCollider2D(const Vector2& size) : size_(size) {}

    Vector2 size() const { return size_; }
    void SetSize(const Vector2& value);
    float edgeRadius() const { return edgeRadius_; }
    void SetEdgeRadius(float value);

    std::string TypeName() const override { return "BoxCollider2D"; }

  protected:
    void BuildPieces(const ShapeFrame2D& frame, std::vector<ShapePiece2D>& out) const override;

  private:
    Vector2 size_ = Vector2::one;
    float edgeRadius_ = 0.0f;
};

}  // namespace engine
