#pragma once
// FollowCamera: a virtual camera that places a real one. While it is active it takes its follow
// target's position plus an offset as the raw position, lets its extensions (components of the same
// object derived from FollowCameraExtension, in the order they were added) change it at the body
// stage, and writes the result to its output camera (the main camera when none is set). It runs
// after every late-frame step and before drawing, so a target moved late in the frame is followed
// in the same frame.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"

namespace engine {

class FollowCamera;

// An extension of a follow camera's pipeline.
class FollowCameraExtension : public Component {
  public:
    // The body stage: the raw position before it reaches the camera.
    virtual void OnBodyStage(FollowCamera& rig, Vector3& rawPosition) = 0;
};

class FollowCamera : public Component {
  public:
    Ref<Transform> Follow;
    Vector3 followOffset = Vector3::zero;
    Ref<Camera> output;

    void OnEnabled() override;
    void OnDisabled() override;

    // Places the output camera now (the frame does this for every active rig).
    void UpdateRig();
    // Every active rig, in the order they became active; run by the frame before drawing.
    static void UpdateAll();

  private:
    static std::vector<Ref<FollowCamera>>& Active();
};

}  // namespace engine
