/*
 * Moves a camera between the screen and a UI rectangle by flipping its drawsIntoUi flag: Show
 * releases the previous camera before claiming the new one, and destruction releases the last.
 */
#include "engine/ui/CameraView.h"

#include "engine/render/Painter.h"

namespace engine {

void CameraView::Show(Camera* camera) {
    if (Camera* old = camera_.get(); old && old != camera) old->drawsIntoUi = false;
    camera_ = camera;
    if (camera) camera->drawsIntoUi = true;
}

void CameraView::Paint(Painter& painter, const GraphicPaint& paint) const {
    const Camera* camera = camera_.get();
    if (!camera || !camera->isActiveAndEnabled() || !paint.quad.valid) return;
    painter.DrawCameraView(*camera, paint.quad.bounds());
}

void CameraView::OnDestroyed() {
    Show(nullptr);
}

}  // namespace engine
