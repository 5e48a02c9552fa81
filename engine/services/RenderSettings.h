#pragma once
// The quality settings a game's options screen changes: scene fog, the texture mip limit, the
// anti-aliasing sample count and the quality level. Fog is the scene's own (it shows at once); the
// mip limit and the sample count are only recorded, since the renderer draws untextured meshes
// without multisampling; the quality level is an index into the level names and changes no other
// setting. Reset at every app start.
#include <string>
#include <vector>

namespace engine {

class RenderSettings {
  public:
    static bool fog();
    static void SetFog(bool enabled);

    // Mip levels dropped from every texture (0: full resolution).
    static int mipLimit();
    static void SetMipLimit(int levels);

    // 0 (off), 2, 4 or 8; anything else is taken to the nearest lower of these.
    static int antiAliasing();
    static void SetAntiAliasing(int samples);

    // "Low", "Medium", "High".
    static const std::vector<std::string>& qualityNames();
    static int qualityLevel();
    // A level outside the table is clamped into it.
    static void SetQualityLevel(int index);
};

}  // namespace engine
