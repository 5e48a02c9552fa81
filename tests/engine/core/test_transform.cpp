/*
 * Builds small parent and child trees and checks world against local poses, reparenting and lookup
 * by path. A world pose is the local one carried through the parent's scale, rotation and
 * translation in that order, and the expected vectors are worked out by hand from that rule. Each
 * test makes its engine first, since the objects are created in it.
 */
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {
// Rotations are computed in floating point, so components are compared within 0.0001 and not for
// equality.
void ExpectNear(const Vector3& a, const Vector3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

// The child is placed before its parent moves, so its world pose must follow later changes. Local
// (1, 0, 0) is scaled to (2, 0, 0), turned to (0, 2, 0) and moved to (10, 2, 0);
// InverseTransformPoint undoes the same steps.
TEST(TransformHierarchy, ChildFollowsParentTranslationRotationAndScale) {
    testing_support::BareEngine engine;
    Transform* parent = SceneObject::Create("p")->transform();
    Transform* child = SceneObject::Create("c", parent)->transform();
    child->SetLocalPosition(Vector3(1, 0, 0));
    parent->SetPosition(Vector3(10, 0, 0));
    parent->SetEulerAngles(Vector3(0, 0, 90));
    parent->SetLocalScale(Vector3(2, 2, 2));
    // Rotating +90 degrees about z turns right into up.
    ExpectNear(child->position(), Vector3(10, 2, 0));
    ExpectNear(child->lossyScale(), Vector3(2, 2, 2));
    ExpectNear(child->up(), Vector3(-1, 0, 0));
    ExpectNear(parent->InverseTransformPoint(child->position()), Vector3(1, 0, 0));
}

// By default the local position is recomputed to hold the world one: (1, 1) minus (5, 5) is (-4,
// -4). Passing false keeps the local (1, 1) instead, so the object jumps to (6, 6).
TEST(TransformHierarchy, SetParentKeepsTheWorldPoseUnlessAskedNotTo) {
    testing_support::BareEngine engine;
    Transform* parent = SceneObject::Create("p")->transform();
    parent->SetPosition(Vector3(5, 5, 0));
    Transform* a = SceneObject::Create("a")->transform();
    a->SetPosition(Vector3(1, 1, 0));
    a->SetParent(parent);
    ExpectNear(a->position(), Vector3(1, 1, 0));
    ExpectNear(a->localPosition(), Vector3(-4, -4, 0));
    Transform* b = SceneObject::Create("b")->transform();
    b->SetPosition(Vector3(1, 1, 0));
    b->SetParent(parent, false);
    ExpectNear(b->position(), Vector3(6, 6, 0));
    EXPECT_EQ(parent->GetChild(1), b);
    EXPECT_EQ(parent->Find("b"), b);
    b->SetSiblingIndex(0);
    EXPECT_EQ(parent->GetChild(0), b);
}

// Transform::Find starts below the transform it is called on, while SceneObject::Find takes a path
// that begins with the root's own name. Making the root a child of its descendant would close a
// loop, so it is refused with one error and the parent stays null.
TEST(TransformHierarchy, PathFindAndCycleRefusal) {
    testing_support::BareEngine engine;
    SceneObject* root = SceneObject::Create("Canvas");
    SceneObject* panel = SceneObject::Create("Panel", root->transform());
    SceneObject::Create("Score", panel->transform());
    EXPECT_NE(root->transform()->Find("Panel/Score"), nullptr);
    EXPECT_EQ(root->transform()->Find("Panel/None"), nullptr);
    EXPECT_NE(SceneObject::Find("Canvas/Panel/Score"), nullptr);
    LogCapture capture;
    root->transform()->SetParent(panel->transform());
    EXPECT_EQ(root->transform()->parent(), nullptr);
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}
