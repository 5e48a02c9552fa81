/*
 * Each frame copies the main camera's orientation, zeroes the world angles of the axes switched
 * off, and rebuilds the position from the one recorded at start.
 */
#include "games/miningmerge/CameraRotateCanvas.h"

#include "engine/render/Camera.h"

namespace Digfuse {

void CameraRotateCanvas::OnStart() {
    localStartPosition = transform()->localPosition();
}

void CameraRotateCanvas::OnFrame() {
    const engine::Camera* camera = engine::Camera::main();
    if (camera == nullptr) return;
    const engine::Transform* view = camera->transform();
    transform()->SetRotation(engine::Quaternion::LookRotation(view->forward(), view->up()));
    if (!BillboardX || !BillboardY || !BillboardZ) {
        const engine::Vector3 e = transform()->eulerAngles();
        transform()->SetEulerAngles(
            engine::Vector3(BillboardX ? e.x : 0.0f, BillboardY ? e.y : 0.0f, BillboardZ ? e.z : 0.0f));
    }
    // Going back to the start position first keeps the offset from adding up frame after frame.
    transform()->SetLocalPosition(localStartPosition);
    transform()->SetPosition(transform()->position() + transform()->forward() * OffsetToCamera);
}

}  // namespace Digfuse
