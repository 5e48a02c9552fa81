#pragma once
// The co-op platformer's scene: camera, managers, the character templates, the practice stage and
// the stage's on-screen controls, hearts and popup.
namespace Tandemtrek {

// Layers of the scene.
inline constexpr int kPlayerLayer = 8;
inline constexpr int kShieldLayer = 9;

void BuildTandemtrekMainScene();

}  // namespace Tandemtrek
