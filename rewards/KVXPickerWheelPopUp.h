#pragma once
// The lucky wheel screen: a wheel of N prize sectors spun by a button. The wheel slows down frame
// by frame, the sector under the pointer at the top wins, and its amount is paid into the diamonds.
// The spin buttons follow the wheel state: none while spinning, the free spin always otherwise
// (pressable once the cooldown is over, its label showing the time left meanwhile), and the ad spin
// while the cooldown runs.
#include <memory>
#include <vector>

#include "engine/ui/Ui.h"
#include "framework/KVXView.h"
#include "rewards/KVXPickerWheelItem.h"
#include "rewards/KVXPickerWheelItemInfp.h"

namespace KVXUIManagerV2 {

class KVXPickerWheelPopUp : public KVXView {
  public:
    // Sector i at index i.
    std::vector<KVXPickerWheelItemInfp> PickerWheelItemInfos;
    // The sector and separator-line templates the wheel is generated from.
    engine::Template PickerWheelItemSample;
    engine::Template LineSample;
    // The generated sectors, in sector order, and separator lines.
    std::vector<engine::Ref<KVXPickerWheelItem>> PickerWheelItemList;
    std::vector<engine::Ref<engine::SceneObject>> LineList;
    // The disc that turns.
    engine::Ref<engine::Transform> PickerWheelTrans;
    // Base spin length in seconds.
    float RotateTime = 4;
    engine::Ref<engine::Text> winText;
    engine::Ref<engine::SceneObject> buttonFreeSpin;
    engine::Ref<engine::Text> freeSpinText;
    engine::Ref<engine::SceneObject> buttonAdsSpin;
    engine::Ref<engine::SceneObject> buttonClose;

    void Init() override {}
    void Hide() override;
    void OnStart() override;
    // A view hidden or deactivated mid-spin finishes the spin at once.
    void OnDisabled() override;

    // Starts a spin; refused with a log line while one runs, at frame time 0, with no wheel manager
    // or with no generated sectors.
    void Spin();
    // Asks for a rewarded ad and spins on its reward only.
    void AdsSpin();
    void UpdateButtonStatus();
    bool spinning() const { return spinning_; }

    // Separator lines, then sectors, under the view's first child.
    void GenerateWheel();
    void GenerateWheel2() { GenerateWheel(); }
    void GenerateLineList();
    void GenerateItems();

    // Degrees per sector: 360 / N in whole numbers.
    static int SectorDegrees(int sectors);
    // The sector j with j * b <= whole part of `angle` < (j + 1) * b, or 0 when none holds it.
    static int SectorAt(float angle, int sectors);
    // Frames a spin lasts: the whole part of rotateTime / frameTime + random.
    static int SpinFrames(float rotateTime, float frameTime, float random);
    // Degrees turned by a spin of `frames` frames of `frameTime`, starting at `frames` degrees a
    // second and one slower each frame.
    static double SpinDegrees(int frames, float frameTime);

    std::string TypeName() const override { return "KVXPickerWheelPopUp"; }

  private:
    engine::Routine SpinRoutine(int frames);
    void FinishSpin();
    float WheelAngle() const;
    // The view's first child, where generated parts go; null with an error line when there is none
    // or `sample` is missing.
    engine::Transform* GenerationParent(const engine::Template& sample, const char* what) const;
    bool CanSpin(bool logRefusal) const;

    bool spinning_ = false;
    engine::RoutineHandle spinRoutine_;
};

}  // namespace KVXUIManagerV2
