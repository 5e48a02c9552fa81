// The night behind the rooftops: a moon, stars and two skyline layers that drift at their own pace.
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "games/arcade/nightpilfer/NLParallax.h"
#include "games/arcade/nightpilfer/NightpilferSceneParts.h"

using namespace engine;

namespace Nightpilfer {

namespace {

// A city silhouette `width` wide: flat roofs of the given heights, evenly spaced, over a deep base.
std::shared_ptr<Sprite> Skyline(float width, const std::vector<float>& roofs) {
    const float step = width / static_cast<float>(roofs.size());
    const float left = -width / 2.0f;
    std::vector<Vector2> points{{left, -30.0f}};
    for (std::size_t i = 0; i < roofs.size(); ++i) {
        const float x = left + step * static_cast<float>(i);
        points.emplace_back(x, roofs[i]);
        points.emplace_back(x + step, roofs[i]);
    }
    points.emplace_back(-left, -30.0f);
    return Sprite::Polygon(std::move(points));
}

void Layer(const std::string& name, std::shared_ptr<Sprite> sprite, Color color, float y, int order,
           float drift) {
    SceneObject* go = SceneObject::Create(name);
    go->transform()->SetPosition(Vector3(0, y, 5));
    auto* renderer = go->AddComponent<SpriteRenderer>(std::move(sprite), color);
    renderer->sortingOrder = order;
    auto* layer = go->AddComponent<NLParallax>();
    layer->moveSpeed = drift;
}

void Dot(const std::string& name, float diameter, Color color, Vector3 position, int order) {
    SceneObject* go = SceneObject::Create(name);
    go->transform()->SetPosition(position);
    go->AddComponent<SpriteRenderer>(Sprite::Circle(diameter), color)->sortingOrder = order;
}

}  // namespace

void BuildBackdrop() {
    // Low enough that its glow stays clear of the pause button at the top, before the tap and in play.
    Dot("MoonGlow", 4.4f, Color(0.95f, 0.92f, 0.75f, 0.06f), Vector3(3.9f, 5.1f, 8), -99);
    Dot("Moon", 2.6f, Color(0.97f, 0.94f, 0.80f), Vector3(3.9f, 5.1f, 8), -98);
    const Vector3 stars[] = {{-6.2f, 11.5f, 9}, {-3.9f, 8.2f, 9}, {-1.2f, 11.9f, 9}, {0.8f, 6.9f, 9},
                             {-5.4f, 5.1f, 9},  {6.3f, 11.2f, 9}, {5.8f, 4.6f, 9},   {-2.6f, 3.2f, 9},
                             {1.9f, 10.1f, 9},  {6.8f, 7.3f, 9},  {-6.8f, 8.8f, 9},  {2.7f, 2.4f, 9}};
    int index = 0;
    for (const Vector3& star : stars) {
        const float size = index % 3 == 0 ? 0.16f : 0.1f;
        Dot("Star" + std::to_string(index++), size, Color(0.9f, 0.92f, 1.0f, 0.8f), star, -97);
    }
    Layer("SkylineFar",
          Skyline(18.0f, {2.0f, 3.4f, 1.2f, 4.6f, 2.6f, 0.8f, 3.9f, 1.8f, 5.2f, 2.2f, 3.0f, 1.4f}),
          Color(0.13f, 0.14f, 0.27f), 0.0f, -80, 0.35f);
    Layer("SkylineNear", Skyline(15.0f, {0.4f, -1.2f, 1.6f, 0.2f, -0.6f, 2.4f, -1.6f, 0.8f, -0.2f, 1.2f}),
          Color(0.09f, 0.10f, 0.20f), -2.0f, -70, 0.9f);
}

}  // namespace Nightpilfer
