/*
 * Turns the look probe's two flags into one use button that works whichever lever is looked at.
 * OnFrame picks the lever, shows or hides the button and calls Bind when the choice changes; a
 * press then runs StartTrain or ChangeDirectionTrain. Both flip their own flag first and derive
 * lever pose and slider value from it, so the flag is what the cab goes by.
 */
#include "games/train/ManagerTrain.h"

#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/services/Locomotive.h"
#include "engine/services/TrainControlPanel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"

namespace Rumbleton {

using namespace engine;

namespace {

// Sets an absolute local rotation, so repeated toggles do not add up. An empty reference is
// skipped.
void Pose(const Ref<SceneObject>& lever, float x, float y, float z) {
    if (SceneObject* object = lever.get()) object->transform()->SetLocalRotation(Quaternion::Euler(x, y, z));
}

}  // namespace

void ManagerTrain::OnStart() {
    // Names just the first missing reference in this order: with both StartEngine and UseButton
    // empty, the warning mentions StartEngine.
    const char* missing = !ControlPanel      ? "ControlPanel"
                          : !StartEngine     ? "StartEngine"
                          : !ChangeDirection ? "ChangeDirection"
                          : !IndicateurStop  ? "IndicateurStop"
                          : !UseButton       ? "UseButton"
                                             : nullptr;
    if (missing) Log::Warning(std::string("ManagerTrain: no ") + missing + "; the cab skips what needs it");
}

void ManagerTrain::OnFrame() {
    Button* button = UseButton.get();
    if (!button) return;
    // The engine lever wins when both flags are set.
    const Bound wanted = TriggerEngine ? Bound::Engine : TriggerDirection ? Bound::Direction : Bound::None;
    if (wanted == Bound::None) {
        // Testing the button as well as bound_ also hides one that the scene left visible before
        // anything was bound.
        if (button->sceneObject()->activeSelf() || bound_ != Bound::None) {
            button->onClick.RemoveAllListeners();
            bound_ = Bound::None;
            button->sceneObject()->SetActive(false);
        }
        return;
    }
    if (!button->sceneObject()->activeSelf()) button->sceneObject()->SetActive(true);
    // Rebinding only on a change keeps the listener from being replaced every frame.
    if (wanted != bound_) Bind(wanted);
}

void ManagerTrain::Bind(Bound lever) {
    Button* button = UseButton.get();
    // The old listener has to go first, or one press would turn both levers. Bind does not test
    // the button itself; OnFrame has done so before calling.
    button->onClick.RemoveAllListeners();
    bound_ = lever;
    Ref<ManagerTrain> self(this);
    button->onClick.AddListener([self, lever] {
        if (!self) return;
        if (lever == Bound::Engine) {
            self->StartTrain();
        } else {
            self->ChangeDirectionTrain();
        }
    });
}

void ManagerTrain::StartTrain() {
    TrainControlPanel* panel = ControlPanel.get();
    if (!panel) {
        Log::Warning("ManagerTrain: no control panel; the engine lever does nothing");
        return;
    }
    RunTrain = !RunTrain;
    if (RunTrain) {
        Pose(StartEngine, 0.0f, 62.887f, 0.0f);
        if (SceneObject* lamp = IndicateurStop.get()) lamp->SetActive(false);
        // The brake follows the lever even when the engines already match it: 0 when running, 1
        // when stopped.
        if (Slider* brake = panel->brakeSlider.get()) brake->SetValue(0.0f);
    } else {
        Pose(StartEngine, 0.0f, -24.024f, 0.0f);
        if (SceneObject* lamp = IndicateurStop.get()) lamp->SetActive(true);
        if (Slider* brake = panel->brakeSlider.get()) brake->SetValue(1.0f);
    }
    // The engines may have stopped behind the lever's back (the player left the train): switch
    // them only when they differ from what the lever now says.
    Locomotive* train = panel->locomotive.get();
    if (train && train->enginesOn() != RunTrain) panel->ToggleEngine();
}

void ManagerTrain::ChangeDirectionTrain() {
    TrainControlPanel* panel = ControlPanel.get();
    if (!panel) {
        Log::Warning("ManagerTrain: no control panel; the direction lever does nothing");
        return;
    }
    ChangeDirect = !ChangeDirect;
    Slider* accel = panel->accelerationSlider.get();
    if (ChangeDirect) {
        if (accel) accel->SetValue(1.0f);
        Pose(ChangeDirection, -91.485f, 0.0f, 90.0f);
    } else {
        if (accel) accel->SetValue(0.5f);
        Pose(ChangeDirection, -185.608f, 0.0f, 90.0f);
    }
}

void ManagerTrain::TurnLight() {
    TurnLightOn = !TurnLightOn;
}

}  // namespace Rumbleton
