// The yard as a player meets it: the camp far off, the radiation's hums and cost, both anomalies and
// the helicopter that lifts off when the player walks onto its pad.
#include "engine/anim/Animator.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "kits/shooter/props/Anomaly.h"
#include "kits/shooter/props/RadioactiveZone.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using namespace MossgateFPS;

namespace {

// The range's settings with only the scene replaced.
testing_support::TestApp::Settings Yard() {
    testing_support::TestApp::Settings settings = kit_test::Range();
    settings.options.scene = "KitYard";
    return settings;
}

// The named object, switched off or not.
SceneObject* Named(std::string_view name) {
    // Goes through the world's own list, which also holds inactive objects, and skips those
    // already marked for destruction. The camp starts switched off, so the test needs this.
    for (const auto& object : World::Objects())
        if (object->name == name && !object->IsDestroyRequested()) return object.get();
    return nullptr;
}

class KitYard : public ::testing::Test {
  public:
    KitYard() : app(Yard()) {
        // The scene gets 30 frames to start before its player components are looked up.
        app.Frames(30);
        controller = FindFirst<FPSController>();
        stats = FindFirst<PlayerStats>();
    }

    // Clears the movement left from before, so that an earlier fall or walk does not carry the
    // player off the spot, then gives triggers and distance checks three frames to react.
    void Teleport(Vector3 at) {
        controller->transform()->SetPosition(at);
        controller->moveDirection = Vector3::zero;
        app.Frames(3);
    }

    testing_support::TestApp app;
    FPSController* controller = nullptr;
    PlayerStats* stats = nullptr;
};

TEST_F(KitYard, TheCampWakesOnlyNearAndTheGroundTakesBuildings) {
    EXPECT_EQ(Scenes::GetActiveScene().buildIndex, 26);
    EXPECT_EQ(app.Find("Terrain")->tag, "Terrain");
    SceneObject* camp = Named("Camp");
    ASSERT_NE(camp, nullptr);
    EXPECT_FALSE(camp->activeSelf());
    // The distance is taken from the watch object, which is active while the camp itself is not;
    // 40 m is near enough to wake it.
    Teleport(app.Find("CampWatch")->transform()->position() + Vector3(0, 1.1f, -40));
    EXPECT_TRUE(camp->activeSelf());
}

TEST_F(KitYard, RadiationHumsFromAfarAndCostsTwoASecondAtItsHeart) {
    auto* zone = FindFirst<RadioactiveZone>();
    ASSERT_NE(zone, nullptr);
    EXPECT_EQ(zone->timeToDamage, 1);
    const Vector3 heart = zone->transform()->position();
    EXPECT_FALSE(zone->heigerSource->activeSelf());
    EXPECT_FALSE(zone->heigerSourceHi->activeSelf());
    // At 12 m the player hears the weaker hum but loses no health, even after three seconds.
    Teleport(heart + Vector3(0, 1.1f, -12));
    app.Seconds(3);
    EXPECT_TRUE(zone->heigerSource->activeSelf());
    EXPECT_EQ(stats->health, 100);
    Teleport(heart + Vector3(-3, 1.1f, 0));
    // Read after the teleport has run its frames, so damage on arrival is not counted. Two points
    // a second for 5 s is 10, and the bounds allow one tick more or less.
    const int before = stats->health;
    app.Seconds(5);
    EXPECT_TRUE(zone->heigerSourceHi->activeSelf());
    EXPECT_FALSE(zone->heigerSource->activeSelf());
    EXPECT_GE(before - stats->health, 8);
    EXPECT_LE(before - stats->health, 12);
}

TEST_F(KitYard, EachAnomalyHurtsOnEntry) {
    const auto anomalies = FindAll<Anomaly>();
    ASSERT_EQ(anomalies.size(), 2u);
    int expected = 100;
    for (Anomaly* anomaly : anomalies) {
        Teleport(anomaly->transform()->position() + Vector3(0, -0.1f, 0));
        app.Seconds(0.5f);
        // Health is not restored between anomalies, so the expected value keeps falling by one
        // blow each. Half a second inside must not cost a second blow.
        expected -= Anomaly::kDamage;
        EXPECT_EQ(stats->health, expected);
        // Steps 6 m out, so that the player is no longer standing in this anomaly.
        Teleport(anomaly->transform()->position() + Vector3(0, -0.1f, 6));
    }
}

TEST_F(KitYard, WalkingOntoThePadSendsTheHelicopterUp) {
    SceneObject* heli = app.Find("Helicopter");
    const float ground = heli->transform()->position().y;
    auto* animator = heli->GetComponent<Animator>();
    EXPECT_FALSE(animator->enabled());
    const Vector3 pad = app.Find("Helipad")->transform()->position();
    // Starts 9 m south of the pad, so the player enters it by walking, not by appearing on it.
    Teleport(pad + Vector3(0, 1.1f, -9));
    // Walk north onto the pad.
    app.Key(KeyCode::W, true);
    // The animator is off until the pad is entered, so its being enabled is the sign of lift-off;
    // the climb is measured afterwards.
    EXPECT_TRUE(app.Until([&] { return animator->enabled(); }, 5));
    app.Key(KeyCode::W, false);
    app.Seconds(8);
    EXPECT_GT(heli->transform()->position().y, ground + 20);
}

}  // namespace
