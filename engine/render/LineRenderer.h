#pragma once
// LineRenderer: a polyline through its positions (world space, or the object's local space), its
// width and colour running from the start values to the end values along the line.
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/RenderComponent.h"

namespace engine {

class LineRenderer : public RenderComponent {
public:
    bool useWorldSpace = true;
    // Joins the last position back to the first.
    bool loop = false;
    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    Color startColor = Color::white;
    Color endColor = Color::white;
    // Rounded joints and ends (any value above 0 rounds them).
    int numCornerVertices = 0;
    int numCapVertices = 0;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // Growing adds points at the origin; shrinking drops the last ones.
    void SetPositionCount(int count);
    void SetPosition(int index, const Vector3& position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& positions);
    const std::vector<Vector3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void Draw(const DrawContext& context) override;
    // Through a perspective camera, a line is a flat ribbon turned toward the camera in the 3D world
    // (its ends square).
    bool AddToDrawList(DrawList& list, const DrawView& view) override;
    void AddDrawState(FrameHash& hash) const override;

    std::string TypeName() const override { return "LineRenderer"; }

private:
    Vector3 WorldPoint(int index) const;
    std::vector<Vector3> positions_;
};

}  // namespace engine
