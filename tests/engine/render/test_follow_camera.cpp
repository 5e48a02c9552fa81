// The follow camera rig: the output camera at the target plus the offset, an extension changing the
// raw position at the body stage, a target moved in a late-frame step followed in that frame, and
// an inactive rig leaving the camera alone.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/FollowCamera.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// Replaces x alone; y and z keep the values the rig worked out.
class PinX : public FollowCameraExtension {
  public:
    float x = 10.0f;
    void OnBodyStage(FollowCamera&, Vector3& raw) override { raw.x = x; }
};

class SinkLate : public Component {
  public:
    void OnLateFrame() override { transform()->SetPosition(transform()->position() + Vector3(0, -1, 0)); }
};

// engine_ comes first so that it is up before the constructor makes objects and goes down after
// the other members.
class FollowCameraTest : public ::testing::Test {
  protected:
    FollowCameraTest() {
        options_.headless = true;
        options_.screenshotDir = folder_.path().string();
        Renderer::Install(options_);
        // Nothing here hands this camera to the rig; it is the only camera and carries the
        // MainCamera tag.
        camera_ = SceneObject::Create("cam")->AddComponent<Camera>();
        camera_->sceneObject()->tag = "MainCamera";
        target_ = SceneObject::Create("target")->transform();
        target_->SetPosition(Vector3(1, 2, 3));
        rigObject_ = SceneObject::Create("rig");
        rig_ = rigObject_->AddComponent<FollowCamera>();
        rig_->Follow = Ref<Transform>(target_);
        rig_->followOffset = Vector3(0, 5, -10);
    }
    testing_support::BareEngine engine_;
    testing_support::TempFolder folder_;
    AppOptions options_;
    Camera* camera_ = nullptr;
    Transform* target_ = nullptr;
    SceneObject* rigObject_ = nullptr;
    FollowCamera* rig_ = nullptr;
};

}  // namespace

TEST_F(FollowCameraTest, TheCameraSitsAtTheTargetPlusTheOffsetAfterTheLateFrameStep) {
    engine_.Frames(1);
    // (1, 2, 3) + (0, 5, -10) = (1, 7, -7).
    EXPECT_EQ(camera_->transform()->position(), Vector3(1, 7, -7));
    // This component is newer than the rig, so if the two simply ran in creation order the rig
    // would still see the target at y = 2 and leave the camera at 7.
    target_->sceneObject()->AddComponent<SinkLate>();
    engine_.Frames(1);
    EXPECT_EQ(camera_->transform()->position(), Vector3(1, 6, -7)) << "moved late, followed the same frame";
}

TEST_F(FollowCameraTest, ABodyStageExtensionChangesTheRawPosition) {
    rigObject_->AddComponent<PinX>();
    engine_.Frames(1);
    EXPECT_EQ(camera_->transform()->position(), Vector3(10, 7, -7));
}

TEST_F(FollowCameraTest, AnInactiveRigOrOneWithoutATargetLeavesTheCameraAlone) {
    // A spot the rig would not choose, so any move it makes shows.
    camera_->transform()->SetPosition(Vector3(0, 1, 0));
    rigObject_->SetActive(false);
    engine_.Frames(2);
    EXPECT_EQ(camera_->transform()->position(), Vector3(0, 1, 0));
    rigObject_->SetActive(true);
    rig_->Follow = nullptr;
    engine_.Frames(1);
    EXPECT_EQ(camera_->transform()->position(), Vector3(0, 1, 0));
    // With the target back the rig moves the camera again, so the stillness above came from the
    // missing target and not from the spell of inactivity.
    rig_->Follow = Ref<Transform>(target_);
    engine_.Frames(1);
    EXPECT_EQ(camera_->transform()->position(), Vector3(1, 7, -7));
}
