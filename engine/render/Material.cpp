/*
 * Looks up a material's colours, textures and numbers by name, sending the built-in colour and
 * texture to their own fields and the rest to ordered maps. Reading an unknown name adds no entry;
 * it gives black, null or 0.
 */
#include "engine/render/Material.h"

namespace engine {

// The built-in names are present in every material, even while mainTexture is null.
bool Material::HasProperty(std::string_view property) const {
    return property == kColor || property == kMainTex || colors.contains(property) ||
           textures.contains(property) || floats.contains(property);
}

void Material::SetColor(std::string_view property, const Color& value) {
    if (property == kColor) {
        color = value;
        return;
    }
    colors.insert_or_assign(std::string(property), value);
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color;
    // std::less<> lets the map compare the string_view directly, so reading builds no temporary
    // string.
    const auto it = colors.find(property);
    return it == colors.end() ? Color::black : it->second;
}

void Material::SetTexture(std::string_view property, std::shared_ptr<Texture2D> texture) {
    if (property == kMainTex) {
        mainTexture = std::move(texture);
        return;
    }
    textures.insert_or_assign(std::string(property), std::move(texture));
}

std::shared_ptr<Texture2D> Material::GetTexture(std::string_view property) const {
    if (property == kMainTex) return mainTexture;
    const auto it = textures.find(property);
    return it == textures.end() ? nullptr : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
    floats.insert_or_assign(std::string(property), value);
}

float Material::GetFloat(std::string_view property) const {
    const auto it = floats.find(property);
    return it == floats.end() ? 0.0f : it->second;
}

}  // namespace engine
