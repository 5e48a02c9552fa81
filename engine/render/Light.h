#pragma once
// Light: the sun of a 3D scene, shining along its object's forward axis with its colour times its
// intensity. Its shadows fall on the renderers that receive them (the ground), soft at the edges.
#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

enum class LightShadows { None, Soft };

class Light : public Component {
  public:
    Color color = Color::white;
    float intensity = 1.0f;
    LightShadows shadows = LightShadows::None;
    // How dark a full shadow is: 0 none, 1 no sunlight at all.
    float shadowStrength = 0.8f;

    // The first enabled light on an active object, in creation order, or none.
    static Light* Sun();

    std::string TypeName() const override { return "Light"; }
};

}  // namespace engine
