// The hazards and props on the range: radiation bands and ticks, anomalies, the helicopter, far-off
// parts switched off by distance, and the small scripts of the HUD, the menu and the rig.
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Display.h"
#include "engine/core/Scenes.h"
#include "engine/core/World.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "kits/shooter/props/Anomaly.h"
#include "kits/shooter/props/DistanceDisable.h"
#include "kits/shooter/props/DontDestroyInstance.h"
#include "kits/shooter/props/FadeMessage.h"
#include "kits/shooter/props/HeliRotor.h"
#include "kits/shooter/props/HeliTrigger.h"
#include "kits/shooter/props/HideMessage.h"
#include "kits/shooter/props/NameFix.h"
#include "kits/shooter/props/RadioactiveZone.h"
#include "kits/shooter/props/ResolutionChanger.h"
#include "tests/kits/shooter/RangeTest.h"

using namespace engine;
using namespace MossgateFPS;

namespace {

// Exercises each prop alone: a test builds it from bare scene objects placed relative to the
// player that the RangeTest fixture provides, steps the simulation through app, and then reads
// public fields, the player's health or the log. Component fields are filled in right after
// AddComponent and before the next frame is stepped, so the props start with them in place.
// Because positions are offsets from the player, the numbers in the tests are distances in metres.
// Teleport and simulated keys stand in for the player walking and pressing.
class Props : public kit_test::RangeTest {
  public:
    // A zone `distance` m east of the player, ticking every second, with its two hums.
    RadioactiveZone* ZoneAt(float distance) {
        SceneObject* object = SceneObject::Create("Radiation");
        object->transform()->SetPosition(Player()->position() + Vector3(distance, 0, 0));
        auto* zone = object->AddComponent<RadioactiveZone>();
        zone->timeToDamage = 1;
        zone->heigerSource = SceneObject::Create("Low hum", object->transform());
        zone->heigerSourceHi = SceneObject::Create("High hum", object->transform());
        return zone;
    }
};

TEST_F(Props, RadiationBandsChooseTheHumAndOnlyTheHighBandCostsHealth) {
    struct Case {
        float distance;
        bool low;
        bool high;
        int lossPerTick;
    };
    // The rows fix the bands by samples, not by exact edges: the low hum is on at 10 and 15 m and
    // off at 20 m, and the change to the high hum lies somewhere between 3 and 10 m.
    for (const Case c : {Case{20, false, false, 0}, Case{15, true, false, 0}, Case{10, true, false, 0},
                         Case{3, false, true, 2}}) {
        SCOPED_TRACE(c.distance);
        RadioactiveZone* zone = ZoneAt(c.distance);
        // Half a second lets the zone settle on its hum. A tick may already fall in this time,
        // which is why the health and timer baselines are read after it.
        app.Seconds(0.5f);
        EXPECT_EQ(zone->heigerSource->activeSelf(), c.low);
        EXPECT_EQ(zone->heigerSourceHi->activeSelf(), c.high);
        const int before = stats->health;
        const float start = zone->timer;
        int ticks = 0;
        float last = start;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            app.Frames(1);
            // The timer keeps its value between ticks, so a change from one frame to the next
            // counts as one tick. A value that ran on every frame would give 240 here and fail the
            // upper bound.
            if (zone->timer != last) ++ticks;
            last = zone->timer;
        }
        // With ticks a second apart, four seconds of frames hold three or four of them, depending
        // on where the first one falls.
        EXPECT_GE(ticks, 3);
        EXPECT_LE(ticks, 4);
        // The timer ticks at every sampled distance, even at 20 m, but costs health only in the
        // high band: four ticks at 3 m take 8 points, four ticks at 10 m take none.
        EXPECT_EQ(before - stats->health, ticks * c.lossPerTick);
        engine::Destroy(zone->sceneObject());
        // This frame lets the destruction take effect before the next row creates its zone;
        // otherwise two zones could tick against the same health.
        app.Frames(1);
        stats->health = 100;
    }
}

TEST_F(Props, AnAnomalyHurtsOncePerEntryAndKicksTheCamera) {
    SceneObject* patch = SceneObject::Create("Anomaly");
    patch->transform()->SetPosition(Player()->position() + Vector3(6, 0, 0));
    patch->transform()->SetLocalScale({2, 3, 2});
    patch->AddComponent<BoxCollider>()->SetIsTrigger(true);
    patch->AddComponent<Anomaly>();
    app.Frames(2);
    // Damage is tied to entering, so the player needs a place outside the patch to go back to
    // before a second entry can count.
    const Vector3 outside = Player()->position();
    auto* camera = Camera::main()->GetComponent<Animator>();
    for (int entry = 1; entry <= 2; ++entry) {
        Teleport(patch->transform()->position());
        app.Frames(2);
        EXPECT_TRUE(camera->GetCurrentAnimatorStateInfo(0).IsName("CameraKick"));
        app.Seconds(1);
        // The full second spent inside must add nothing: the loss is one kDamage after the first
        // entry and two after the second.
        EXPECT_EQ(stats->health, 100 - Anomaly::kDamage * entry);
        Teleport(outside);
        app.Seconds(0.5f);
    }
}

TEST_F(Props, DistanceDisableSwitchesTheCampByThePlayersDistance) {
    SceneObject* camp = SceneObject::Create("Camp");
    SceneObject* watch = SceneObject::Create("Camp watch");
    // The distance is measured from this separate watch object, which stays active while the camp
    // is switched off and can therefore switch it on again.
    watch->transform()->SetPosition(Player()->position() + Vector3(0, 0, 60));
    auto* disable = watch->AddComponent<DistanceDisable>();
    disable->objToDisable = camp;
    app.Frames(2);
    EXPECT_FALSE(camp->activeSelf());
    // Of the 60 m, 40 remain, and the camp comes on. Together with the 55 m step below, which
    // turns it off again, this places the default limit between 40 and 55 m.
    Teleport(watch->transform()->position() - Vector3(0, 0, 40) + Vector3(0, 0.5f, 0));
    app.Frames(2);
    EXPECT_TRUE(camp->activeSelf());
    Teleport(watch->transform()->position() - Vector3(0, 0, 55) + Vector3(0, 0.5f, 0));
    app.Frames(2);
    EXPECT_FALSE(camp->activeSelf());
}

TEST_F(Props, TheRotorTurnsAndThePlayerOnTheSpotStartsTheHelicopter) {
    SceneObject* heli = SceneObject::Create("Helicopter");
    auto* animator = heli->AddComponent<Animator>(AnimatorController::Create("Helicopter"));
    // Switched off before any frame runs, so an enabled animator at the end can only be the
    // trigger's doing.
    animator->SetEnabled(false);
    SceneObject* rotor = SceneObject::Create("Rotor", heli->transform());
    rotor->AddComponent<HeliRotor>()->speed = 90;
    SceneObject* spot = SceneObject::Create("Heli spot");
    spot->transform()->SetPosition(Player()->position() + Vector3(0, 0, 8));
    spot->transform()->SetLocalScale({3, 3, 3});
    spot->AddComponent<BoxCollider>()->SetIsTrigger(true);
    spot->AddComponent<HeliTrigger>()->heliAnimator = animator;
    app.Seconds(1);
    // At 90 degrees a second one second gives a quarter turn; the tolerance of 3 degrees is two
    // frames' worth at 60 frames a second.
    EXPECT_NEAR(rotor->transform()->localEulerAngles().y, 90, 3);
    EXPECT_FALSE(animator->enabled());
    Teleport(spot->transform()->position());
    app.Frames(2);
    EXPECT_TRUE(animator->enabled());
}

TEST_F(Props, F1FlipsTheHelpAndAFadingLineEmptiesItself) {
    SceneObject* help = SceneObject::Create("Help");
    auto* helpText = help->AddComponent<Text>();
    help->AddComponent<HideMessage>();
    app.Frames(2);
    EXPECT_EQ(helpText->color.a, 1);
    // Press and release each get a frame of their own, so the component sees one key press and
    // flips once. The help is hidden through its alpha, and its object stays active.
    app.Key(KeyCode::F1, true);
    app.Frames(1);
    app.Key(KeyCode::F1, false);
    app.Frames(1);
    EXPECT_EQ(helpText->color.a, 0);

    SceneObject* news = SceneObject::Create("News");
    auto* newsText = news->AddComponent<Text>();
    news->AddComponent<FadeMessage>()->fadeSpeed = 2;
    app.Frames(1);
    // The component publishes its Text through a static pointer by its first frame, and messages
    // are written through that pointer. The check makes sure that it is this test's Text.
    ASSERT_EQ(FadeMessage::_text, newsText);
    FadeMessage::_text->text = "Picked up a Medkit";
    app.Seconds(0.25f);
    // At a speed of 2 the alpha falls from 1 to 0.5 in a quarter of a second and reaches 0 after
    // half a second. By 0.55 s the text is emptied and the alpha is back at 1, ready for the next
    // message.
    EXPECT_NEAR(newsText->color.a, 0.5f, 0.05f);
    EXPECT_EQ(newsText->text, "Picked up a Medkit");
    app.Seconds(0.3f);
    EXPECT_EQ(newsText->text, "");
    EXPECT_EQ(newsText->color.a, 1);
}

TEST_F(Props, TheResolutionMenuListsTheSizesAndIgnoresWhatIsNoSize) {
    SceneObject* menu = SceneObject::Create("Resolutions");
    auto* dropdown = menu->AddComponent<Dropdown>();
    auto* changer = menu->AddComponent<ResolutionChanger>();
    changer->fullscreen = false;
    app.Frames(1);
    ASSERT_EQ(dropdown->options.size(), Display::resolutions().size());
    EXPECT_EQ(dropdown->options[static_cast<std::size_t>(dropdown->value())].text, "1280x720");

    // One step outside either end: with four options the valid indices are 0 to 3.
    changer->ChangeResolution(-1);
    changer->ChangeResolution(static_cast<int>(dropdown->options.size()));
    // The size is parsed from the option's label, so rewriting the label is enough to feed in bad
    // input: first no numbers at all, then a width without a height.
    dropdown->options[0].text = "wide";
    changer->ChangeResolution(0);
    dropdown->options[0].text = "640x";
    changer->ChangeResolution(0);
    EXPECT_EQ(Display::requests(), 0);
    for (const char* line : {"Resolution option -1 is not in the list of 4; the window size is kept",
                             "Resolution option 4 is not in the list of 4; the window size is kept",
                             "Resolution \"wide\" is not a width x height; the window size is kept",
                             "Resolution \"640x\" is not a width x height; the window size is kept"})
        EXPECT_TRUE(app.log().Contains(line)) << line;

    // The selection changes without a callback, so the resize below comes from the call without an
    // argument, which reads the dropdown's current value itself.
    dropdown->SetValueWithoutNotify(2);
    changer->ChangeResolution();
    EXPECT_TRUE(app.log().Contains("1600 : 900"));
    EXPECT_EQ(Display::currentResolution(), (Resolution{1600, 900}));
    EXPECT_FALSE(Display::fullScreen());
}

TEST_F(Props, TheKeptRigIsNamedAndOutlivesASceneLoad) {
    SceneObject* rig = SceneObject::Create("Rig (copy)");
    rig->AddComponent<NameFix>();
    rig->AddComponent<DontDestroyInstance>();
    // No frame has run yet, so the renaming happens as soon as the component is added.
    EXPECT_EQ(rig->name, "GamePrefab");
    Ref<SceneObject> kept(rig);
    Scenes::LoadScene("KitRange");
    app.Frames(2);
    ASSERT_NE(app.Find("GamePrefab"), nullptr);
    // The name lookup above could be met by another object called GamePrefab. The Ref follows this
    // very rig and turns false once it is destroyed, which a raw pointer could not show.
    EXPECT_TRUE(kept);
}

}  // namespace
