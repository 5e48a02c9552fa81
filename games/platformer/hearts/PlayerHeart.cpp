/*
 * Keeps the shared heart count and makes the popup's buttons follow it. Every change goes through
 * ModifyHeart, which clamps the count, redraws the images and sets the buttons; TakeDamage adds
 * the die step and, at zero hearts, opens the popup and stops the game. MoreHeart and Revival give
 * a heart back from a rewarded video's callback. None of them saves, because OnLateFrame writes
 * the state out after each frame.
 */
#include "games/platformer/hearts/PlayerHeart.h"

#include <algorithm>

#include "ads/AdAssignment.h"
#include "ads/AdsGameManager.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayersManager.h"
#include "games/platformer/flow/MenuManager.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/save/SaveSystem.h"

namespace Tandemtrek {
namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* target = object.get()) target->SetActive(visible);
}

AdAssignment* Ads() {
    return Tools::PersistentSingleton<AdAssignment>::Instance();
}

}  // namespace

void PlayerHeart::OnStart() {
    if (const auto saved = SaveSystem::LoadPlayer()) life = saved->health;
    // Covers both sources, the saved record and the scene value: 7 becomes 3 and -1 becomes 0.
    life = std::clamp(life, 0, kMaxLife);
    ShowHearts();
}

void PlayerHeart::OnLateFrame() {
    SaveSystem::SavePlayer(*this);
}

void PlayerHeart::ShowHearts() {
    // Image i is lit while i < life, so 2 hearts light images 0 and 1.
    for (std::size_t i = 0; i < hearts.size(); ++i) Show(hearts[i], static_cast<std::int32_t>(i) < life);
}

bool PlayerHeart::GateOpen() const {
    AdsGameManager* gate = AdsGameManager::Instance();
    if (gate == nullptr) {
        engine::Log::Error("PlayerHeart: no AdsGameManager in the scene; the rewarded heart stays closed");
        return false;
    }
    return gate->CheckDayToUnlockModes();
}

void PlayerHeart::ModifyHeart(std::int32_t amount) {
    // Added in 64 bits so that a large amount cannot overflow before the clamp: 3 plus the largest
    // 32-bit value still ends as 3.
    const std::int64_t next = static_cast<std::int64_t>(life) + amount;
    life = static_cast<std::int32_t>(std::clamp<std::int64_t>(next, 0, kMaxLife));
    ShowHearts();
    // With a heart left the player may retry, and go on if the next stage is already unlocked;
    // with none left both ways are closed.
    if (life > 0) {
        Show(buttonRetry, true);
        const StageManager* stages = StageManager::Instance();
        if (stages == nullptr)
            engine::Log::Warning("PlayerHeart: no StageManager in the scene; next stays hidden");
        Show(buttonNext, stages != nullptr && stages->IsNextStageUnlocked());
    } else {
        Show(buttonRetry, false);
        Show(buttonNext, false);
    }
    Show(buttonContinue, false);
}

void PlayerHeart::DieStep() {
    const PlayersManager* manager = engine::FindFirst<PlayersManager>();
    if (manager == nullptr) return;
    Player* target = manager->CurrentPlayer();
    // The current character counts only if it is active and under control. Otherwise the first
    // active one in the list is taken, even if it is not being controlled.
    if (target == nullptr || !target->sceneObject()->activeInHierarchy() || !target->Controller ||
        !target->Controller->IsControlling()) {
        target = nullptr;
        for (const engine::Ref<Player>& ref : manager->players) {
            Player* player = ref.get();
            if (player != nullptr && player->sceneObject()->activeInHierarchy()) {
                target = player;
                break;
            }
        }
    }
    // The fallback character was not checked for a controller, so it is checked here.
    if (target != nullptr && target->Controller) target->Controller->Die();
}

// The die step plays for every hit, also when hearts remain; the rest runs only at zero.
// ModifyHeart comes first because that test reads the new count.
void PlayerHeart::TakeDamage(std::int32_t damage) {
    ModifyHeart(-damage);
    DieStep();
    if (life != 0) return;
    Show(menuObject, true);
    if (!hearts.empty()) Show(hearts.front(), false);
    // Asked once, so the extra-heart offer and the revival button agree.
    const bool gateOpen = GateOpen();
    Show(moreHeart, gateOpen);
    if (revival) revival->sceneObject()->SetActive(gateOpen);
    Show(FailText, true);
    Show(PassText, false);
    // The popup is the menu's: it says why it opened and leads back to the lobby.
    if (MenuManager* menus = MenuManager::Instance()) {
        const StageManager* stages = StageManager::Instance();
        menus->ShowOutOfHearts(stages != nullptr ? stages->CurrentStageIndex : 0);
    }
    // The game stops before the ad asks, so the ad gives back a stopped game.
    Helper::PauseGame();
    Ads()->ShowInterstitial("", 0);
}

// Adds the heart but leaves the popup open and the game stopped; the retry button returns through
// ModifyHeart.
void PlayerHeart::MoreHeart() {
    engine::Ref<PlayerHeart> self(this);
    Ads()->ShowRewardedVideo(
        [self] {
            if (PlayerHeart* hearts = self.get()) hearts->ModifyHeart(1);
        },
        nullptr, "", 0);
}

void PlayerHeart::Revival() {
    engine::Ref<PlayerHeart> self(this);
    Ads()->ShowRewardedVideo(
        [self] {
            // The player may have left the scene while the video ran; then there is no heart count
            // to change and no popup to close.
            PlayerHeart* hearts = self.get();
            if (hearts == nullptr) return;
            // The heart is added before the game runs again, so play resumes with at least one.
            hearts->ModifyHeart(1);
            Helper::ResumeGame();
            Show(hearts->menuObject, false);
        },
        nullptr, "", 0);
}

}  // namespace Tandemtrek
