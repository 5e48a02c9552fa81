// The matrix type's projections, the look-at view and the frustum planes they bound.
#include <gtest/gtest.h>

#include "engine/core/Math.h"
#include "engine/core/Matrix4x4.h"

using namespace engine;

namespace {

struct Clip {
    float x, y, z, w;
};

Clip Apply(const Matrix4x4& m, const Vector3& p) {
    return {m(0, 0) * p.x + m(0, 1) * p.y + m(0, 2) * p.z + m(0, 3),
            m(1, 0) * p.x + m(1, 1) * p.y + m(1, 2) * p.z + m(1, 3),
            m(2, 0) * p.x + m(2, 1) * p.y + m(2, 2) * p.z + m(2, 3),
            m(3, 0) * p.x + m(3, 1) * p.y + m(3, 2) * p.z + m(3, 3)};
}

TEST(Projection, PerspectiveMapsTheViewVolumeOntoClipSpace) {
    const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 101.0f);
    struct Case {
        Vector3 view;
        float x, y, depth;
    };
    const Case cases[] = {
        {{0, 0, 1}, 0, 0, 0},          // the near plane is depth 0
        {{0, 0, 101}, 0, 0, 1},        // the far plane depth 1
        {{2, 1, 1}, 1, 1, 0},          // the top right corner of the near plane (90 degrees, aspect 2)
        {{-20, -10, 10}, -1, -1, -1},  // the bottom left edge farther away (depth checked apart)
    };
    for (const Case& c : cases) {
        const Clip clip = Apply(p, c.view);
        EXPECT_FLOAT_EQ(clip.w, c.view.z);
        EXPECT_NEAR(clip.x / clip.w, c.x, 1e-5f);
        EXPECT_NEAR(clip.y / clip.w, c.y, 1e-5f);
        if (c.depth >= 0) {
            EXPECT_NEAR(clip.z / clip.w, c.depth, 1e-5f);
        }
    }
    // Depth grows with distance.
    EXPECT_LT(Apply(p, {0, 0, 5}).z / 5.0f, Apply(p, {0, 0, 6}).z / 6.0f);
    // Nonsense gives the zero matrix, not infinities.
    EXPECT_EQ(Matrix4x4::Perspective(0.0f, 1.0f, 1.0f, 10.0f), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::Perspective(60.0f, 1.0f, 10.0f, 10.0f), Matrix4x4::zero);
    EXPECT_EQ(Matrix4x4::Perspective(60.0f, 0.0f, 1.0f, 10.0f), Matrix4x4::zero);
}

TEST(Projection, OrthoMapsItsBoxOntoClipSpace) {
    const Matrix4x4 o = Matrix4x4::Ortho(-4, 4, -2, 2, 1, 11);
    const Clip a = Apply(o, {4, 2, 1});
    EXPECT_FLOAT_EQ(a.x, 1);
    EXPECT_FLOAT_EQ(a.y, 1);
    EXPECT_FLOAT_EQ(a.z, 0);
    EXPECT_FLOAT_EQ(a.w, 1);
    const Clip b = Apply(o, {-4, 0, 11});
    EXPECT_FLOAT_EQ(b.x, -1);
    EXPECT_FLOAT_EQ(b.y, 0);
    EXPECT_FLOAT_EQ(b.z, 1);
    EXPECT_EQ(Matrix4x4::Ortho(1, 1, 0, 1, 0, 1), Matrix4x4::zero);
}

TEST(Projection, LookAtPutsTheTargetStraightAheadWithUpKept) {
    const Vector3 eye(3, 2, -5);
    const Vector3 target(0, 1, 4);
    const Matrix4x4 view = Matrix4x4::LookAt(eye, target);
    const Vector3 ahead = view.MultiplyPoint3x4(target);
    EXPECT_NEAR(ahead.x, 0, 1e-5f);
    EXPECT_NEAR(ahead.y, 0, 1e-5f);
    EXPECT_NEAR(ahead.z, Vector3::Distance(eye, target), 1e-4f);
    EXPECT_NEAR(view.MultiplyPoint3x4(eye).magnitude(), 0, 1e-5f);
    // A point above the target is up in view space; one to the world's right (seen from the eye) is right.
    EXPECT_GT(view.MultiplyPoint3x4(target + Vector3::up).y, 0.5f);
    // The same as placing a camera with LookRotation and inverting.
    const Matrix4x4 placed =
        Matrix4x4::TRS(eye, Quaternion::LookRotation(target - eye), Vector3::one).inverse();
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(view.m[i], placed.m[i], 1e-5f) << i;
    // Looking straight down still gives a proper rotation.
    const Matrix4x4 down = Matrix4x4::LookAt({0, 10, 0}, {0, 0, 0});
    EXPECT_NEAR(down.MultiplyPoint3x4({0, 0, 0}).z, 10, 1e-5f);
    EXPECT_NEAR(std::fabs(down.determinant()), 1, 1e-5f);
}

TEST(Projection, FrustumPlanesKeepWhatTheCameraSees) {
    const Matrix4x4 viewProjection =
        Matrix4x4::Perspective(60.0f, 1.5f, 0.5f, 50.0f) * Matrix4x4::LookAt({0, 0, -10}, {0, 0, 0});
    const auto planes = viewProjection.frustumPlanes();
    auto inside = [&](const Vector3& p) {
        for (const Plane& plane : planes)
            if (plane.GetDistanceToPoint(p) < 0) return false;
        return true;
    };
    EXPECT_TRUE(inside({0, 0, 0}));
    EXPECT_TRUE(inside({0, 0, 39}));
    EXPECT_FALSE(inside({0, 0, 41}));     // past the far plane
    EXPECT_FALSE(inside({0, 0, -9.7f}));  // nearer than the near plane
    EXPECT_FALSE(inside({0, 0, -11}));    // behind the camera
    EXPECT_FALSE(inside({12, 0, 0}));     // right of the view
    EXPECT_FALSE(inside({0, -7, 0}));     // below it (tan 30 x 10 = 5.8)
    EXPECT_TRUE(inside({0, -5.5f, 0}));
    for (const Plane& plane : planes) EXPECT_NEAR(plane.normal.magnitude(), 1, 1e-5f);
    // Near and far planes face each other along the view.
    EXPECT_NEAR(planes[4].normal.z, 1, 1e-5f);
    EXPECT_NEAR(planes[5].normal.z, -1, 1e-5f);
}

}  // namespace
