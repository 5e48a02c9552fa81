#pragma once
// The train and its ground: a foggy night plain, a 350 m looped track, the locomotive with its cab
// (levers, stop lamp, railings) and a wagon with the mounted turret, the leave volume over both
// cars, and the control panel's sliders on a HUD canvas. The play scene builds it; tests build it
// alone.
#include "engine/core/Object.h"

namespace engine {
class Locomotive;
class RailTrack;
class SceneObject;
class TrainControlPanel;
class Transform;
}  // namespace engine

namespace Rumbleton {

class ManagerTrain;
class ManagerTurret;

struct TrainWorld {
    static constexpr float kTrackLength = 350.0f;
    static constexpr float kTopSpeed = 10.0f;
    // Where a rider stands on the cab's floor, in the cab's space.
    static constexpr float kFloorTop = 1.2f;

    engine::Ref<engine::RailTrack> track;
    engine::Ref<engine::Locomotive> locomotive;
    engine::Ref<engine::TrainControlPanel> panel;
    engine::Ref<ManagerTrain> cab;
    engine::Ref<ManagerTurret> turret;
    engine::Ref<engine::Transform> wagon;
    // The standing spot between the levers.
    engine::Ref<engine::Transform> standingSpot;

    static TrainWorld Build();
};

}  // namespace Rumbleton
