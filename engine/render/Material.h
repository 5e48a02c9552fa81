#pragma once
// A material as the game code reads it: a colour and a main texture with an offset and a scale in
// texture coordinates (scrolling backgrounds move the offset; the texture should repeat).
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

struct Material {
    std::string name;
    Color color = Color::white;
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureOffset = Vector2::zero;
    Vector2 mainTextureScale = Vector2::one;
};

}  // namespace engine
