#pragma once
// CameraView: a UI rectangle that shows what a camera sees (a minimap). The camera it shows stops
// drawing onto the screen and is drawn here instead, at the rectangle's size and aspect.
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class CameraView : public Graphic {
  public:
    // Shows `camera` here (none: shows nothing); a camera shown before goes back to the screen.
    void Show(Camera* camera);
    Camera* camera() const { return camera_.get(); }

    void Paint(Painter& painter, const GraphicPaint& paint) const override;
    void OnDestroyed() override;

    std::string TypeName() const override { return "CameraView"; }

  private:
    Ref<Camera> camera_;
};

}  // namespace engine
