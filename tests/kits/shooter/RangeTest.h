#pragma once
// Fixtures for the first-person kit's tests: the whole app opened on the test range (desktop or
// touch), the player's parts, and small helpers to place things in front of the view.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/physics3d/Body3D.h"
#include "engine/physics3d/BoxCollider.h"
#include "engine/physics3d/CharacterCapsule.h"
#include "engine/render/Camera.h"
#include "kits/shooter/player/FPSController.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/PlayerStats.h"
#include "tests/support/TestApp.h"

namespace kit_test {

inline testing_support::TestApp::Settings Range(bool touch = false) {
    testing_support::TestApp::Settings settings;
    settings.options.scene = touch ? "KitRangeTouch" : "KitRange";
    settings.options.seed = 7;
    return settings;
}

class RangeTest : public ::testing::Test {
  public:
    explicit RangeTest(bool touch = false) : app(Range(touch)) {
        // Long enough for the player to settle on the pad.
        app.Frames(30);
        controller = engine::FindFirst<MossgateFPS::FPSController>();
        stats = engine::FindFirst<MossgateFPS::PlayerStats>();
    }

    engine::Transform* Player() const { return controller->transform(); }
    engine::Transform* View() const { return engine::Camera::main()->transform(); }

    // A solid box tagged `tag` whose near face is `distance` in front of the view.
    engine::SceneObject* InFront(const std::string& tag, float distance) {
        engine::SceneObject* box = engine::SceneObject::Create("Probe " + tag);
        box->tag = tag;
        box->transform()->SetPosition(View()->position() + View()->forward() * (distance + 0.1f));
        box->transform()->SetRotation(View()->rotation());
        box->AddComponent<engine::BoxCollider>(engine::Vector3(0.6f, 0.6f, 0.2f));
        return box;
    }

    // Moves the player (and its capsule) to `position`, standing.
    void Teleport(engine::Vector3 position) {
        Player()->SetPosition(position);
        controller->moveDirection = engine::Vector3::zero;
        app.Frames(2);
    }

    testing_support::TestApp app;
    MossgateFPS::FPSController* controller = nullptr;
    MossgateFPS::PlayerStats* stats = nullptr;
};

class TouchRangeTest : public RangeTest {
  public:
    TouchRangeTest() : RangeTest(true) {}
};

}  // namespace kit_test
