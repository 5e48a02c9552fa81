#pragma once
// The light and air of the 3D scene that every camera shares: the ambient light that reaches every
// surface, and fog that fades what is far into the fog colour. Reset at every app start.
#include "engine/core/Color.h"

namespace engine {

enum class FogMode { Linear, Exponential, ExponentialSquared };

struct Fog {
    bool enabled = false;
    Color color{0.5f, 0.5f, 0.5f, 1.0f};
    FogMode mode = FogMode::ExponentialSquared;
    // Exponential modes.
    float density = 0.01f;
    // Linear mode: distances along the view where fog starts and where it is whole.
    float start = 0.0f;
    float end = 300.0f;

    // How much of a surface at `distance` still shows through: 1 clear, 0 all fog.
    float Visibility(float distance) const;
};

class SceneLighting {
  public:
    static Color ambientLight();
    static void SetAmbientLight(const Color& color);
    static const Fog& fog();
    static void SetFog(const Fog& fog);
    static void SetFogEnabled(bool enabled);
};

}  // namespace engine
