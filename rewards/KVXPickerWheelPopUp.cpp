/*
 * Runs one spin from button press to payout and builds the wheel it turns. Spin fixes the number
 * of frames up front, SpinRoutine turns the disc with a speed that falls by one each frame, and
 * FinishSpin reads the winning sector from the angle where the disc stopped. The wheel manager's
 * status and countdown drive the buttons through UpdateButtonStatus, while the spinning_ flag
 * keeps out a second spin or a second payout. Sectors have to be generated before a spin is
 * accepted.
 */
#include "rewards/KVXPickerWheelPopUp.h"

#include <cmath>
#include <sstream>

#include "ads/AdsManager.h"
#include "engine/ui/ButtonWiring.h"
#include "framework/KVXGameDataManager.h"
#include "rewards/KVXDate.h"
#include "rewards/KVXLuckyWheelManager.h"

using namespace engine;
using SpinStatus = KVXLuckyWheelManager::SpinStatus;

namespace KVXUIManagerV2 {
namespace {

void SetActive(const Ref<SceneObject>& object, bool value) {
    if (SceneObject* target = object.get()) target->SetActive(value);
}

std::string Degrees(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

}  // namespace

// Integer division: 8 sectors get 45 degrees each, 7 get 51 and leave 3 degrees over. Zero sectors
// give 0 instead of a division by zero.
int KVXPickerWheelPopUp::SectorDegrees(int sectors) {
    return sectors > 0 ? 360 / sectors : 0;
}

int KVXPickerWheelPopUp::SectorAt(float angle, int sectors) {
    const int b = SectorDegrees(sectors);
    if (b <= 0) return 0;
    // Expects an angle from 0 up to 360. With 8 sectors, 67.5 is cut to 67, and 45 <= 67 < 90
    // picks sector 1.
    const int whole = static_cast<int>(angle);
    for (int j = 0; j < sectors; ++j)
        if (j * b <= whole && whole < (j + 1) * b) return j;
    return 0;
}

// The random part is added in frames, not seconds: 4 s at 0.02 s a frame is 200, plus 1.5, gives
// 201.
int KVXPickerWheelPopUp::SpinFrames(float rotateTime, float frameTime, float random) {
    return static_cast<int>(rotateTime / frameTime + random);
}

// The speed is down to 1 on the last frame, so 3 frames of 0.5 s turn 1.5 + 1 + 0.5 = 3 degrees.
double KVXPickerWheelPopUp::SpinDegrees(int frames, float frameTime) {
    double degrees = 0;
    float speed = static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        degrees += static_cast<double>(speed * frameTime);
        speed -= 1;
    }
    return degrees;
}

void KVXPickerWheelPopUp::Hide() {
    Log::Info("AudioSourceManger.use.PlayButtonClip();");
    KVXView::Hide();
}

void KVXPickerWheelPopUp::OnStart() {
    KVXLuckyWheelManager* manager = KVXLuckyWheelManager::Instance();
    if (manager == nullptr) {
        Log::Error("Lucky wheel: no KVXLuckyWheelManager in the scene; the wheel cannot spin");
        SetActive(buttonFreeSpin, false);
        SetActive(buttonAdsSpin, false);
        return;
    }
    if (PickerWheelItemList.empty()) Log::Error("Lucky wheel: the wheel has no generated sectors");
    if (auto* free = buttonFreeSpin.get())
        WireButton(Ref<Button>(free->GetComponent<Button>()), this, [this] { Spin(); });
    if (auto* ads = buttonAdsSpin.get())
        WireButton(Ref<Button>(ads->GetComponent<Button>()), this, [this] { AdsSpin(); });
    if (auto* close = buttonClose.get())
        WireButton(Ref<Button>(close->GetComponent<Button>()), this, [this] {
            if (!spinning_) Hide();
        });

    // The manager can be destroyed before this view, so the cleanup asks the reference first. The
    // bindings capture this and must go when the view does.
    const Ref<KVXLuckyWheelManager> owner(manager);
    const int statusToken = manager->SpiningStatus.Binding([this](SpinStatus) { UpdateButtonStatus(); });
    const int countToken = manager->countDown.Binding([this](std::int64_t count) {
        UpdateButtonStatus();
        if (Text* label = freeSpinText.get())
            label->text = count <= 0 ? "Spin" : KVXDate::GetDayHouseMinSecondString(count);
    });
    destroyEvent += [owner, statusToken, countToken] {
        if (KVXLuckyWheelManager* m = owner.get()) {
            m->SpiningStatus.UnBinding(statusToken);
            m->countDown.UnBinding(countToken);
        }
    };
}

void KVXPickerWheelPopUp::UpdateButtonStatus() {
    KVXLuckyWheelManager* manager = KVXLuckyWheelManager::Instance();
    if (manager == nullptr || PickerWheelItemList.empty()) {
        SetActive(buttonFreeSpin, false);
        SetActive(buttonAdsSpin, false);
        return;
    }
    if (manager->SpiningStatus.Get() == SpinStatus::SPINGING) {
        SetActive(buttonFreeSpin, false);
        SetActive(buttonAdsSpin, false);
        SetActive(buttonClose, false);
        return;
    }
    // IDLE and DONE are treated alike; from here the countdown alone decides. With 200 left, the
    // free button shows but cannot be pressed and the ad button is on; at 0 the free button works
    // and the ad button is off.
    const bool coolingDown = manager->countDown.Get() > 0;
    SetActive(buttonFreeSpin, true);
    if (SceneObject* free = buttonFreeSpin.get())
        if (auto* button = free->GetComponent<Button>()) button->interactable = !coolingDown;
    SetActive(buttonAdsSpin, coolingDown);
    SetActive(buttonClose, true);
}

// The first failing test names the refusal. The cooldown is not among the tests, because ad spins
// run during it; the free button's interactable flag enforces it instead.
bool KVXPickerWheelPopUp::CanSpin(bool logRefusal) const {
    const char* refusal = nullptr;
    if (spinning_)
        refusal = "Lucky wheel: already spinning";
    else if (KVXLuckyWheelManager::Instance() == nullptr)
        refusal = "Lucky wheel: no KVXLuckyWheelManager; no spin";
    else if (PickerWheelItemList.empty())
        refusal = "Lucky wheel: no generated sectors; no spin";
    else if (!sceneObject()->activeInHierarchy())
        refusal = "Lucky wheel: the wheel is not shown; no spin";
    if (refusal != nullptr && logRefusal) Log::Warning(refusal);
    return refusal == nullptr;
}

void KVXPickerWheelPopUp::Spin() {
    if (!CanSpin(true)) return;
    const float frameTime = Time::deltaTime();
    // A frame time of 0 would make the division in SpinFrames infinite.
    if (frameTime <= 0) {
        Log::Warning("Lucky wheel: game time stands still; no spin");
        return;
    }
    const int frames =
        SpinFrames(RotateTime, frameTime, Random::Range(RotateTime * 0.25f, RotateTime * 0.5f));
    spinning_ = true;
    KVXLuckyWheelManager::Instance()->SpiningStatus.Set(SpinStatus::SPINGING, true);
    spinRoutine_ = StartRoutine(SpinRoutine(frames));
}

void KVXPickerWheelPopUp::AdsSpin() {
    // Tested here so that no ad is shown for a spin that cannot start, and again in Spin, since
    // things may have changed by the time the reward comes.
    if (!CanSpin(true)) return;
    auto* ads = Orvik::Ads::AdsManager::Instance();
    if (ads == nullptr) {
        Log::Warning("Lucky wheel: no ads; no ad spin");
        return;
    }
    ads->ShowRewardedAd(Orvik::Ads::OwnedAction(this, [this] { Spin(); }), nullptr, 0,
                        Orvik::LevelDifficulty::Normal, "");
}

Routine KVXPickerWheelPopUp::SpinRoutine(int frames) {
    float speed = static_cast<float>(frames);
    for (int i = 0; i < frames; ++i) {
        if (Transform* wheel = PickerWheelTrans.get()) {
            const float z = wheel->localEulerAngles().z + speed * Time::deltaTime();
            wheel->SetLocalEulerAngles(Vector3(0, 0, z));
        }
        speed -= 1;
        co_await Wait::NextFrame();
    }
    FinishSpin();
}

float KVXPickerWheelPopUp::WheelAngle() const {
    const Transform* wheel = PickerWheelTrans.get();
    if (wheel == nullptr) return 0;
    float angle = std::fmod(wheel->localEulerAngles().z, 360.0f);
    // fmod keeps the sign, so -30 becomes 330 and SectorAt gets a value it can place.
    if (angle < 0) angle += 360.0f;
    return angle;
}

void KVXPickerWheelPopUp::OnDisabled() {
    if (!spinning_) return;
    // Stopped first so the routine cannot turn the disc further; the sector under the pointer at
    // this moment is the one paid.
    StopRoutine(spinRoutine_);
    FinishSpin();
}

void KVXPickerWheelPopUp::FinishSpin() {
    // Reached from the routine's end and from OnDisabled; clearing the flag makes the payout
    // happen once per spin.
    if (!spinning_) return;
    spinning_ = false;
    const int count = static_cast<int>(PickerWheelItemInfos.size());
    const int index = SectorAt(WheelAngle(), count);
    // DONE makes the manager stamp the spin time, which restarts the cooldown, after an ad spin
    // too.
    if (KVXLuckyWheelManager* manager = KVXLuckyWheelManager::Instance())
        manager->SpiningStatus.Set(SpinStatus::DONE, true);
    Log::Info(std::to_string(index));
    // A win raises the prize's own counter here and the diamonds below by the same kind of amount.
    // Either list may be too short for the index, hence the two checks.
    if (index < static_cast<int>(PickerWheelItemList.size()))
        if (KVXPickerWheelItem* item = PickerWheelItemList[static_cast<std::size_t>(index)].get())
            item->GetReward();
    if (index >= count) return;
    const KVXPickerWheelItemInfp& prize = PickerWheelItemInfos[static_cast<std::size_t>(index)];
    if (Text* text = winText.get()) text->text = prize.NameItem;
    if (KVXGameDataManager* data = KVXGameDataManager::Instance())
        data->AddDiamonds(prize.Amount);
    else
        Log::Warning("Lucky wheel: no KVXGameDataManager; the diamonds are not paid");
}

void KVXPickerWheelPopUp::GenerateWheel() {
    GenerateLineList();
    GenerateItems();
}

Transform* KVXPickerWheelPopUp::GenerationParent(const Template& sample, const char* what) const {
    if (transform()->childCount() > 0 && sample.valid()) return transform()->GetChild(0);
    Log::Error(std::string("Lucky wheel: no wheel or ") + what + " template to generate on");
    return nullptr;
}

void KVXPickerWheelPopUp::GenerateLineList() {
    for (const auto& line : LineList)
        if (SceneObject* object = line.get()) DestroyImmediate(object);
    LineList.clear();
    Transform* parent = GenerationParent(LineSample, "line");
    if (parent == nullptr) return;
    const int count = static_cast<int>(PickerWheelItemInfos.size());
    const int b = SectorDegrees(count);
    for (int i = 0; i < count; ++i) {
        SceneObject* line = Instantiate(LineSample, parent);
        line->transform()->SetLocalEulerAngles(Vector3(0, 0, static_cast<float>(i * b)));
        LineList.emplace_back(line);
    }
}

void KVXPickerWheelPopUp::GenerateItems() {
    for (const auto& item : PickerWheelItemList)
        if (KVXPickerWheelItem* sector = item.get()) DestroyImmediate(sector->sceneObject());
    // Cleared before the checks, so a failed generation leaves an empty list, which CanSpin
    // refuses and UpdateButtonStatus answers by hiding the spin buttons.
    PickerWheelItemList.clear();
    Transform* parent = GenerationParent(PickerWheelItemSample, "sector");
    if (parent == nullptr) return;
    const int count = static_cast<int>(PickerWheelItemInfos.size());
    const int b = SectorDegrees(count);
    for (int i = 0; i < count; ++i) {
        SceneObject* object = Instantiate(PickerWheelItemSample, parent);
        // Sector 1 of 8 has its middle at 67.5 and is placed at -67.5; turning the disc by 67.5
        // brings it to the top, where SectorAt(67.5, 8) also gives 1.
        const double angle = (i + 0.5) * b;
        object->transform()->SetLocalEulerAngles(Vector3(0, 0, static_cast<float>(-angle)));
        Log::Info("Item " + std::to_string(i) + " -- " + Degrees(angle));
        auto* sector = object->GetComponent<KVXPickerWheelItem>();
        if (sector == nullptr) {
            Log::Error("Lucky wheel: the sector template has no KVXPickerWheelItem");
            DestroyImmediate(object);
            PickerWheelItemList.clear();
            return;
        }
        const KVXPickerWheelItemInfp& info = PickerWheelItemInfos[static_cast<std::size_t>(i)];
        sector->SetItem(info.NameItem, info.Icon, info.Amount);
        PickerWheelItemList.emplace_back(sector);
    }
}

}  // namespace KVXUIManagerV2
