#pragma once
// A sprite: a picture with a size in world units, a pivot and a pixels-per-unit density. Generated
// sprites (box, circle, rounded box, triangle, polygon, capsule) stand in for art and stay crisp at
// any scale; a sprite may also show pixel data from a texture. Sprites are shared by the renderers
// and images that show them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class SpriteShape { Box, Circle, RoundedBox, Triangle, Polygon, Capsule, Texture };

class Sprite {
public:
    static constexpr float kDefaultPixelsPerUnit = 100.0f;

    // Generated shapes; `size` in world units, `pivot` normalised (0.5, 0.5 is the centre).
    static std::shared_ptr<Sprite> Box(Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                                       float pixelsPerUnit = kDefaultPixelsPerUnit);
    // An ellipse filling `size` (a circle when square).
    static std::shared_ptr<Sprite> Circle(Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    static std::shared_ptr<Sprite> Circle(float diameter, float pixelsPerUnit = kDefaultPixelsPerUnit) {
        return Circle(Vector2(diameter, diameter), {0.5f, 0.5f}, pixelsPerUnit);
    }
    static std::shared_ptr<Sprite> RoundedBox(Vector2 size, float cornerRadius, Vector2 pivot = {0.5f, 0.5f},
                                              float pixelsPerUnit = kDefaultPixelsPerUnit);
    // An isosceles triangle pointing up.
    static std::shared_ptr<Sprite> Triangle(Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                                            float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A simple polygon; points in world units around the sprite's origin (its pivot).
    static std::shared_ptr<Sprite> Polygon(std::vector<Vector2> points, float pixelsPerUnit = kDefaultPixelsPerUnit);
    // A box with fully rounded ends along its longer side.
    static std::shared_ptr<Sprite> Capsule(Vector2 size, Vector2 pivot = {0.5f, 0.5f},
                                           float pixelsPerUnit = kDefaultPixelsPerUnit);
    // Pixel data: the `rect` (in texture pixels) of `texture`, sized by `pixelsPerUnit`.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                          Vector2 pivot = {0.5f, 0.5f},
                                          float pixelsPerUnit = kDefaultPixelsPerUnit);
    // Pixel data of a whole `width` x `height` picture, rows from the bottom.
    static std::shared_ptr<Sprite> FromPixels(int width, int height, const std::vector<Color32>& pixels,
                                              float pixelsPerUnit = kDefaultPixelsPerUnit,
                                              Vector2 pivot = {0.5f, 0.5f});
    // A picture drawn pixel by pixel: `paint` gets each pixel's centre in units from the lower left.
    static std::shared_ptr<Sprite> Painted(Vector2 size, float pixelsPerUnit, Vector2 pivot,
                                           const std::function<Color(float, float)>& paint);

    std::string name;

    SpriteShape shape() const { return shape_; }
    // Size in world units.
    Vector2 size() const { return size_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Pivot in pixels from the sprite's lower left corner, and normalised.
    Vector2 pivot() const { return Vector2(pivotNormalized_.x * rect().width, pivotNormalized_.y * rect().height); }
    Vector2 pivotNormalized() const { return pivotNormalized_; }
    // Size in pixels (generated sprites: size times pixels per unit).
    Rect rect() const;
    // Local bounds in world units around the pivot.
    Bounds bounds() const;
    float cornerRadius() const { return cornerRadius_; }

    // Outline in local units (pivot at the origin) for a box of `boxSize` centred like the sprite;
    // `unitsPerPixel` picks the detail of curves.
    std::vector<Vector2> Outline(Vector2 boxSize, float unitsPerPixel) const;
    std::vector<Vector2> Outline(float unitsPerPixel) const { return Outline(size_, unitsPerPixel); }

    // The picture as a texture (generated shapes are drawn into one on first use), and the region of
    // it this sprite shows, in texture coordinates 0..1.
    const Texture2D& texture() const;
    Rect textureRect() const { return uvRect_; }
    bool hasPixels() const { return shape_ == SpriteShape::Texture; }

private:
    Sprite() = default;
    static std::shared_ptr<Sprite> Make(SpriteShape shape, Vector2 size, Vector2 pivot, float pixelsPerUnit);

    SpriteShape shape_ = SpriteShape::Box;
    Vector2 size_ = {1, 1};
    Vector2 pivotNormalized_ = {0.5f, 0.5f};
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;
    float cornerRadius_ = 0.0f;
    // Polygon points relative to the lower left corner of the bounds.
    std::vector<Vector2> points_;
    // The picture; made lazily for generated shapes.
    mutable std::shared_ptr<Texture2D> texture_;
    Rect uvRect_ = {0, 0, 1, 1};
};

}  // namespace engine
