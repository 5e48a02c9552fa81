#pragma once
// Shared set-up of the navigation tests: a bare engine with the crowd step installed, a yard of input
// geometry (a floor and a wall of boxes), and geometry checks.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/nav/NavMesh.h"
#include "tests/support/TestApp.h"

namespace test_nav {

struct Footprint {
    engine::Vector3 center;
    engine::Vector3 size;
};

// A 30 m square floor whose top is y = 0.
inline engine::NavSource Floor() {
    return engine::NavSource::Box(engine::Matrix4x4::identity, {0.0f, -0.5f, 0.0f}, {30.0f, 1.0f, 30.0f});
}

inline engine::NavSource BoxOn(const Footprint& box, int area = 0) {
    return engine::NavSource::Box(
        engine::Matrix4x4::Translate({box.center.x, box.size.y * 0.5f, box.center.z}), engine::Vector3::zero,
        box.size, area);
}

// A flat quad from (x0, z0) to (x1, z1) at height y, as a triangle mesh.
inline engine::NavSource Quad(float x0, float z0, float x1, float z1, float y, int area) {
    return engine::NavSource::Mesh(engine::Matrix4x4::identity,
                                   {{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}}, {0, 1, 2, 0, 2, 3},
                                   area);
}

// Whether the segment from a to b passes over the box's rectangle on the ground (x-z plane).
inline bool Crosses(const engine::Vector3& a, const engine::Vector3& b, const Footprint& box) {
    float t0 = 0.0f;
    float t1 = 1.0f;
    const float from[2] = {a.x, a.z};
    const float delta[2] = {b.x - a.x, b.z - a.z};
    const float lo[2] = {box.center.x - box.size.x * 0.5f, box.center.z - box.size.z * 0.5f};
    const float hi[2] = {box.center.x + box.size.x * 0.5f, box.center.z + box.size.z * 0.5f};
    for (int axis = 0; axis < 2; ++axis) {
        if (delta[axis] == 0.0f) {
            if (from[axis] < lo[axis] || from[axis] > hi[axis]) return false;
            continue;
        }
        float enter = (lo[axis] - from[axis]) / delta[axis];
        float leave = (hi[axis] - from[axis]) / delta[axis];
        if (enter > leave) std::swap(enter, leave);
        t0 = std::max(t0, enter);
        t1 = std::min(t1, leave);
        if (t0 > t1) return false;
    }
    return true;
}

inline bool Inside(const engine::Vector3& p, const Footprint& box) {
    return Crosses(p, p, box);
}

// A wall of three boxes across the straight line from (-8, 0, 0) to (8, 0, 0), 2 m tall.
inline std::vector<Footprint> Wall() {
    return {{{0.0f, 0.0f, -4.0f}, {1.0f, 2.0f, 4.0f}},
            {{0.0f, 0.0f, 0.0f}, {1.0f, 2.0f, 4.0f}},
            {{0.0f, 0.0f, 4.0f}, {1.0f, 2.0f, 4.0f}}};
}

class NavTest : public ::testing::Test {
  protected:
    NavTest() { engine::NavMesh::Install(); }

    static std::vector<engine::NavSource> Yard(const std::vector<Footprint>& boxes) {
        std::vector<engine::NavSource> sources = {Floor()};
        for (const Footprint& box : boxes) sources.push_back(BoxOn(box));
        return sources;
    }

    testing_support::BareEngine engine;
};

}  // namespace test_nav
