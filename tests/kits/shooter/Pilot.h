#pragma once
// A scripted player for the range's tests: steers with the mouse and walks with W toward points on
// the ground, as a person at the keyboard would.
#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "tests/kits/shooter/RangeTest.h"

namespace kit_test {

using engine::KeyCode;
using engine::Vector3;

// Steers with the mouse and walks with W toward points on the ground.
class Pilot {
  public:
    explicit Pilot(kit_test::RangeTest& t) : t_(t) {}

    // Turns the view toward yaw `degrees` (0: +z, 90: +x) and pitch `pitch` (positive looks up).
    void Face(float degrees, float pitch) {
        for (int i = 0; i < 90; ++i) {
            const float yaw = t_.controller->_mouseAbsolute.x;
            const float errorYaw = std::remainder(degrees - yaw, 360.0f);
            const float errorPitch = pitch - t_.controller->_mouseAbsolute.y;
            t_.app.MouseMotion(Clamp(errorYaw) * 2, Clamp(errorPitch) * 2);
            t_.app.Frames(1);
        }
    }

    // Walks (or runs) toward (x, z) until within `near` metres or `seconds` passed; true if it got there.
    bool WalkTo(float x, float z, float pitch = 0, float near = 0.6f, float seconds = 30, bool run = false) {
        if (run) t_.app.Key(KeyCode::LeftShift, true);
        t_.app.Key(KeyCode::W, true);
        bool arrived = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            const Vector3 p = t_.Player()->position();
            const float dx = x - p.x;
            const float dz = z - p.z;
            if (std::sqrt(dx * dx + dz * dz) < near) {
                arrived = true;
                break;
            }
            const float want = std::atan2(dx, dz) * 57.29578f;
            const float errorYaw = std::remainder(want - t_.controller->_mouseAbsolute.x, 360.0f);
            const float errorPitch = pitch - t_.controller->_mouseAbsolute.y;
            t_.app.MouseMotion(Clamp(errorYaw) * 2, Clamp(errorPitch) * 2);
            t_.app.Frames(1);
        }
        t_.app.Key(KeyCode::W, false);
        if (run) t_.app.Key(KeyCode::LeftShift, false);
        t_.app.Frames(10);
        return arrived;
    }

    // Turns the view to look at `point`.
    void LookAt(engine::Vector3 point) {
        const engine::Vector3 from = engine::Camera::main()->transform()->position();
        const engine::Vector3 d = point - from;
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        Face(std::atan2(d.x, d.z) * 57.29578f, std::atan2(d.y, flat) * 57.29578f);
    }

    void Tap(KeyCode key) {
        t_.app.Key(key, true);
        t_.app.Frames(1);
        t_.app.Key(key, false);
        t_.app.Frames(1);
    }

  private:
    static float Clamp(float v) { return std::max(-20.0f, std::min(20.0f, v)); }
    kit_test::RangeTest& t_;
};

}  // namespace kit_test
