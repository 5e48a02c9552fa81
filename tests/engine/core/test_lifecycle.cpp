/*
 * Checks when component hooks run and when objects come and go, by comparing the shared journal
 * with an expected list after each action. Some hooks run inside the call that causes them, such
 * as creation and enabling, while start, update and destruction wait for the engine to step
 * frames. Tests therefore clear the journal between the two phases and advance a known number of
 * 1/60 s frames. The later tests cover templates, searches and a full reset of the world.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/core/Template.h"
#include "engine/core/Time.h"
#include "engine/core/Statics.h"
#include "engine/core/World.h"
#include "tests/engine/core/Recorder.h"
#include "tests/support/TestApp.h"

using namespace engine;
using test_core::Journal;
using test_core::Recorder;
using Lines = std::vector<std::string>;

class Lifecycle : public ::testing::Test {
protected:
    // The journal is shared by the whole program, so lines from an earlier test would otherwise
    // appear in this one.
    void SetUp() override { Journal().clear(); }
    testing_support::BareEngine engine_;
};

// By the second frame enough time has built up for one physics step, and it runs before OnFrame.
// OnStart is missing from that second list because it runs only once.
TEST_F(Lifecycle, AddComponentOnActiveObjectWakesInsideTheCallAndStartsBeforeFirstUpdate) {
    SceneObject* go = SceneObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    EXPECT_EQ(Journal(), (Lines{"r.OnCreate", "r.OnEnabled"}));
    EXPECT_FALSE(r->started());
    Journal().clear();
    // The first headless frame (1/60 s) holds no fixed step yet.
    engine_.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"r.OnStart", "r.OnFrame", "r.OnLateFrame"}));
    Journal().clear();
    engine_.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"r.OnPhysicsStep", "r.OnFrame", "r.OnLateFrame"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameNotInsideTheStepThatMadeIt) {
    struct Spawner : Component {
        bool spawned = false;
        void OnFrame() override {
            if (spawned) return;
            // The flag lets only one child be made, so the second frame's list holds the child's
            // hooks alone. In the frame that made it the child gets no OnStart, OnFrame or
            // OnLateFrame. In the next, OnStart comes even before the physics step.
            spawned = true;
            SceneObject::Create("child")->AddComponent<Recorder>("c");
            Journal().push_back("spawned");
        }
    };
    SceneObject::Create("s")->AddComponent<Spawner>();
    engine_.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"c.OnCreate", "c.OnEnabled", "spawned"}));
    Journal().clear();
    engine_.Frames(1);
    EXPECT_EQ(Journal(), (Lines{"c.OnStart", "c.OnPhysicsStep", "c.OnFrame", "c.OnLateFrame"}));
}

// Adding a component to an inactive object runs no hooks, not even OnCreate, and three frames do
// not change that. SetActive(true) then runs both wake hooks inside the call, and OnStart waits
// for the next frame.
TEST_F(Lifecycle, InactiveObjectWakesWhenFirstActivated) {
    SceneObject* go = SceneObject::Create("a");
    go->SetActive(false);
    go->AddComponent<Recorder>();
    engine_.Frames(3);
    EXPECT_TRUE(Journal().empty());
    go->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"r.OnCreate", "r.OnEnabled"}));
    Journal().clear();
    engine_.Frames(1);
    EXPECT_EQ(Journal().front(), "r.OnStart");
}

TEST_F(Lifecycle, ParentDeactivationDisablesChildrenAndReactivationEnablesThemWithoutSecondOnCreate) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent->transform());
    // The object is active, so OnCreate and OnEnabled have already been written under the default
    // label "r" when the new label is set. The clear that follows removes them.
    child->AddComponent<Recorder>()->label = "c";
    Journal().clear();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag stays true while its parent is off, which is what lets the parent's
    // reactivation bring it back.
    EXPECT_TRUE(child->activeSelf());
    parent->SetActive(true);
    EXPECT_EQ(Journal(), (Lines{"c.OnDisabled", "c.OnEnabled"}));
}

TEST_F(Lifecycle, EnableHooksRunOnlyOnRealChanges) {
    auto* r = SceneObject::Create("a")->AddComponent<Recorder>();
    Journal().clear();
    // Of these four calls only the second and the fourth change the flag, so only two hooks are
    // expected.
    r->SetEnabled(true);
    r->SetEnabled(false);
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_EQ(Journal(), (Lines{"r.OnDisabled", "r.OnEnabled"}));
    // A disabled component on an inactive object gets no hooks at all when its flag changes.
    r->sceneObject()->SetActive(false);
    Journal().clear();
    r->SetEnabled(false);
    r->SetEnabled(true);
    EXPECT_TRUE(Journal().empty());
}

// Destroying the parent takes its child along, but until the frame ends both stay usable and no
// hook has run. Afterwards the Ref handles test false and return null, whereas a raw pointer such
// as parent would dangle.
TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrameAndHandlesReadNoneAfter) {
    SceneObject* parent = SceneObject::Create("p");
    SceneObject* child = SceneObject::Create("c", parent->transform());
    parent->AddComponent<Recorder>()->label = "p";
    child->AddComponent<Recorder>()->label = "c";
    Ref<SceneObject> parentRef = parent;
    Ref<Recorder> childRecorder = child->GetComponent<Recorder>();
    Journal().clear();
    Destroy(parent);
    EXPECT_TRUE(parentRef);
    EXPECT_TRUE(Journal().empty());
    engine_.Frames(1);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(parentRef.get(), nullptr);
    // Disable hooks come before destroy hooks, parent before child.
    const Lines& j = Journal();
    // Gives a line's position in the journal, so a smaller number means an earlier hook. The
    // checks chain into one order: all disable hooks first, then the destroy hooks.
    auto at = [&](const std::string& s) { return std::find(j.begin(), j.end(), s) - j.begin(); };
    EXPECT_LT(at("p.OnDisabled"), at("c.OnDisabled"));
    EXPECT_LT(at("c.OnDisabled"), at("p.OnDestroyed"));
    EXPECT_LT(at("p.OnDestroyed"), at("c.OnDestroyed"));
    EXPECT_EQ(SceneObject::Find("c"), nullptr);
}

TEST_F(Lifecycle, DelayedDestroyWaitsScaledTime) {
    Ref<SceneObject> go = SceneObject::Create("a");
    Destroy(go, 0.5f);
    // Half a second is 30 frames, so the object must outlive frame 29 and be gone after frame 30.
    engine_.Frames(29);
    EXPECT_TRUE(go);
    engine_.Frames(1);
    EXPECT_FALSE(go);
    Ref<SceneObject> paused = SceneObject::Create("b");
    Time::SetTimeScale(0);
    Destroy(paused, 0.1f);
    // Sixty frames are a full second of real time, ten times the delay, but at time scale 0 the
    // countdown does not advance.
    engine_.Frames(60);
    EXPECT_TRUE(paused);
}

TEST_F(Lifecycle, DestroyingAComponentLeavesTheObject) {
    SceneObject* go = SceneObject::Create("a");
    auto* r = go->AddComponent<Recorder>();
    Ref<Recorder> ref = r;
    Destroy(r);
    engine_.Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(go->GetComponent<Recorder>(), nullptr);
    EXPECT_NE(SceneObject::Find("a"), nullptr);
}

// AddComponent on an active object normally wakes it at once, and OnCreate would then see the
// default speed of 1. Seeing 7 shows that Instantiate holds waking back until the factory has
// returned. A copied Template keeps its id, while a separate definition gets another.
TEST_F(Lifecycle, TemplateInstancesWakeAfterTheFactorySetItsValues) {
    struct Tuned : Component {
        int speed = 1;
        int seenInAwake = 0;
        void OnCreate() override { seenInAwake = speed; }
    };
    Template t = Template::Define("Tuned", [] {
        SceneObject* go = SceneObject::Create("Tuned");
        go->AddComponent<Tuned>()->speed = 7;
        return go;
    });
    SceneObject* a = Instantiate(t, Vector3(1, 2, 3), Quaternion::identity);
    SceneObject* b = Instantiate(t);
    EXPECT_EQ(a->GetComponent<Tuned>()->seenInAwake, 7);
    EXPECT_EQ(a->name, "Tuned(Clone)");
    EXPECT_EQ(a->transform()->position(), Vector3(1, 2, 3));
    EXPECT_NE(a, b);
    EXPECT_EQ(t.id(), Template(t).id());
    EXPECT_NE(t.id(), Template::Define("Other", [] { return SceneObject::Create(); }).id());
}

TEST_F(Lifecycle, FindsSkipInactiveUnlessAsked) {
    SceneObject* a = SceneObject::Create("a");
    a->tag = "Player";
    a->AddComponent<Recorder>();
    a->SetActive(false);
    EXPECT_EQ(SceneObject::Find("a"), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), nullptr);
    EXPECT_EQ(FindFirst<Recorder>(), nullptr);
    // Passing true includes inactive objects. The same search without it has just returned null,
    // so the object's state alone makes the difference.
    EXPECT_NE(FindFirst<Recorder>(true), nullptr);
    a->SetActive(true);
    EXPECT_EQ(SceneObject::FindWithTag("Player"), a);
    SceneObject* b = SceneObject::Create("b");
    b->AddComponent<Recorder>();
    // Searches for all of a type come back in creation order.
    auto all = FindAll<Recorder>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->sceneObject(), a);
    EXPECT_EQ(all[1]->sceneObject(), b);
}

TEST_F(Lifecycle, ResetWorldGivesAFreshAppAndDestroysEverything) {
    static int counter = 0;
    // The static initialiser registers the reset once per process, even if the test is repeated.
    // The lambda can use counter without capturing it because counter is static as well.
    [[maybe_unused]] static const bool reg = Statics::Register(&counter, [] { counter = 0; });
    counter = 5;
    Ref<SceneObject> kept = SceneObject::Create("kept");
    // Being kept across scene loads does not protect an object from ResetWorld(). The reset also
    // runs the registered callback, which takes counter from 5 back to 0.
    KeepAcrossScenes(kept);
    Frame::ResetWorld();
    EXPECT_EQ(counter, 0);
    EXPECT_FALSE(kept);
    EXPECT_EQ(World::ObjectCount(), 0u);
}
