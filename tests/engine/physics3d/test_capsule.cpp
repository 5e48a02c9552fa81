/*
 * Drives a CharacterCapsule the way a player script would and checks where it ends up and what it
 * reports. Walk is the core loop: it keeps a vertical speed, adds gravity and calls Move once per
 * 1/60 s, without running engine frames. The fixture settles the capsule on the ground first, so a
 * test starts grounded. Tests that need trigger callbacks or a moving car run engine frames as
 * well, since those depend on physics steps.
 */
#include <cmath>

#include "tests/engine/physics3d/Physics3DTest.h"

namespace test_physics3d {
namespace {

using engine::CharacterCapsule;
using engine::MoveFlags;
using engine::Quaternion;
using engine::Vector3;

constexpr float kDt = 1.0f / 60.0f;
constexpr float kGravity = 9.81f;

// Counts the hits the capsule reports, by collider object name.
class HitLog : public engine::Component {
  public:
    std::vector<std::string> names;
    // A name is added on every report, so one obstacle can appear many times. Tests clear the list
    // before the walk they want to judge.
    void OnControllerHit(const engine::ControllerHit& hit) override {
        names.push_back(hit.sceneObject->name);
    }
};

class CapsuleTest : public Physics3DTest {
  protected:
    CapsuleTest() {
        StaticBox("ground", Vector3(0.0f, -0.5f, 0.0f), Vector3(60.0f, 1.0f, 60.0f));
        player = engine::SceneObject::Create("player");
        player->tag = "Player";
        player->transform()->SetPosition(Vector3(0.0f, 0.92f, 0.0f));
        capsule = player->AddComponent<CharacterCapsule>(0.35f, 1.8f);
        hits = player->AddComponent<HitLog>();
        Settle();
    }

    // Moves like a walking player: `velocity` sideways plus gravity held at a small push while grounded.
    void Walk(const Vector3& velocity, float seconds, float jump = 0.0f) {
        float vy = jump;
        // Rounding matters: 0.5 s divided by 1/60 may come out just below 30, and a plain cast
        // would then lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / kDt));
        for (int i = 0; i < frames; ++i) {
            // The reset is skipped while rising, or the first frame of a jump, still grounded,
            // would lose its speed. With gravity added the push is about -2.16 m/s, or 0.036 m a
            // frame, which keeps the capsule pressed to the floor.
            if (capsule->isGrounded() && vy <= 0.0f) vy = -2.0f;
            vy -= kGravity * kDt;
            // Move takes a displacement, not a velocity, so both parts are multiplied by the step
            // time.
            capsule->Move(velocity * kDt + Vector3(0.0f, vy * kDt, 0.0f));
            if (jump > 0.0f) apex = std::max(apex, Feet());
        }
    }
    void Settle() { Walk(Vector3::zero, 0.5f); }
    // The transform sits at the capsule's centre. The current height is used, so the result stays
    // right after SetHeight.
    float Feet() const { return player->transform()->position().y - capsule->height() * 0.5f; }

    engine::SceneObject* Ramp(float degrees) {
        // A long slab turned about x, rising towards +z from about z = 2.
        engine::SceneObject* ramp = StaticBox("ramp", Vector3::zero, Vector3(4.0f, 0.2f, 12.0f));
        // The slab's centre is placed half its length up the slope and half its thickness under
        // the surface, so the lower edge of the top face lies at y = 0. At 30 degrees the centre
        // is at y = 3 - 0.087 = 2.913 and z = 2 + 5.196 = 7.196.
        const float a = degrees * engine::math::Deg2Rad;
        ramp->transform()->SetRotation(Quaternion::Euler(-degrees, 0.0f, 0.0f));
        ramp->transform()->SetPosition(
            Vector3(0.0f, 6.0f * std::sin(a) - 0.1f * std::cos(a), 2.0f + 6.0f * std::cos(a)));
        return ramp;
    }

    engine::SceneObject* player = nullptr;
    CharacterCapsule* capsule = nullptr;
    HitLog* hits = nullptr;
    // Starts far below the world so that the first height recorded replaces it. Walk updates it
    // just for calls with a jump.
    float apex = -1e9f;
};

TEST_F(CapsuleTest, WalksOnFlatGround) {
    ASSERT_TRUE(capsule->isGrounded());
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
    const float z0 = player->transform()->position().z;
    Walk(Vector3(0.0f, 0.0f, 3.0f), 1.0f);
    EXPECT_NEAR(player->transform()->position().z - z0, 3.0f, 0.05f);
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
    EXPECT_TRUE(capsule->isGrounded());
    EXPECT_TRUE(HasFlag(capsule->collisionFlags(), MoveFlags::Below));
    // Each move asks for a downward push, yet the reported speed is near zero: velocity tells what
    // the capsule did, not what was asked.
    EXPECT_NEAR(capsule->velocity().y, 0.0f, 0.01f);
}

TEST_F(CapsuleTest, ClimbsAStepButNotALedge) {
    struct Case {
        float height;
        bool climbed;
    };
    // The step limit is left at its default, which must lie between 0.3 and 0.5. The block covers
    // z from 2 to 4, so a 3 m walk ends on top of it, or stops one radius before its face at 2 -
    // 0.35 = 1.65.
    for (const Case& c : {Case{0.3f, true}, Case{0.5f, false}}) {
        engine::SceneObject* block =
            StaticBox("block", Vector3(0.0f, c.height * 0.5f, 3.0f), Vector3(4.0f, c.height, 2.0f));
        // Puts the capsule back at the start, since the case before may have left it on top of a
        // block.
        player->transform()->SetPosition(Vector3(0.0f, 0.92f, 0.0f));
        Settle();
        hits->names.clear();
        Walk(Vector3(0.0f, 0.0f, 3.0f), 1.0f);
        if (c.climbed) {
            EXPECT_NEAR(Feet(), c.height, 0.02f) << c.height;
            EXPECT_GT(player->transform()->position().z, 2.5f) << c.height;
        } else {
            EXPECT_NEAR(Feet(), 0.0f, 0.02f) << c.height;
            EXPECT_LT(player->transform()->position().z, 2.0f - 0.35f + 0.02f) << c.height;
            EXPECT_TRUE(HasFlag(capsule->collisionFlags(), MoveFlags::Sides)) << c.height;
            EXPECT_FALSE(hits->names.empty());
        }
        EXPECT_TRUE(capsule->isGrounded()) << c.height;
        // Removed at once, so the next block does not stand inside this one.
        engine::World::DestroyImmediate(block);
    }
}

TEST_F(CapsuleTest, HoldsAWalkableSlopeAndRefusesASteepOne) {
    struct Case {
        float degrees;
        bool climbs;
    };
    // The slope limit is also the default and must lie between these two angles. Two seconds at 3
    // m/s is 6 m, enough to get well up a ramp that starts near z = 2.
    for (const Case& c : {Case{30.0f, true}, Case{50.0f, false}}) {
        engine::SceneObject* ramp = Ramp(c.degrees);
        player->transform()->SetPosition(Vector3(0.0f, 0.92f, 0.0f));
        Settle();
        Walk(Vector3(0.0f, 0.0f, 3.0f), 2.0f);
        if (c.climbs) {
            EXPECT_GT(Feet(), 1.0f) << c.degrees;
            EXPECT_TRUE(capsule->isGrounded()) << c.degrees;
            // Standing still on it, it does not slide down.
            const Vector3 held = player->transform()->position();
            // Walk with zero velocity still pushes down each frame, which is what could make the
            // capsule creep along the slope.
            Walk(Vector3::zero, 2.0f);
            EXPECT_LT(Vector3::Distance(player->transform()->position(), held), 0.02f) << c.degrees;
            EXPECT_TRUE(capsule->isGrounded()) << c.degrees;
        } else {
            EXPECT_LT(Feet(), 0.3f) << c.degrees;
            EXPECT_LT(player->transform()->position().z, 2.2f) << c.degrees;
        }
        engine::World::DestroyImmediate(ramp);
    }
}

TEST_F(CapsuleTest, JumpsToTheApexAndLands) {
    // The flight lasts about 2 * 4.5 / 9.81 = 0.92 s, so 1.5 s leaves time to land and settle.
    Walk(Vector3::zero, 1.5f, 4.5f);
    // v^2 / 2g = 1.03 m, a little less stepped at 60 frames a second.
    EXPECT_NEAR(apex, 4.5f * 4.5f / (2.0f * kGravity), 0.05f);
    EXPECT_TRUE(capsule->isGrounded());
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
}

TEST_F(CapsuleTest, CrouchesUnderACeilingAndCannotStandThere) {
    // A roof from z = 2 to 6 whose underside is 1.3 m up.
    StaticBox("roof", Vector3(0.0f, 1.8f, 4.0f), Vector3(4.0f, 1.0f, 4.0f));
    Walk(Vector3(0.0f, 0.0f, 3.0f), 1.0f);
    EXPECT_LT(player->transform()->position().z, 2.0f);
    EXPECT_TRUE(HasFlag(capsule->collisionFlags(), MoveFlags::Sides));

    // SetHeight returns the height it reached. The feet must stay on the ground, so the centre
    // moves down with the lower height.
    EXPECT_FLOAT_EQ(capsule->SetHeight(1.0f), 1.0f);
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
    Walk(Vector3(0.0f, 0.0f, 3.0f), 1.0f);
    EXPECT_GT(player->transform()->position().z, 3.0f);
    // Standing up under the roof is cut short: 1.8 is asked for, but the capsule may grow only as
    // far as the gap of 1.3 allows.
    const float stood = capsule->SetHeight(1.8f);
    EXPECT_GT(stood, 1.0f);
    EXPECT_LT(stood, 1.3f);
    EXPECT_LT(Feet() + capsule->height(), 1.3f + 0.01f);
    Walk(Vector3::zero, 0.2f);
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
    // Out in the open it stands up fully.
    Walk(Vector3(0.0f, 0.0f, 3.0f), 1.5f);
    // The roof ends at z = 6, so with a radius of 0.35 the capsule is clear of it beyond 6.35.
    EXPECT_GT(player->transform()->position().z, 6.5f);
    EXPECT_FLOAT_EQ(capsule->SetHeight(1.8f), 1.8f);
    EXPECT_NEAR(Feet(), 0.0f, 0.02f);
}

TEST_F(CapsuleTest, SlidesAlongAWallAndReportsIt) {
    StaticBox("wall", Vector3(1.5f, 1.0f, 0.0f), Vector3(1.0f, 2.0f, 40.0f));
    hits->names.clear();
    const float s = 3.0f / std::sqrt(2.0f);
    Walk(Vector3(s, 0.0f, s), 1.0f);
    // The wall's face is at x = 1 and the walk asks for 2.12 m in x, so x stops at 0.65. The z
    // part must still cover its full 2.12 m.
    EXPECT_NEAR(player->transform()->position().x, 1.0f - 0.35f, 0.03f);
    EXPECT_NEAR(player->transform()->position().z, s, 0.2f);
    EXPECT_TRUE(HasFlag(capsule->collisionFlags(), MoveFlags::Sides));
    ASSERT_FALSE(hits->names.empty());
    EXPECT_NE(std::find(hits->names.begin(), hits->names.end(), "wall"), hits->names.end());
}

TEST_F(CapsuleTest, RaysAndTriggersSeeItsTag) {
    engine::SceneObject* volume = StaticBox("volume", Vector3(0.0f, 1.0f, 3.0f), Vector3(2.0f, 2.0f, 1.0f));
    volume->GetComponent<engine::BoxCollider>()->SetIsTrigger(true);
    volume->AddComponent<ContactLog>("volume");
    // A collider of its own (the camera's) never blocks it.
    engine::SceneObject* head = engine::SceneObject::Create("head", player->transform());
    head->transform()->SetLocalPosition(Vector3(0.0f, 0.6f, 0.3f));
    head->AddComponent<engine::SphereCollider>(0.3f);
    // The ray passes at y = 0.5, well under the head sphere, whose lowest point is about 1.2, so
    // the capsule itself must be hit.
    const engine::RayHit hit = engine::Physics3D::Raycast(Vector3(-5.0f, 0.5f, 0.0f), Vector3::right);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, capsule);
    EXPECT_TRUE(hit.collider->CompareTag("Player"));
    for (int i = 0; i < 120; ++i) {
        capsule->Move(Vector3(0.0f, -0.05f, 3.0f * kDt));
        // One frame per move lets physics steps run in between, so the begin and end callbacks are
        // sent as the capsule passes through. The 120 moves cover 6 m.
        engine.Frames(1);
    }
    EXPECT_GT(player->transform()->position().z, 5.5f);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "volume:OverlapBegin:player"), Journal().end());
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "volume:OverlapEnd:player"), Journal().end());
}

// Drives a kinematic car every physics step: 10 m/s ahead, turning 30 degrees a second.
class Driver : public engine::Component {
  public:
    void OnPhysicsStep() override {
        engine::Transform* t = transform();
        const float dt = engine::Time::fixedDeltaTime();
        // Turns before moving, so the move follows the new heading. A step of 0.02 s gives 0.6
        // degrees and 0.2 m.
        t->SetRotation(Quaternion::AngleAxis(30.0f * dt, Vector3::up) * t->rotation());
        t->SetPosition(t->position() + t->forward() * (10.0f * dt));
    }
};

// Stands still, falling onto whatever is below each frame.
class Rider : public engine::Component {
  public:
    void OnFrame() override {
        auto* capsule = GetComponent<CharacterCapsule>();
        // Asks for downward motion alone, so sideways movement of the capsule can come only from
        // the car under it.
        capsule->Move(Vector3(0.0f, -2.0f * engine::Time::deltaTime(), 0.0f));
    }
};

TEST_F(CapsuleTest, RidesATurningCarWithoutDrift) {
    engine::Body3D* car =
        BodyBox("car", Vector3(10.0f, 0.5f, 0.0f), Vector3(3.0f, 1.0f, 6.0f), engine::BodyType::Kinematic);
    car->sceneObject()->AddComponent<Driver>();
    player->transform()->SetPosition(Vector3(10.5f, 1.0f + 0.91f, 1.0f));
    player->AddComponent<Rider>();
    // The capsule starts 0.01 above the car's roof at y = 1; these frames let it land and take the
    // car as its ground body.
    engine.Frames(10);
    ASSERT_EQ(capsule->groundBody(), car);
    engine::Transform* t = car->transform();
    // Position and facing are stored in the car's own space, where a rider that is carried along
    // without slipping stays constant.
    const Vector3 local = t->InverseTransformPoint(player->transform()->position());
    const Vector3 facing = t->InverseTransformDirection(player->transform()->forward());
    engine.Seconds(3.0f);
    // Three seconds turn the car by 90 degrees on a circle of radius 19.1 m, a straight distance
    // of about 27 m. The bound shows that the car really moved.
    EXPECT_GT(Vector3::Distance(t->position(), Vector3(10.0f, 0.5f, 0.0f)), 20.0f);
    EXPECT_LT(Vector3::Distance(t->InverseTransformPoint(player->transform()->position()), local), 0.01f);
    EXPECT_LT(Vector3::Distance(t->InverseTransformDirection(player->transform()->forward()), facing), 0.01f);
    EXPECT_TRUE(capsule->isGrounded());
}

TEST_F(Physics3DTest, DynamicBodiesRideAKinematicPlatform) {
    engine::Body3D* platform = BodyBox("platform", Vector3(0.0f, 0.0f, 0.0f), Vector3(6.0f, 0.5f, 6.0f),
                                       engine::BodyType::Kinematic);
    engine::Body3D* crate = BodyBox("crate", Vector3(0.0f, 0.75f, 0.0f), Vector3(0.5f, 0.5f, 0.5f));
    Frames(30);
    // The platform slides 2 m/s along x; friction takes the crate along, and once it has caught up it
    // keeps its place on the platform.
    const auto drive = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // 0.04 m in each step of 0.02 s is 2 m/s, the speed the crate must pick up. The helper
            // returns the crate's offset from the platform, so two calls can be compared.
            platform->MovePosition(platform->position() + Vector3(2.0f * 0.02f, 0.0f, 0.0f));
            engine::Physics3D::Simulate(0.02f);
        }
        return crate->transform()->position().x - platform->transform()->position().x;
    };
    const float caughtUp = drive(60);
    EXPECT_NEAR(platform->transform()->position().x, 2.4f, 1e-3f);
    EXPECT_NEAR(crate->velocity().x, 2.0f, 0.05f);
    // Another 60 steps must leave the offset as it was; a crate still slipping would change it.
    EXPECT_NEAR(drive(60), caughtUp, 0.01f);
}

}  // namespace
}  // namespace test_physics3d
