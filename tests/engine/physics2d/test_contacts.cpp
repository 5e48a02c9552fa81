// Contact callbacks: enter/stay/exit pairing, dispatch order, handlers that change the world, ignored pairs.
#include "tests/engine/physics2d/PhysicsTest.h"

namespace test_physics2d {
namespace {

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::SceneObject;
using engine::Physics2D;
using engine::Body2D;
using engine::Vector2;
using engine::Vector3;

TEST_F(PhysicsTest, ATriggerCrossingGivesOneEnterAndOneExitEachWay) {
    Physics2D::SetGravity(Vector2::zero);
    SceneObject* gate = StaticBox("gate", {0.0f, 0.0f}, {1.0f, 4.0f});
    // As a trigger the gate reports overlaps without pushing, so the bird can fly straight
    // through.
    gate->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    gate->AddComponent<ContactLog>("gate");
    Body2D* bird = BodyBox("bird", {-3.0f, 0.0f}, {0.5f, 0.5f});
    bird->sceneObject()->AddComponent<ContactLog>("bird");
    // The two overlap while the bird's x is between -0.75 and 0.75. At 5 units a second it starts
    // at -3, enters after 0.45 s and leaves after 0.75 s, so it is well past the gate when it is
    // turned round.
    bird->SetVelocity({5.0f, 0.0f});
    Frames(60);
    bird->SetVelocity({-5.0f, 0.0f});
    Frames(60);
    for (const auto& [self, other] : {std::pair{"gate", "bird"}, std::pair{"bird", "gate"}}) {
        const std::string prefix = std::string(self) + ":Trigger";
        const std::string suffix = std::string(":") + other;
        // Two crossings, one in each direction, so each side must hear two enters and two exits.
        EXPECT_EQ(JournalCount(prefix + "Enter" + suffix), 2) << self;
        EXPECT_EQ(JournalCount(prefix + "Exit" + suffix), 2) << self;
        // One crossing of 1.5 units takes 0.3 s, about 15 steps, which leaves plenty of stays in
        // between.
        EXPECT_GT(JournalCount(prefix + "Stay" + suffix), 2) << self;
    }
    EXPECT_EQ(JournalCount("gate:CollisionEnter:bird"), 0);
}

TEST_F(PhysicsTest, ContactsBeginInOneStepAreDeliveredOlderColliderFirstInAddOrder) {
    Physics2D::SetGravity(Vector2::zero);
    Body2D* bird = BodyBox("bird", {0.0f, 0.0f}, {1.0f, 1.0f});
    bird->sceneObject()->AddComponent<ContactLog>("bird1");
    bird->sceneObject()->AddComponent<ContactLog>("bird2");
    // The pipe's right edge is at -0.45 and the bird's left edge at -0.5. The overlap of 0.05,
    // mirrored by pipeB, makes both contacts begin in the same step.
    StaticBox("pipeA", {-0.7f, 0.0f}, {0.5f, 2.0f})->AddComponent<ContactLog>("pipeA");
    StaticBox("pipeB", {0.7f, 0.0f}, {0.5f, 2.0f})->AddComponent<ContactLog>("pipeB");
    // A single step, so the journal holds the enters and nothing from later steps.
    Physics2D::Simulate(0.02f);
    // Contacts are delivered one after the other. Within each, the older collider's object, here
    // the bird, hears it first, with its components in the order they were added, and then the
    // other side.
    const std::vector<std::string> expected{"bird1:CollisionEnter:pipeA", "bird2:CollisionEnter:pipeA",
                                            "pipeA:CollisionEnter:bird",  "bird1:CollisionEnter:pipeB",
                                            "bird2:CollisionEnter:pipeB", "pipeB:CollisionEnter:bird"};
    EXPECT_EQ(Journal(), expected);
}

TEST_F(PhysicsTest, AnObjectKilledByItsFirstContactGetsNoSecond) {
    struct Case {
        const char* name;
        std::function<void(SceneObject*)> kill;
    };
    const Case cases[] = {{"deactivated", [](SceneObject* o) { o->SetActive(false); }},
                          {"destroyed", [](SceneObject* o) { engine::Destroy(o); }}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture clears the journal once per test, so each further case has to do it for
        // itself.
        Journal().clear();
        Physics2D::SetGravity(Vector2::zero);
        Body2D* bird = BodyBox("bird", {0.0f, 0.0f}, {1.0f, 1.0f});
        auto* first = bird->sceneObject()->AddComponent<ContactLog>("bird1");
        bird->sceneObject()->AddComponent<ContactLog>("bird2");
        SceneObject* go = bird->sceneObject();
        // The captured references stay valid because the step that calls this runs inside the same
        // loop pass.
        first->react = [&](const std::string&) { c.kill(go); };
        SceneObject* a = StaticBox("pipeA", {-0.7f, 0.0f}, {0.5f, 2.0f});
        SceneObject* b = StaticBox("pipeB", {0.7f, 0.0f}, {0.5f, 2.0f});
        a->AddComponent<ContactLog>("pipeA");
        b->AddComponent<ContactLog>("pipeB");
        Physics2D::Simulate(0.02f);
        // After the first callback bird2 gets nothing, and neither bird component hears of pipeB.
        // The pipes are still alive, so each gets its own enter, and the bird must stay readable
        // because its name is written there.
        const std::vector<std::string> expected{"bird1:CollisionEnter:pipeA", "pipeA:CollisionEnter:bird",
                                                "pipeB:CollisionEnter:bird"};
        EXPECT_EQ(Journal(), expected);
        // The killed bird is removed here as well, so in the second case engine::Destroy must have
        // left the object in place until now.
        for (SceneObject* o : {go, a, b}) engine::DestroyImmediate(o);
        Frames(1);
    }
}

TEST_F(PhysicsTest, DeactivatingAnObjectEndsItsContactsAndReactivatingStartsThemAgain) {
    SceneObject* zone = StaticBox("zone", {0.0f, 0.0f}, {4.0f, 4.0f});
    zone->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Body2D* body = BodyBox("body", {0.0f, 0.0f}, {1.0f, 1.0f});
    // Keeps the body inside the zone, so any exit must come from the deactivation and not from
    // movement.
    body->SetGravityScale(0.0f);
    body->sceneObject()->AddComponent<ContactLog>("body");
    Frames(3);
    ASSERT_EQ(JournalCount("body:TriggerEnter:zone"), 1);
    zone->SetActive(false);
    Frames(3);
    // Neither object moved; switching the zone off must by itself end the overlap with exactly one
    // exit.
    EXPECT_EQ(JournalCount("body:TriggerExit:zone"), 1);
    // The point is inside the zone, which reaches to 2, but outside the body, which reaches to
    // 0.5, so an empty answer shows that the zone has gone.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
    zone->SetActive(true);
    Frames(3);
    EXPECT_EQ(JournalCount("body:TriggerEnter:zone"), 2);
    // Coming back starts a new overlap and must not produce a second exit for the old one.
    EXPECT_EQ(JournalCount("body:TriggerExit:zone"), 1);
}

TEST_F(PhysicsTest, TurningACollisionIntoATriggerSwapsTheEventKind) {
    StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    // Ground top and box bottom are both at 0.5, so the two touch from the start.
    Body2D* body = BodyBox("player", {0.0f, 1.0f}, {1.0f, 1.0f});
    body->sceneObject()->AddComponent<ContactLog>("player");
    Frames(10);
    ASSERT_EQ(JournalCount("player:CollisionEnter:ground"), 1);
    // The shapes stay where they are, yet the pair must be closed as a collision and opened as a
    // trigger, so that enters and exits stay paired within each kind.
    body->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
    Frames(2);
    EXPECT_EQ(JournalCount("player:CollisionExit:ground"), 1);
    EXPECT_EQ(JournalCount("player:TriggerEnter:ground"), 1);
}

TEST_F(PhysicsTest, ACollisionDescribesTheOtherSide) {
    SceneObject* ground = StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Body2D* ball = SceneObject::Create("ball")->AddComponent<Body2D>();
    // The ball's lower edge falls 2 units, from 2.5 to 0.5, and arrives at about 6.3 units a
    // second, well above the 3 asked for below.
    ball->transform()->SetPosition(Vector3(0.0f, 3.0f, 0.0f));
    ball->sceneObject()->AddComponent<CircleCollider2D>(0.5f);
    auto* log = ball->sceneObject()->AddComponent<ContactLog>("ball");
    auto* groundLog = ground->AddComponent<ContactLog>("ground");
    log->react = [&](const std::string& phase) {
        // Speeds die down after the impact, so only the first callback can be held to these
        // values.
        if (phase != "CollisionEnter") return;
        const engine::Collision2D& c = log->lastCollision;
        EXPECT_EQ(c.sceneObject, ground);
        EXPECT_EQ(c.collider, ground->GetComponent<BoxCollider2D>());
        // The body named otherBody is the receiver's own, while body belongs to the object that
        // was hit. The ground has no body, so that one is null.
        EXPECT_EQ(c.otherBody, ball);
        EXPECT_EQ(c.body, nullptr);
        // Guards GetContact(0) against an empty list. A failed ASSERT leaves only this lambda, not
        // the test.
        ASSERT_GE(c.contactCount(), 1);
        // The normal points towards the receiver: up for the ball here, down for the ground in its
        // own handler.
        EXPECT_NEAR(c.GetContact(0).normal.y, 1.0f, 1e-4f);
        EXPECT_NEAR(c.GetContact(0).point.y, 0.5f, 0.05f);
        // Other side minus receiver: the ball falls with a negative y, so it sees the ground
        // approach with a positive one, and the ground sees the opposite sign.
        EXPECT_GT(c.relativeVelocity.y, 3.0f);
    };
    groundLog->react = [&](const std::string& phase) {
        if (phase != "CollisionEnter") return;
        const engine::Collision2D& c = groundLog->lastCollision;
        EXPECT_EQ(c.sceneObject, ball->sceneObject());
        EXPECT_NEAR(c.GetContact(0).normal.y, -1.0f, 1e-4f);
        EXPECT_LT(c.relativeVelocity.y, -3.0f);
    };
    Frames(60);
    // Also proves that the ball's handler ran; otherwise its checks would have been skipped
    // without notice.
    EXPECT_EQ(JournalCount("ball:CollisionEnter:ground"), 1);
}

TEST_F(PhysicsTest, IgnoredPairsStopCollidingAtTheNextStep) {
    struct Case {
        const char* name;
        std::function<void(SceneObject* box, SceneObject* ground)> ignore;
        std::function<void(SceneObject* box, SceneObject* ground)> restore;
    };
    const Case cases[] = {
        {"collider pair",
         [](SceneObject* box, SceneObject* ground) {
             Physics2D::IgnoreCollision(box->GetComponent<BoxCollider2D>(),
                                        ground->GetComponent<BoxCollider2D>());
         },
         [](SceneObject* box, SceneObject* ground) {
             Physics2D::IgnoreCollision(box->GetComponent<BoxCollider2D>(),
                                        ground->GetComponent<BoxCollider2D>(), false);
         }},
        {"layer pair",
         [](SceneObject* box, SceneObject* ground) {
             box->layer = 8;
             ground->layer = 9;
             Physics2D::IgnoreLayerCollision(8, 9);
         },
         [](SceneObject*, SceneObject*) { Physics2D::IgnoreLayerCollision(9, 8, false); }},
        {"layer change",
         [](SceneObject* box, SceneObject*) {
             // The rule alone changes nothing while the box is on layer 0. Moving the box to layer
             // 10 is what must separate the resting pair.
             Physics2D::IgnoreLayerCollision(10, 0);
             box->layer = 10;
         },
         [](SceneObject* box, SceneObject*) { box->layer = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal().clear();
        SceneObject* ground = StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
        Body2D* box = BodyBox("box", {0.0f, 1.0f}, {1.0f, 1.0f});
        box->sceneObject()->AddComponent<ContactLog>("box");
        Frames(30);
        // The pair has to be at rest before it is ignored, or the sinking checked below would
        // prove nothing.
        ASSERT_NEAR(box->transform()->position().y, 1.0f, 0.03f);
        c.ignore(box->sceneObject(), ground);
        Frames(6);
        EXPECT_EQ(JournalCount("box:CollisionExit:ground"), 1);
        // Five steps of free fall from rest drop the box by 0.0004 * 9.81 * 15 = 0.059, to about
        // 0.94, so it sinks while still overlapping the ground.
        EXPECT_LT(box->transform()->position().y, 0.99f);
        // Restored while the box sinks through: the pair meets again at once.
        c.restore(box->sceneObject(), ground);
        Frames(2);
        // The first enter came from the landing, the second from the restored pair.
        EXPECT_EQ(JournalCount("box:CollisionEnter:ground"), 2);
        EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 9));
        engine::DestroyImmediate(ground);
        engine::DestroyImmediate(box->sceneObject());
        // Restoring the box's layer leaves the rule for layers 10 and 0 set. It belongs to
        // Physics2D and not to the objects, so it must be lifted separately.
        Physics2D::IgnoreLayerCollision(10, 0, false);
    }
}

TEST_F(PhysicsTest, HandlersMayChangeBodiesTriggersAndGravity) {
    StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Body2D* player = BodyBox("player", {0.0f, 2.0f}, {1.0f, 1.0f});
    auto* log = player->sceneObject()->AddComponent<ContactLog>("player");
    log->react = [&](const std::string& phase) {
        if (phase != "CollisionEnter") return;
        // These changes happen during contact dispatch, so the engine must accept a new body type,
        // a new collider kind and new gravity before the callback returns.
        player->SetIsKinematic(true);
        player->GetComponent<BoxCollider2D>()->SetIsTrigger(true);
        Physics2D::SetGravity({0.0f, -30.0f});
    };
    Frames(60);
    // The pair still touches after the change to a trigger, but that must not be reported as
    // another collision.
    EXPECT_EQ(JournalCount("player:CollisionEnter:ground"), 1);
    EXPECT_TRUE(player->isKinematic());
    // The switch to kinematic cleared the speed, and the stronger gravity must not bring it back.
    EXPECT_EQ(player->velocity(), Vector2::zero);
    EXPECT_EQ(Physics2D::gravity(), Vector2(0.0f, -30.0f));
}

// Resting contacts cost no stay events while nobody listens; a listener that arrives later, on either
// side, hears them from its first step, and enter and exit still reach everyone.
TEST_F(PhysicsTest, StaysReachEveryListenerHoweverLateItArrives) {
    // Overrides the enter callback alone, so the box has a listener but none for stays.
    struct EnterOnly : engine::Component {
        int enters = 0;
        void OnContactBegin2D(const engine::Collision2D&) override { ++enters; }
    };
    SceneObject* ground = StaticBox("ground", {0.0f, 0.0f}, {10.0f, 1.0f});
    Body2D* box = BodyBox("box", {0.0f, 1.0f}, {1.0f, 1.0f});
    auto* quiet = box->sceneObject()->AddComponent<EnterOnly>();
    Frames(30);
    // The enter must arrive even though no one on either side asks for stays.
    EXPECT_EQ(quiet->enters, 1);
    EXPECT_TRUE(Journal().empty());

    // Added while the contact is already resting, so stays must start without a new enter.
    box->sceneObject()->AddComponent<ContactLog>("box");
    Frames(2);
    EXPECT_GE(JournalCount("box:CollisionStay:ground"), 1);

    // Starts both counts afresh, so the comparison below covers the same two frames for both
    // sides.
    Journal().clear();
    ground->AddComponent<ContactLog>("ground");
    Frames(2);
    EXPECT_GE(JournalCount("ground:CollisionStay:box"), 1);
    // Both sides listen now, so each step that reports a stay must report it to both.
    EXPECT_EQ(JournalCount("ground:CollisionStay:box"), JournalCount("box:CollisionStay:ground"));

    // The teleport lifts the box's lower edge to 4.5, four units above the ground. Two frames are
    // too short to fall back, so one exit per side is all that can follow.
    box->transform()->SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    Frames(2);
    EXPECT_EQ(JournalCount("box:CollisionExit:ground"), 1);
    EXPECT_EQ(JournalCount("ground:CollisionExit:box"), 1);
}

}  // namespace
}  // namespace test_physics2d
