/*
 * Keeps a strip of background sprites around the camera. Set-up measures the sprite and adds
 * copies on both sides; after that each live frame follows the camera, wraps and drifts, in that
 * order. Wrapping relies on the copies sitting one sprite width apart.
 */
#include "games/arcade/wingtap/ParallaxWT.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace Wingtap {

using engine::Vector3;

void ParallaxWT::OnStart() {
    if (engine::Camera* main = engine::Camera::main()) cam = main->transform();
    gameManager = engine::FindFirst<GameManagerBird>();
    MakeCopies();
}

void ParallaxWT::MakeCopies() {
    auto* renderer = GetComponent<engine::SpriteRenderer>();
    engine::Camera* camera = engine::Camera::main();
    if (renderer == nullptr || camera == nullptr) return;
    BGWidth = renderer->bounds().size().x;
    // orthographicSize is half the view height, so size 5 on a 1920 by 1080 screen gives 10 *
    // 1.78, about 17.8 units across.
    const float visible = 2.0f * camera->orthographicSize * static_cast<float>(engine::Screen::width()) /
                          static_cast<float>(engine::Screen::height());
    // A sprite without width or a screen without height cannot be tiled.
    if (!(BGWidth > 0.0f) || !std::isfinite(visible)) return;
    // The strip of 2 * copies + 1 sprites must span at least three view widths. With 10 units
    // visible and a sprite of 4, (7.5 - 1) / 2 = 3.25 rounds up to 4, so 9 sprites cover 36 units;
    // a sprite wider than three views gets no copies.
    const int copies = static_cast<int>(std::ceil((3.0f * visible / BGWidth - 1.0f) * 0.5f));
    for (int i = 1; i <= copies; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            engine::SceneObject* copy = engine::SceneObject::Create(sceneObject()->name + " copy", transform());
            auto* shown = copy->AddComponent<engine::SpriteRenderer>(renderer->sprite, renderer->color);
            shown->sortingLayerID = renderer->sortingLayerID;
            shown->sortingOrder = renderer->sortingOrder;
            shown->drawMode = renderer->drawMode;
            shown->size = renderer->size;
            copy->transform()->SetLocalPosition(Vector3(side * BGWidth * static_cast<float>(i), 0, 0));
        }
    }
}

void ParallaxWT::OnFrame() {
    const GameManagerBird* manager = gameManager.get();
    const engine::Transform* camera = cam.get();
    if (manager == nullptr || !manager->isPlay || camera == nullptr) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 c = camera->position();
    if (distanceX != 0.0f) {
        const Vector3 p = transform()->position();
        const Vector3 target(p.x + (previousCamPos.x - c.x) * distanceX, p.y, p.z);
        // The clamp keeps a long frame from carrying the layer past its target.
        const float t = std::clamp(smoothingX * dt, 0.0f, 1.0f);
        transform()->SetPosition(p + (target - p) * t);
    }
    Wrap(c);
    previousCamPos = c;
    transform()->SetPosition(transform()->position() + Vector3::left * (moveSpeed * dt));
}

void ParallaxWT::Wrap(const Vector3& camera) {
    if (!(BGWidth > 0.0f)) return;
    const Vector3 p = transform()->position();
    // Beyond half a width from the camera, the layer jumps one whole width towards it: with width
    // 4, the layer at 0 and the camera at 3, it moves to 4.
    if (camera.x < p.x - BGWidth / 2.0f)
        transform()->SetPosition(p + Vector3::left * BGWidth);
    else if (camera.x > p.x + BGWidth / 2.0f)
        transform()->SetPosition(p + Vector3::right * BGWidth);
}

}  // namespace Wingtap
