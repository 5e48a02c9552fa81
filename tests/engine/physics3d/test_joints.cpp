#include "tests/engine/physics3d/Physics3DTest.h"

namespace test_physics3d {
namespace {

using engine::Body3D;
using engine::BodyType;
using engine::Joint;
using engine::JointKind;
using engine::Vector3;

// A kinematic ragdoll: a torso with an upper arm on a cone joint and a forearm on a fixed joint,
// standing in the air until its bodies turn dynamic.
class RagdollTest : public Physics3DTest {
  protected:
    RagdollTest() {
        StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(40.0f, 1.0f, 40.0f));
        torso = Part("torso", nullptr, Vector3(0.0f, 3.0f, 0.0f), Vector3(0.6f, 1.0f, 0.4f));
        arm = Part("arm", torso, Vector3(0.6f, 3.3f, 0.0f), Vector3(0.6f, 0.2f, 0.2f));
        forearm = Part("forearm", arm, Vector3(1.2f, 3.3f, 0.0f), Vector3(0.6f, 0.2f, 0.2f));
        shoulder = arm->sceneObject()->AddComponent<Joint>();
        shoulder->SetAnchor(Vector3(-0.3f, 0.0f, 0.0f));
        shoulder->SetConnectedBody(torso);
        shoulder->SetSwingLimit(60.0f);
        elbow = forearm->sceneObject()->AddComponent<Joint>();
        elbow->SetKind(JointKind::Fixed);
        elbow->SetAnchor(Vector3(-0.3f, 0.0f, 0.0f));
        elbow->SetConnectedBody(arm);
    }

    static Body3D* Part(const std::string& name, Body3D* parent, Vector3 at, Vector3 size) {
        engine::SceneObject* go = engine::SceneObject::Create(name, parent ? parent->transform() : nullptr);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>(size);
        auto* body = go->AddComponent<Body3D>();
        body->SetBodyType(BodyType::Kinematic);
        return body;
    }

    Body3D* torso = nullptr;
    Body3D* arm = nullptr;
    Body3D* forearm = nullptr;
    Joint* shoulder = nullptr;
    Joint* elbow = nullptr;
};

TEST_F(RagdollTest, FallsTogetherOnceItsBodiesTurnDynamic) {
    Frames(60);
    EXPECT_FLOAT_EQ(forearm->transform()->position().y, 3.3f);
    const engine::Quaternion bend =
        engine::Quaternion::Inverse(arm->transform()->rotation()) * forearm->transform()->rotation();
    for (Body3D* body : {torso, arm, forearm}) body->SetBodyType(BodyType::Dynamic);
    Frames(180);
    for (Body3D* body : {torso, arm, forearm})
        EXPECT_LT(body->transform()->position().y, 1.0f) << body->name();
    for (Joint* joint : {shoulder, elbow})
        EXPECT_LT(Vector3::Distance(joint->anchorOnBody(), joint->anchorOnConnected()), 0.05f)
            << joint->name();
    // The fixed elbow kept the forearm's turn relative to the arm.
    const engine::Quaternion now =
        engine::Quaternion::Inverse(arm->transform()->rotation()) * forearm->transform()->rotation();
    EXPECT_LT(engine::Quaternion::Angle(bend, now), 3.0f);
}

TEST_F(RagdollTest, AJointWithoutABodyOrWithAGonePartnerDoesNothing) {
    torso->SetEnabled(false);
    for (Body3D* body : {arm, forearm}) body->SetBodyType(BodyType::Dynamic);
    Frames(120);
    // The arm fell on its own; the elbow still holds the forearm to it.
    EXPECT_LT(arm->transform()->position().y, 1.0f);
    EXPECT_LT(Vector3::Distance(elbow->anchorOnBody(), elbow->anchorOnConnected()), 0.05f);
    // The arm's body goes: the forearm hangs on nothing and lies free.
    engine::World::DestroyImmediate(arm);
    Frames(60);
    EXPECT_EQ(elbow->connectedBody(), nullptr);
    EXPECT_LT(forearm->transform()->position().y, 0.5f);
}

}  // namespace
}  // namespace test_physics3d
