#pragma once
// A laser: two parallel rays along the emitter's right, the nearer hit ending the beam. A character
// in the beam loses a heart and goes back to its checkpoint; a box, a shield or the ground only
// stops it.
#include <string>

#include "engine/core/LayerMask.h"
#include "engine/render/LineRenderer.h"
#include "games/platformer/physics/Direction.h"

namespace Tandemtrek {

class LazerController : public engine::Component {
  public:
    // How far behind the emitter's centre the beam starts.
    static constexpr float kBeamBack = 0.499f;

    engine::Ref<engine::LineRenderer> lazerBeam;
    engine::LayerMask interactableLayers;
    float maxLazerLength = 20.0f;
    float lazerWidth = 0.3f;
    Direction direction = Direction::Right;

    // Turns the emitter to face `direction`.
    void UpdateLazerDirection();
    // The beam's length after the last frame.
    float BeamLength() const { return beamLength; }

    // After the frame step, so shields and boxes moved this frame stand where they are drawn.
    void OnLateFrame() override;

    std::string TypeName() const override { return "LazerController"; }

  private:
    float beamLength = 0.0f;
};

}  // namespace Tandemtrek
