/*
 * Stateless helpers for box comparison, easing, camera extent and the time scale. The box tests
 * work on x and y and ignore z. Both Lerp overloads handle t outside 0 to 1 themselves and leave
 * the curve to Ease, whose empty result they turn into zero.
 */
#include "games/platformer/physics/Helper.h"

#include <cmath>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/render/Camera.h"

namespace Tandemtrek {
namespace {

// The eased fraction for 0 <= t <= 1, or nothing for an unknown easing.
std::optional<float> Ease(float t, Accel accelation) {
    // Both curves run from 0 to 1 along a quarter wave. At t = 0.5 Increasing gives about 0.29, a
    // slow start, and Decreasing about 0.71, a fast start.
    switch (accelation) {
        case Accel::None:
            return t;
        case Accel::Increasing:
            return 1.0f - std::cos(t * engine::math::PI / 2.0f);
        case Accel::Decreasing:
            return std::sin(t * engine::math::PI / 2.0f);
    }
    engine::Log::Error("Accelation is Invalid");
    return std::nullopt;
}

}  // namespace

Direction Helper::ContactDirectionWith(const engine::Bounds& thisBounds, const engine::Bounds& otherBounds,
                                       float maxAcceptableDifference) {
    const engine::Vector3 thisMin = thisBounds.min();
    const engine::Vector3 thisMax = thisBounds.max();
    const engine::Vector3 otherMin = otherBounds.min();
    const engine::Vector3 otherMax = otherBounds.max();
    const float d = maxAcceptableDifference;
    // The first match wins, and the comparison is strict. With d = 0.05, a top at 1.00 and another
    // box's bottom at 1.03 differ by 0.03 and give Up; a gap as large as d matches nothing.
    if (std::fabs(thisMax.y - otherMin.y) < d) return Direction::Up;
    if (std::fabs(thisMin.y - otherMax.y) < d) return Direction::Down;
    if (std::fabs(thisMin.x - otherMax.x) < d) return Direction::Left;
    if (std::fabs(thisMax.x - otherMin.x) < d) return Direction::Right;
    return Direction::None;
}

bool Helper::Contains(const engine::Bounds& thisBounds, const engine::Bounds& otherBounds) {
    const engine::Vector3 thisMin = thisBounds.min();
    const engine::Vector3 thisMax = thisBounds.max();
    const engine::Vector3 otherMin = otherBounds.min();
    const engine::Vector3 otherMax = otherBounds.max();
    // Inclusive comparisons, so a box contains itself.
    return thisMin.x <= otherMin.x && thisMin.y <= otherMin.y && thisMax.x >= otherMax.x &&
           thisMax.y >= otherMax.y;
}

bool Helper::Contains(const engine::Collider2D* thisCollider, const engine::Collider2D* otherCollider) {
    if (thisCollider == nullptr || otherCollider == nullptr) return false;
    return Contains(thisCollider->bounds(), otherCollider->bounds());
}

engine::Vector2 Helper::GetHalfScreenSizeInUnit() {
    engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return engine::Vector2::zero;
    const engine::Vector3 corner = camera->ScreenToWorldPoint(engine::Vector3(
        static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height()), 0.0f));
    // The screen's far corner minus the camera position gives half the view, wherever the camera
    // stands.
    const engine::Vector3 position = camera->transform()->position();
    return engine::Vector2(corner.x - position.x, corner.y - position.y);
}

bool Helper::Approximate(float self, float target, float maxAcceptableDifference) {
    // Strict, so a tolerance of 0 fails even for equal values.
    return std::fabs(self - target) < maxAcceptableDifference;
}

float Helper::Lerp(float a, float b, float t, Accel accelation) {
    // The ends return before Ease is called, so an unknown easing is logged only for t from 0 to
    // 1.
    if (t > 1.0f) return b;
    if (t < 0.0f) return a;
    const std::optional<float> eased = Ease(t, accelation);
    if (!eased) return 0.0f;
    // The clamp keeps rounding in the sine or cosine from carrying the result past a or b. From 2
    // to 6 at t = 0.5, Decreasing gives 2 + 4 * 0.707, about 4.83.
    return a + (b - a) * engine::math::Clamp(*eased, 0.0f, 1.0f);
}

engine::Vector3 Helper::Lerp(const engine::Vector3& a, const engine::Vector3& b, float t, Accel accelation) {
    if (t > 1.0f) return b;
    if (t < 0.0f) return a;
    const std::optional<float> eased = Ease(t, accelation);
    if (!eased) return engine::Vector3::zero;
    return a + (b - a) * engine::math::Clamp(*eased, 0.0f, 1.0f);
}

void Helper::PauseGame() {
    engine::Time::SetTimeScale(0.0f);
}

void Helper::ResumeGame() {
    // Sets the scale to 1 whatever it was before the pause; an earlier slowed scale is not
    // restored.
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace Tandemtrek
