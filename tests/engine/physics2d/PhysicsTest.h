/*
 * Gives each physics test a fresh engine and a text record of the contacts it produces. A test
 * builds boxes, advances time by frames or by single Simulate calls, then compares transforms,
 * bodies and the journal with worked-out values. Contact callbacks on a logging component become
 * journal lines, and an optional hook lets the test change the world in the middle of dispatch.
 * The journal is one list shared by the whole test program, so the fixture empties it before each
 * test body.
 */
#pragma once
// Shared set-up of the 2D physics tests: a bare engine with the physics step installed, object
// builders, and a component that journals every contact callback it receives.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics2d/Physics2D.h"
#include "tests/support/TestApp.h"

namespace test_physics2d {

// A static local of an inline function is one object for the program, so all test files that
// include this header share the list.
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

inline int JournalCount(const std::string& line) {
    int n = 0;
    for (const auto& l : Journal()) n += l == line ? 1 : 0;
    return n;
}

// Writes "label:Phase:other object" for each callback, then runs `react` with the phase.
class ContactLog : public engine::Component {
  public:
    explicit ContactLog(std::string l) : label(std::move(l)) {}
    std::string label;
    std::function<void(const std::string& phase)> react;
    engine::Collision2D lastCollision;

    void OnContactBegin2D(const engine::Collision2D& c) override { Note("CollisionEnter", c); }
    void OnContactStay2D(const engine::Collision2D& c) override { Note("CollisionStay", c); }
    void OnContactEnd2D(const engine::Collision2D& c) override { Note("CollisionExit", c); }
    void OnOverlapBegin2D(engine::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnOverlapStay2D(engine::Collider2D* other) override { Note("TriggerStay", other); }
    void OnOverlapEnd2D(engine::Collider2D* other) override { Note("TriggerExit", other); }

  private:
    void Note(const std::string& phase, const engine::Collision2D& c) {
        // Stored before react runs, so a handler can read lastCollision for the very callback it
        // is handling.
        lastCollision = c;
        Note(phase, c.collider);
    }
    void Note(const std::string& phase, engine::Collider2D* other) {
        Journal().push_back(label + ":" + phase + ":" + other->sceneObject()->name);
        if (react) react(phase);
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    PhysicsTest() {
        // The engine member is constructed before this body runs, so the physics step is installed
        // while an engine exists.
        engine::Physics2D::Install();
        Journal().clear();
    }

    static engine::SceneObject* StaticBox(const std::string& name, engine::Vector2 center,
                                          engine::Vector2 size) {
        engine::SceneObject* go = engine::SceneObject::Create(name);
        go->transform()->SetPosition(center);
        go->AddComponent<engine::BoxCollider2D>(size);
        return go;
    }

    static engine::Body2D* BodyBox(const std::string& name, engine::Vector2 center, engine::Vector2 size,
                                        engine::BodyType2D type = engine::BodyType2D::Dynamic) {
        // The collider is added first and the body after it, so the body has to pick up a shape
        // that is already there.
        engine::SceneObject* go = StaticBox(name, center, size);
        auto* body = go->AddComponent<engine::Body2D>();
        body->SetBodyType(type);
        return body;
    }

    // Runs frames and returns how many fixed steps they held.
    std::int64_t Frames(int count) {
        const std::int64_t before = engine::Time::fixedStepCount();
        engine.Frames(count);
        return engine::Time::fixedStepCount() - before;
    }

    testing_support::BareEngine engine;
};

}  // namespace test_physics2d
