/*
 * Keeps a row of sprite copies around the main camera. The first frame measures the sprite and
 * builds the copies as children, so moving this object moves the whole row. Each later frame first
 * lags the row against the camera's motion, then recentres it.
 */
#include "games/arcade/polewalker/PWParallaxLamp.h"

#include <cmath>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace Polewalker {

void PWParallaxLamp::OnStart() {
    if (Camera* main = Camera::main()) cam = main->transform();
    auto* renderer = GetComponent<SpriteRenderer>();
    if (renderer == nullptr) {
        Log::Warning("PWParallaxLamp: " + name() + " has no sprite renderer; the layer stays still");
        return;
    }
    BGWidth = renderer->bounds().size().x;
    sprite_ = renderer->sprite;
    sortingOrder_ = renderer->sortingOrder;
    MakeCopies();
}

void PWParallaxLamp::MakeCopies() {
    Camera* main = Camera::main();
    if (main == nullptr || Screen::height() <= 0 || BGWidth <= 0.0f) return;
    const float visible = 2.0f * main->orthographicSize * static_cast<float>(Screen::width()) /
                          static_cast<float>(Screen::height());
    if (!std::isfinite(visible)) return;
    // The row of 2 * perSide + 1 tiles must span three screen widths. With visible 7.2 and BGWidth
    // 3 this is ceil(3.1) = 4, so 9 tiles cover 27 units.
    const int perSide = math::CeilToInt((3.0f * visible / BGWidth - 1.0f) * 0.5f);
    for (int i = 1; i <= perSide; ++i) {
        for (const float side : {-1.0f, 1.0f}) {
            SceneObject* copy = SceneObject::Create(name() + " copy " + std::to_string(i), transform());
            auto* renderer = copy->AddComponent<SpriteRenderer>(sprite_);
            renderer->sortingOrder = sortingOrder_;
            copy->transform()->SetLocalPosition(Vector3(side * BGWidth * static_cast<float>(i), 0, 0));
        }
    }
}

void PWParallaxLamp::OnFrame() {
    if (!cam) return;
    const Vector3 camera = cam->position();
    if (distanceX != 0.0f) Follow(camera);
    // Runs after Follow so that it judges the position the layer has just moved to.
    Wrap(camera);
    previousCamPos = camera;
}

void PWParallaxLamp::Follow(const Vector3& camera) {
    const Vector3 p = transform()->position();
    const Vector3 target(p.x + (previousCamPos.x - camera.x) * distanceX, p.y, p.z);
    // The clamp keeps a long frame from carrying the layer past its target.
    const float t = math::Clamp(smoothingX * Time::deltaTime(), 0.0f, 1.0f);
    transform()->SetPosition(p + (target - p) * t);
}

void PWParallaxLamp::Wrap(const Vector3& camera) {
    if (BGWidth <= 0.0f) return;
    const Vector3 p = transform()->position();
    // Shifting by exactly one tile width looks seamless, because the neighbouring tile takes this
    // one's place.
    if (camera.x < p.x - BGWidth / 2.0f) {
        transform()->SetPosition(Vector3(p.x - BGWidth, p.y, p.z));
    } else if (camera.x > p.x + BGWidth / 2.0f) {
        transform()->SetPosition(Vector3(p.x + BGWidth, p.y, p.z));
    }
}

}  // namespace Polewalker
