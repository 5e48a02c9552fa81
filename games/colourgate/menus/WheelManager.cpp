/*
 * Takes the prize wheel through a cycle of three states: Empty accepts a press, Running turns the
 * wheel on late frames, and Finished shows the result until the wait is over. The end of a spin
 * stores the moment, pays the sector and locks the wheel. The countdown is worked out from that
 * stored moment on each tick, not kept in a counter, so it stays right after leaving the scene.
 * Coins and unlocked characters live in SaveLoad's shared save.
 */
#include "games/colourgate/menus/WheelManager.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/audio/AudioSource.h"
#include "engine/core/SafeMath.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/save/Constants.h"
#include "games/colourgate/save/SaveLoad.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {

// Holds the one live wheel. The callback given to Statics empties the reference when the statics
// are reset.
Ref<WheelManager>& Live() {
    static Ref<WheelManager> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}

std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// Accepts one to nine digits, so the largest value, 999999999, fits an int and stoi cannot throw.
// A missing id, a sign or a letter gives no number.
std::optional<int> Number(const std::optional<std::string>& id) {
    if (!id || id->empty() || id->size() > 9) return std::nullopt;
    for (char c : *id)
        if (c < '0' || c > '9') return std::nullopt;
    return std::stoi(*id);
}

}  // namespace

// The order is the payout rule: the index is the sector SectorAt returns. The entry count times
// kSectorDegrees must stay 360.
const std::array<WheelSector, 8> WheelManager::kSectors{{
    {Constants::LUCKY_PRIZE_TEXT, "BALL", 0, true},
    {"10 STARS", "10", 10, false},
    {"25 STARS", "25", 25, false},
    {"0 STARS", "0", 0, false},
    {"99 STARS", "99", 99, false},
    {"50 STARS", "50", 50, false},
    {"25 STARS", "25", 25, false},
    {"0 STARS", "0", 0, false},
}};

std::size_t WheelManager::SectorAt(float degrees) {
    // fmod keeps the sign of its input: -30 stays -30, becomes 330 on the next line and lands in
    // sector 7.
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    const auto k = static_cast<std::size_t>(d / kSectorDegrees);
    // A tiny negative angle plus 360 can round to exactly 360, which would give index 8; it counts
    // as the last sector.
    return k < kSectors.size() ? k : kSectors.size() - 1;
}

WheelManager* WheelManager::Instance() {
    return Live().get();
}

void WheelManager::OnCreate() {
    // A second wheel removes itself and leaves the first in place. OnDestroyed makes the same
    // comparison, so the duplicate's end does not clear the live reference.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
    RegisterMethod("CountDownTime", [this] { CountDownTime(); });
}

void WheelManager::OnDestroyed() {
    if (Live().get() == this) Live().reset();
}

void WheelManager::OnStart() {
    if (!SaveLoad::savedGame) SaveLoad::LoadSavedGame();
    spinState = SpinState::Empty;
    if (!soundSource && !soundSourceTag.empty()) soundSource = SceneObject::FindWithTag(soundSourceTag);
    ShowCoins();
    if (titleText) {
        std::string title(Constants::TITLE_PRIZE_TEXT);
        // The title constant must contain the six-character mark, since replace throws when find
        // comes back empty-handed.
        title.replace(title.find("{0:00}"), 6, TwoDigits(Constants::PRIZE_HOUR_DELTA));
        titleText->text = title;
    }
    randomSpeed = static_cast<float>(Random::Range(1, 20));
    // A spin stored later than now (the clock was turned back) counts from now.
    const auto now = Clock::LocalNow();
    if (const auto last = SaveLoad::GetLastPrizeDate(); last && *last > now) SaveLoad::SaveLastPrizeDate(now);
    if (SaveLoad::CanUsePrizeWheel()) {
        if (lockPanel) lockPanel->SetActive(false);
    } else {
        Lock();
    }
}

void WheelManager::Lock() {
    if (lockPanel) lockPanel->SetActive(true);
    if (spinButton) spinButton->interactable = false;
    // Cancelling first keeps a repeated lock from running two timers. The direct call fills in the
    // text at once instead of after the first second.
    CancelCalls("CountDownTime");
    CountDownTime();
    CallRepeating("CountDownTime", 1, 1);
}

void WheelManager::Unlock() {
    CancelCalls("CountDownTime");
    if (lockPanel) lockPanel->SetActive(false);
    // Only a wheel that has spun needs its speed and panels put back; after a locked start the
    // state is still Empty.
    if (spinState == SpinState::Finished) {
        spinState = SpinState::Empty;
        currentSpeed = 10;
        isDecVelocity = false;
        if (resultPanel) resultPanel->SetActive(false);
        if (wheelPanel) wheelPanel->SetActive(true);
    }
    if (spinButton) spinButton->interactable = true;
}

void WheelManager::CountDownTime() {
    const auto last = SaveLoad::GetLastPrizeDate();
    if (!last) return;
    // Whole seconds still to wait, rounded up: zero only once the time is over.
    const auto remaining = std::chrono::ceil<std::chrono::seconds>(
        *last + std::chrono::hours(Constants::PRIZE_HOUR_DELTA) - Clock::LocalNow());
    const long long seconds = remaining.count() > 0 ? remaining.count() : 0;
    // 3725 seconds read as 01:02:05.
    if (hourText)
        hourText->text =
            TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds / 60 % 60) + ":" + TwoDigits(seconds % 60);
    if (seconds == 0) Unlock();
}

void WheelManager::ButtonSpinStart() {
    if (spinState != SpinState::Empty || (lockPanel && lockPanel->activeSelf())) return;
    spinState = SpinState::Running;
    if (spinButton) spinButton->interactable = false;
}

void WheelManager::OnLateFrame() {
    if (spinState != SpinState::Running) return;
    const float step = Time::deltaTime();
    // Lerp only creeps towards its target, so the turning point lies one below it: with
    // randomSpeed 5 the speed heads for 15 and starts to fall once past 14. The flag then stays
    // set, or the wheel would speed up again below 14.
    if (!isDecVelocity && currentSpeed <= randomSpeed + 9) {
        currentSpeed = math::Lerp(currentSpeed, randomSpeed + 10, step);
    } else {
        isDecVelocity = true;
        currentSpeed = math::Lerp(currentSpeed, 0.0f, step);
    }
    if (wheelGO) wheelGO->transform()->Rotate(Vector3(0, 0, -currentSpeed));
    // The fall towards zero never quite arrives either, so a speed of 1 ends the spin.
    if (currentSpeed <= 1) FinishSpin();
}

void WheelManager::FinishSpin() {
    spinState = SpinState::Finished;
    // Must come before Lock, whose countdown reads this date; with an expired date it would unlock
    // at once.
    SaveLoad::SaveLastPrizeDate(Clock::LocalNow());
    const float angle = wheelGO ? wheelGO->transform()->eulerAngles().z : 0.0f;
    if (wheelPanel) wheelPanel->SetActive(false);
    if (resultPanel) resultPanel->SetActive(true);
    Pay(kSectors[SectorAt(angle)]);
    SaveLoad::SaveCoin();
    ShowCoins();
    Lock();
}

void WheelManager::Pay(const WheelSector& sector) {
    if (prizeText) prizeText->text = std::string(sector.prizeText);
    // Clears a picture left by an earlier win; only the character branch shows it again.
    if (characterImage) characterImage->sceneObject()->SetActive(false);
    if (!SaveLoad::savedGame) return;
    if (!sector.character) {
        SaveLoad::savedGame->coins = AddClamped(SaveLoad::savedGame->coins, sector.coins);
        return;
    }
    CharacterInfo* locked = SaveLoad::GetFirstLockCharacter();
    if (!locked) return;
    const std::optional<int> number = Number(locked->id);
    if (!number) return;
    const CharacterManager* pictures = CharacterManager::Instance();
    // The shop may hold fewer pictures than there are characters.
    if (characterImage && pictures && *number >= 1 &&
        static_cast<std::size_t>(*number) <= pictures->characterSprites.size()) {
        // Ids count from 1, so id "3" takes the picture at index 2.
        characterImage->sprite = pictures->characterSprites[static_cast<std::size_t>(*number - 1)];
        characterImage->sceneObject()->SetActive(true);
    }
    // Outside the picture check, so the character is won even when no picture can be shown. The id
    // is known to be set, because Number returned a value.
    SaveLoad::UnlockCharacter(*locked->id);
}

void WheelManager::ShowCoins() {
    if (coinText && SaveLoad::savedGame) coinText->text = std::to_string(SaveLoad::savedGame->coins);
}

void WheelManager::GoToHomeScene() {
    Time::SetTimeScale(1);
    if (soundSource && soundLoad) {
        if (auto* source = soundSource->GetComponent<AudioSource>()) source->PlayOneShot(soundLoad);
    }
    Scenes::LoadScene(homeSceneName);
}

}  // namespace Lumora::Modules::Orbshift
