/*
 * Sets up the small scenes that drawing tests share and gives their pictures back as pixels.
 * MakeCamera and MakeBox add objects to the running engine, Draw or LoadPng yields the picture,
 * and Near compares a pixel of it with the expected colour.
 */
#include "tests/engine/render/RenderTestSupport.h"

#include <stb/stb_image.h>

#include <cstdlib>

namespace render_test {

Image LoadPng(const std::string& path) {
    Image image;
    int channels = 0;
    // The last argument asks for four bytes a pixel whatever the file holds; channels only
    // receives the file's own count.
    unsigned char* data = stbi_load(path.c_str(), &image.width, &image.height, &channels, 4);
    // A file that can't be read gives a 0 by 0 image with no pixels, so check the size before
    // calling At.
    if (!data) return image;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = {data[i * 4], data[i * 4 + 1], data[i * 4 + 2], data[i * 4 + 3]};
    stbi_image_free(data);
    return image;
}

engine::Camera* MakeCamera(float size, engine::Color background) {
    engine::SceneObject* go = engine::SceneObject::Create("Main Camera");
    go->tag = "MainCamera";
    go->transform()->SetPosition({0, 0, -10});
    auto* camera = go->AddComponent<engine::Camera>();
    camera->orthographicSize = size;
    camera->backgroundColor = background;
    camera->clearFlags = engine::ClearMode::SolidColor;
    return camera;
}

engine::SpriteRenderer* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector2 size,
                                engine::Color color, int order) {
    engine::SceneObject* go = engine::SceneObject::Create(name);
    go->transform()->SetPosition(position);
    auto* renderer = go->AddComponent<engine::SpriteRenderer>(engine::Sprite::Box(size), color);
    renderer->sortingOrder = order;
    return renderer;
}

engine::Framebuffer Draw(float scale) {
    engine::Framebuffer frame;
    engine::Renderer::RenderFrame(frame, scale);
    return frame;
}

bool Near(engine::Color32 p, engine::Color32 e, int tolerance) {
    // Alpha is left out, and a difference equal to the tolerance still passes.
    return std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance && std::abs(p.b - e.b) <= tolerance;
}

}  // namespace render_test
