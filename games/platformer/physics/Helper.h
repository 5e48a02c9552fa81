#pragma once
// Small shared rules of the platformer: which side two touching boxes meet on, whether one box lies
// inside another, eased interpolation, half the visible area in world units, and pausing.
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "games/platformer/physics/Direction.h"

namespace engine {
class Collider2D;
}

namespace Tandemtrek {

class Helper {
  public:
    // The side of `thisBounds` at which `otherBounds` touches, within `maxAcceptableDifference`;
    // top and bottom are tested before the sides, so a corner counts as above or below. Only the
    // edges are compared: meant for boxes already known to touch.
    static Direction ContactDirectionWith(const engine::Bounds& thisBounds, const engine::Bounds& otherBounds,
                                          float maxAcceptableDifference = 0.05f);
    // `otherBounds` lies wholly inside `thisBounds` in x and y (faces may meet).
    static bool Contains(const engine::Bounds& thisBounds, const engine::Bounds& otherBounds);
    static bool Contains(const engine::Collider2D* thisCollider, const engine::Collider2D* otherCollider);

    // Index of the first element equal to `item`, or -1.
    template <class T>
    static int GetIndexOf(const std::vector<T>& arr, const T& item) {
        for (std::size_t i = 0; i < arr.size(); ++i)
            if (arr[i] == item) return static_cast<int>(i);
        return -1;
    }

    // Half the main camera's visible area in world units (zero without a camera).
    static engine::Vector2 GetHalfScreenSizeInUnit();
    static bool Approximate(float self, float target, float maxAcceptableDifference = 0.00001f);

    // b past t = 1, a before t = 0; in between eased by `accelation`. An unknown easing logs
    // "Accelation is Invalid" and gives 0.
    static float Lerp(float a, float b, float t, Accel accelation = Accel::None);
    static engine::Vector3 Lerp(const engine::Vector3& a, const engine::Vector3& b, float t,
                                Accel accelation = Accel::None);

    // Time scale 0 and 1.
    static void PauseGame();
    static void ResumeGame();
};

}  // namespace Tandemtrek
