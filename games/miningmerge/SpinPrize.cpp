/*
 * Moves the arrow each frame while active, reads the multiplier from its position and writes the
 * multiplied earnings to the label. Either button stops the sweep. Claim waits a second and asks
 * for the video, whose outcomes split: paid adds the bonus and reloads, failed only clears
 * claimPending_ so the button works again.
 */
#include "games/miningmerge/SpinPrize.h"

#include <algorithm>
#include <limits>

#include "ads/AdAssignment.h"
#include "ads/AdsManager.h"
#include "games/miningmerge/UiManager.h"

namespace Digfuse {

void SpinPrize::OnStart() {
    direction = engine::Vector2::right;
    if (!arrow) engine::Log::Warning("Digfuse: the reward bar has no arrow; its multiplier stays");
}

void SpinPrize::OnFrame() {
    if (!active) return;
    if (engine::Transform* a = arrow.get()) {
        engine::Vector3 p = a->localPosition();
        p.x += (direction.x >= 0 ? 1.0f : -1.0f) * speed_arrow * engine::Time::deltaTime();
        if (p.x >= max_dist_arrow)
            direction = engine::Vector2::left;
        else if (p.x <= min_dist_arrow)
            direction = engine::Vector2::right;
        // An overshoot to 253 is set back to 250 after the turn, so the arrow stays on the bar.
        p.x = std::clamp(p.x, min_dist_arrow, max_dist_arrow);
        a->SetLocalPosition(p);
        if (UiManager* ui = UiManager::instance) total_earning = ui->total_coin_in_level;
        // At exactly x 250 no zone matches and 0 comes back, so the last multiplier and its text
        // stay.
        const int next = MultiplierAt(p.x, 0);
        if (next != 0) {
            multi = next;
            if (engine::Text* text = coin_text.get())
                text->text = std::to_string(static_cast<long long>(total_earning) * multi) + "$";
        }
    }
}

int SpinPrize::MultiplierAt(float x, int current) {
    if (x >= -250.0f && x < -160.0f) return 2;
    if (x >= -160.0f && x < -52.0f) return 3;
    if (x >= -52.0f && x < 57.0f) return 5;
    if (x >= 57.0f && x < 165.0f) return 4;
    if (x >= 165.0f && x < 250.0f) return 2;
    return current;
}

void SpinPrize::button_Claim() {
    // Held until the video fails, so repeated clicks ask for one video.
    if (claimPending_) return;
    claimPending_ = true;
    active = false;
    StartRoutine(Claim());
}

engine::Routine SpinPrize::Claim() {
    co_await engine::Wait::Seconds(1.0f);
    auto paid = Orvik::Ads::OwnedAction(this, [this] {
        // Earnings of 100 at multiplier 5 add 400; a multiplier still at 0 adds nothing instead of
        // taking 100 away.
        const long long bonus = static_cast<long long>(total_earning) * std::max(multi - 1, 0);
        if (UiManager* ui = UiManager::instance)
            ui->increase_money(static_cast<int>(std::min<long long>(bonus, std::numeric_limits<int>::max())));
        Reload();
    });
    auto failed = Orvik::Ads::OwnedAction(this, [this] { claimPending_ = false; });
    Tools::PersistentSingleton<AdAssignment>::Instance()->ShowRewardedVideo(
        std::move(paid), std::move(failed), "spin_prize", 0);
}

void SpinPrize::button_NoThanks() {
    active = false;
    Tools::PersistentSingleton<AdAssignment>::Instance()->ShowInterstitial("");
    Reload();
}

void SpinPrize::Reload() {
    engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
}

}  // namespace Digfuse
