#pragma once
// Keeps its object at viewport point (0.4, 0.4) by easing the main camera toward it on every
// physics step.
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"

class PWCameraFollow : public engine::Component {
  public:
    // Seconds the camera's critically damped ease takes to catch up.
    float dampTimeCamera = 0.15f;
    // The ease's velocity, kept between steps.
    engine::Vector3 velocity = engine::Vector3::zero;
    // The camera moved; the main camera when unset.
    engine::Ref<engine::Camera> thisCamera;

    void OnPhysicsStep() override;

    std::string TypeName() const override { return "PWCameraFollow"; }
};
