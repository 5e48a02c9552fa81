/*
 * Keeps a strip of sprites around the camera while the layer drifts. The first frame measures the
 * sprite and parents the copies to this object, so moving the one transform moves the whole strip.
 * Each playing frame then follows the camera's motion since the previous one, wraps, remembers the
 * camera position and drifts, in that order.
 */
#include "games/arcade/nightpilfer/NLParallax.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "games/arcade/nightpilfer/NLGameManager.h"

using namespace engine;

namespace Nightpilfer {

void NLParallax::OnStart() {
    if (Camera* main = Camera::main()) cam = main->transform();
    gameManager = FindFirst<NLGameManager>();
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        BGWidth = renderer->bounds().size().x;
        sprite_ = renderer->sprite;
        sortingOrder_ = renderer->sortingOrder;
        sortingLayerID_ = renderer->sortingLayerID;
    }
    // Has to come after the reads above, since the copies use the measured width, the sprite and
    // the sorting values; a width of 0 makes no copies.
    MakeCopies();
}

void NLParallax::MakeCopies() {
    Camera* main = Camera::main();
    if (main == nullptr || BGWidth <= 0.0f || Screen::height() <= 0) return;
    const float visible = 2.0f * main->orthographicSize * static_cast<float>(Screen::width()) /
                          static_cast<float>(Screen::height());
    // Copies per side, so that 2n + 1 tiles span at least three screen widths: a tile 18 wide with
    // 15 visible gives (45 / 18 - 1) / 2 = 0.75, rounded up to 1.
    const float copies = std::ceil((3.0f * visible / BGWidth - 1.0f) * 0.5f);
    if (!std::isfinite(copies) || copies <= 0.0f) return;
    for (int i = 1; i <= static_cast<int>(copies); ++i) {
        MakeCopy(-BGWidth * static_cast<float>(i));
        MakeCopy(BGWidth * static_cast<float>(i));
    }
}

void NLParallax::MakeCopy(float x) {
    SceneObject* copy = SceneObject::Create(sceneObject()->name + " copy", transform());
    auto* renderer = copy->AddComponent<SpriteRenderer>(sprite_);
    renderer->sortingOrder = sortingOrder_;
    renderer->sortingLayerID = sortingLayerID_;
    if (auto* own = GetComponent<SpriteRenderer>()) renderer->color = own->color;
    copy->transform()->SetLocalPosition(Vector3(x, 0, 0));
}

void NLParallax::OnFrame() {
    if (!gameManager || !cam) {
        if (!reportedMissing_)
            Log::Warning("Nightpilfer: a background layer has no camera or game manager");
        reportedMissing_ = true;
        return;
    }
    if (!gameManager->isPlay) return;
    const Vector3 camera = cam->position();
    if (distanceX != 0.0f) Follow(camera);
    Wrap(camera);
    previousCamPos = camera;
    transform()->SetPosition(transform()->position() - Vector3(moveSpeed * Time::deltaTime(), 0, 0));
}

void NLParallax::Follow(const Vector3& camera) {
    const Vector3 position = transform()->position();
    const Vector3 target(position.x + (previousCamPos.x - camera.x) * distanceX, position.y, position.z);
    // The clamp stops a long frame from carrying the layer past its target.
    const float t = math::Clamp01(smoothingX * Time::deltaTime());
    transform()->SetPosition(position + (target - position) * t);
}

void NLParallax::Wrap(const Vector3& camera) {
    if (BGWidth <= 0.0f) return;
    const Vector3 position = transform()->position();
    // Shifts by one whole tile, which keeps the pattern in place: with a width of 18 and the
    // camera at 0, a layer at -9.1 moves to 8.9.
    if (camera.x < position.x - BGWidth / 2.0f)
        transform()->SetPosition(position - Vector3(BGWidth, 0, 0));
    else if (camera.x > position.x + BGWidth / 2.0f)
        transform()->SetPosition(position + Vector3(BGWidth, 0, 0));
}

}  // namespace Nightpilfer
