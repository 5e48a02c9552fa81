#pragma once
// Shared set-up for drawing tests: a bare engine with the renderer installed, a main camera, and
// reading back the pixels of a drawn frame or a PNG file.
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/Render.h"
#include "tests/support/TestApp.h"

namespace render_test {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
    // Pixel by column and row from the top, as the file stores it.
    engine::Color32 At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

Image LoadPng(const std::string& path);

// A main camera at (0, 0, -10), orthographic size 5, black background.
engine::Camera* MakeCamera(float size = 5.0f, engine::Color background = engine::Color::black);

engine::SpriteRenderer* MakeBox(const std::string& name, engine::Vector3 position, engine::Vector2 size,
                                engine::Color color, int order = 0);

// The frame as the renderer draws it now.
engine::Framebuffer Draw(float scale = 1.0f);

bool Near(engine::Color32 pixel, engine::Color32 expected, int tolerance = 8);

}  // namespace render_test
