#pragma once
// The cab on the rail vehicle: the engine lever (tag "StartEngine") and the direction lever (tag
// "ChangeDirection"), the stop lamp and the cab's use button. The button shows while the player
// looks at a lever (the look probe writes TriggerEngine and TriggerDirection); a press turns that
// lever: the engine lever switches the engine and the brake, the direction lever sets the
// acceleration slider to 1 (ahead) or 0.5 (neutral).
#include "engine/core/Object.h"
#include "kits/shooter/player/CabProbeTarget.h"

namespace engine {
class Button;
class SceneObject;
class TrainControlPanel;
}  // namespace engine

namespace Rumbleton {

// TriggerEngine and TriggerDirection are written by the player's look probe.
class ManagerTrain : public MossgateFPS::CabProbeTarget {
  public:
    engine::Ref<engine::TrainControlPanel> ControlPanel;
    engine::Ref<engine::SceneObject> StartEngine;
    engine::Ref<engine::SceneObject> ChangeDirection;
    engine::Ref<engine::SceneObject> IndicateurStop;
    engine::Ref<engine::Button> UseButton;

    bool RunTrain = false;
    bool ChangeDirect = false;
    bool TurnLightOn = false;

    void StartTrain();
    void ChangeDirectionTrain();
    void TurnLight();

    std::string TypeName() const override { return "ManagerTrain"; }
    void OnStart() override;
    void OnFrame() override;

  private:
    // Which lever the button's one listener turns now.
    enum class Bound { None, Engine, Direction };
    void Bind(Bound lever);
    Bound bound_ = Bound::None;
};

}  // namespace Rumbleton
