#pragma once
// Stand-in for a rail vehicle's track: a closed centripetal Catmull-Rom spline through control
// points given in world space, measured by arc length. A point is asked for by its distance along
// the track from the first control point; any distance (negative, or past the length) wraps round
// the loop.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"

namespace engine {

struct TrackPoint {
    Vector3 position;
    // Unit direction of travel at the point.
    Vector3 tangent = Vector3::forward;
};

class RailTrack : public Component {
  public:
    // Fewer than three points make no loop: the track is then empty (length 0) and
    // every sample is the first point, or the object's position when there is none.
    void SetPoints(std::vector<Vector3> points);
    const std::vector<Vector3>& points() const { return points_; }

    float length() const { return length_; }
    TrackPoint Sample(float distance) const;

    // Samples of the spline per control-point span in the arc-length table.
    static constexpr int kSamplesPerSpan = 32;

  private:
    Vector3 Curve(int span, float t) const;

    std::vector<Vector3> points_;
    // Arc-length table: the point at each sample and the distance to it.
    std::vector<Vector3> samples_;
    std::vector<float> distances_;
    float length_ = 0.0f;
};

}  // namespace engine
