// Camera conversions between screen, viewport and world, and finding the main camera.
#include <gtest/gtest.h>

#include "tests/engine/render/RenderTestSupport.h"

using namespace engine;
using namespace render_test;

namespace {

// The expected numbers rest on the bare engine's screen of 360 by 640 pixels.
class CameraTest : public ::testing::Test {
protected:
    testing_support::BareEngine engine_;
};

TEST_F(CameraTest, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera* camera = MakeCamera(5.0f);
    // z is the distance in front of the camera, so 10 from a camera at z = -10 lands on the plane
    // z = 0.
    const Vector3 bottomLeft = camera->ViewportToWorldPoint({0, 0, 10});
    const Vector3 topRight = camera->ViewportToWorldPoint({1, 1, 10});
    EXPECT_FLOAT_EQ(topRight.y - bottomLeft.y, 10.0f);
    // The height of 10 times the aspect, 10 * 0.5625 = 5.625.
    EXPECT_FLOAT_EQ(topRight.x - bottomLeft.x, 10.0f * 360.0f / 640.0f);
    EXPECT_FLOAT_EQ(bottomLeft.z, 0.0f);
    EXPECT_FLOAT_EQ(camera->aspect(), 360.0f / 640.0f);
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Camera* camera = MakeCamera(6.0f);
    camera->transform()->SetPosition({3, -2, -10});
    // The last point lies off the screen in both x and y: the conversions don't clamp.
    const Vector3 screenPoints[] = {{0, 0, 10}, {360, 640, 10}, {123.5f, 456.25f, 4}, {-50, 700, 1}};
    for (const Vector3& s : screenPoints) {
        const Vector3 world = camera->ScreenToWorldPoint(s);
        const Vector3 back = camera->WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, s.x, 1e-3f);
        EXPECT_NEAR(back.y, s.y, 1e-3f);
        EXPECT_NEAR(back.z, s.z, 1e-3f);
    }
    // The screen centre is the camera's own x-y.
    const Vector3 centre = camera->ScreenToWorldPoint({180, 320, 10});
    EXPECT_NEAR(centre.x, 3.0f, 1e-5f);
    EXPECT_NEAR(centre.y, -2.0f, 1e-5f);
    // The left edge of the screen in world x.
    EXPECT_NEAR(camera->ViewportToWorldPoint({0, 0.5f, 10}).x, 3.0f - 6.0f * 360.0f / 640.0f, 1e-5f);
}

TEST_F(CameraTest, ViewportPointsRoundTripThroughARotatedCamera) {
    Camera* camera = MakeCamera(5.0f);
    camera->transform()->SetEulerAngles({0, 0, 30});
    const Vector3 world(1.5f, 2.5f, 0.0f);
    const Vector3 viewport = camera->WorldToViewportPoint(world);
    const Vector3 back = camera->ViewportToWorldPoint(viewport);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
    // A turn about z leaves the depth alone, so it is still the 10 units from the camera to z = 0.
    EXPECT_NEAR(viewport.z, 10.0f, 1e-4f);
}

TEST_F(CameraTest, ScreenPointToRayRunsAlongTheCameraForward) {
    Camera* camera = MakeCamera(5.0f);
    const Ray ray = camera->ScreenPointToRay({180, 320, 0});
    EXPECT_NEAR(ray.direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(ray.origin.x, 0.0f, 1e-5f);
    // An orthographic ray starts on the near plane; a perspective one, checked below, starts at
    // the camera itself and fans out, so the top right corner leans towards +x and +y.
    EXPECT_NEAR(ray.origin.z, -10.0f + camera->nearClipPlane, 1e-5f);
    camera->orthographic = false;
    const Ray corner = camera->ScreenPointToRay({360, 640, 0});
    EXPECT_GT(corner.direction.x, 0.0f);
    EXPECT_GT(corner.direction.y, 0.0f);
    EXPECT_NEAR(corner.origin.z, -10.0f, 1e-5f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    SceneObject* plain = SceneObject::Create("Plain");
    plain->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = MakeCamera();
    Camera* second = MakeCamera();
    // Both are tagged and enabled, so the one made first wins.
    EXPECT_EQ(Camera::main(), first);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    second->sceneObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    // Only the untagged camera is left: one is disabled and the other's object is inactive.
    EXPECT_EQ(Camera::allCameras().size(), 1u);
}

TEST_F(CameraTest, AViewportRectLimitsDrawingAndConversions) {
    Renderer::Install(AppOptions{});
    Camera* camera = MakeCamera(5.0f, Color::green);
    // The right half of the screen, x from 180 to 360, so its middle is pixel 180 + 90 = 270,
    // where world x is 0.
    camera->rect = {0.5f, 0.0f, 0.5f, 1.0f};
    EXPECT_EQ(camera->pixelWidth(), 180);
    EXPECT_FLOAT_EQ(camera->ScreenToWorldPoint({270, 320, 10}).x, 0.0f);
    const Framebuffer frame = Draw();
    EXPECT_TRUE(Near(frame.At(300, 320), Color32(0, 255, 0, 255)));
    // The green clear stays inside the rect.
    EXPECT_TRUE(Near(frame.At(60, 320), Color32(0, 0, 0, 255)));
}

}  // namespace
