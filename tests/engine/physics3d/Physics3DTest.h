/*
 * Gives 3D physics tests a world to fill, a way to step it and a record of what the contact
 * callbacks said. A fixture derived from Physics3DTest places boxes and balls, then advances time
 * with Frames. During those frames the ContactLog overrides pass through Note into one shared
 * list, so lines from several objects stand in the order of dispatch. Tests read that list
 * afterwards and may clear it between phases.
 */
#pragma once
// Shared set-up of the 3D physics tests: a bare engine with the 3D physics step installed, object
// builders, and a component that journals every contact callback it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/physics3d/Physics3D.h"
#include "tests/support/TestApp.h"

namespace test_physics3d {

// A static local of an inline function is one object for the whole program. It outlives a test,
// which is why the fixture's constructor empties it.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// Writes "label:Phase:other object" for each callback, then runs `react` with the phase.
class ContactLog : public engine::Component {
  public:
    explicit ContactLog(std::string l) : label(std::move(l)) {}
    std::string label;
    // Empty unless a test sets it. It runs after the line is written, so a reaction that
    // deactivates the object still leaves its own entry in the journal.
    std::function<void(const std::string& phase)> react;
    engine::Collision lastCollision;

    void OnContactBegin(const engine::Collision& c) override { Note("ContactBegin", c); }
    void OnContactStay(const engine::Collision& c) override { Note("ContactStay", c); }
    void OnContactEnd(const engine::Collision& c) override { Note("ContactEnd", c); }
    void OnOverlapBegin(engine::Collider* other) override { Note("OverlapBegin", other); }
    void OnOverlapStay(engine::Collider* other) override { Note("OverlapStay", other); }
    void OnOverlapEnd(engine::Collider* other) override { Note("OverlapEnd", other); }

  private:
    void Note(const std::string& phase, const engine::Collision& c) {
        lastCollision = c;
        Note(phase, c.collider);
    }
    void Note(const std::string& phase, engine::Collider* other) {
        Journal().push_back(label + ":" + phase + ":" + other->sceneObject()->name);
        if (react) react(phase);
    }
};

class Physics3DTest : public ::testing::Test {
  protected:
    Physics3DTest() {
        engine::Physics3D::Install();
        Journal().clear();
    }

    static engine::SceneObject* StaticBox(const std::string& name, engine::Vector3 center,
                                          engine::Vector3 size) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<engine::BoxCollider>(size);
        return go;
    }

    static engine::Body3D* BodyBox(const std::string& name, engine::Vector3 center, engine::Vector3 size,
                                   engine::BodyType type = engine::BodyType::Dynamic) {
        engine::SceneObject* go = StaticBox(name, center, size);
        auto* body = go->AddComponent<engine::Body3D>();
        body->SetBodyType(type);
        return body;
    }

    static engine::Body3D* Ball(const std::string& name, engine::Vector3 center, float radius) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<engine::SphereCollider>(radius);
        return go->AddComponent<engine::Body3D>();
    }

    // Runs frames and returns how many physics steps they held.
    std::int64_t Frames(int count) {
        // The counter is not assumed to start at zero, so the difference is returned. Frames and
        // steps differ in length: 60 frames hold 50 steps.
        const std::int64_t before = engine::Time::fixedStepCount();
        engine.Frames(count);
        return engine::Time::fixedStepCount() - before;
    }

    // Members are built before the constructor body runs, so the engine exists when Install is
    // called. The name does not hide the namespace in engine::Time, because lookup before ::
    // ignores variables.
    testing_support::BareEngine engine;
};

}  // namespace test_physics3d
