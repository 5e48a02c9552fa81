#pragma once
// A material as the game code reads it: a colour and a main texture with an offset and a scale in
// texture coordinates (scrolling backgrounds move the offset; the texture should repeat), and the
// way 3D meshes are shaded. Named properties reach the same values ("_Color" is `color`,
// "_MainTex" is `mainTexture`) and hold any other colour, texture or number a game sets by name.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture2D.h"

namespace engine {

enum class Shading {
    // One colour per triangle from its face normal.
    Flat,
    // Lighting at the vertices from their normals, blended across the triangle.
    Smooth,
    // The colour as it is: no light, no shadow (particles, lines, glowing things).
    Unlit,
};

struct Material {
    std::string name;
    Color color = Color::white;
    std::shared_ptr<Texture2D> mainTexture;
    Vector2 mainTextureOffset = Vector2::zero;
    Vector2 mainTextureScale = Vector2::one;
    Shading shading = Shading::Smooth;
    // Back faces drawn too (leaves, decals seen from behind, the inside of things).
    bool twoSided = false;
    // Pulls the surface toward the camera in depth (a decal on a wall): in units of the depth
    // buffer's smallest step at that depth, roughly.
    float depthBias = 0.0f;

    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";

    bool HasProperty(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    // Black when the material has no such colour.
    Color GetColor(std::string_view property) const;
    void SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture);
    std::shared_ptr<Texture2D> GetTexture(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    // 0 when the material has no such number.
    float GetFloat(std::string_view property) const;

    // Colours, textures and numbers set by name other than the two built-in ones, by name.
    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, std::shared_ptr<Texture2D>, std::less<>> textures;
    std::map<std::string, float, std::less<>> floats;
};

}  // namespace engine
