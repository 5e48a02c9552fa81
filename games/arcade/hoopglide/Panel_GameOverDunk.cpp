/*
 * Fills the game-over view once at its start and wires its buttons. Replay and home load a scene,
 * while the continue hides the view and hands the run back to the player object. That object is
 * found by tag, and the score text and the continue both depend on it.
 */
#include "games/arcade/hoopglide/Panel_GameOverDunk.h"

#include <string>

#include "ads/AdsManager.h"
#include "app/NumScene.h"
#include "engine/store/Prefs.h"
#include "games/arcade/hoopglide/DunkButtons.h"
#include "games/arcade/hoopglide/Panel_InGameDunk.h"
#include "games/arcade/hoopglide/PlayerDunk.h"
#include "games/arcade/hoopglide/ScoreDunk.h"

using namespace engine;

namespace Hoopglide {

void Panel_GameOverDunk::OnStart() {
    engine::WireButton(buttonReplay, this, [this] { RePlayGameDunk(); });
    engine::WireButton(buttonHome, this, [this] { BackHomeMain(); });
    engine::WireButton(buttonReshowAds, this, [this] { ReplayShowAdsReward(); });
    FindPlayer();
    ShowHighScoreDunk();
    ShowScoreDunk();
}

// Searches only while no player is held, so repeated calls are cheap after the first success.
void Panel_GameOverDunk::FindPlayer() {
    if (player) return;
    if (SceneObject* tagged = SceneObject::FindWithTag("Player")) player = tagged->GetComponent<PlayerDunk>();
    if (!player) Log::Error("Panel_GameOverDunk: no object tagged \"Player\" with a PlayerDunk");
}

void Panel_GameOverDunk::RePlayGameDunk() {
    Scenes::LoadScene(static_cast<int>(NumScene::HoopglideScene));
}

void Panel_GameOverDunk::BackHomeMain() {
    LeaveForHub();
}

void Panel_GameOverDunk::ReplayShowAdsReward() {
    Orvik::Ads::AdsManager* ads = Orvik::Ads::AdsManager::Instance();
    if (ads == nullptr) {
        Log::Error("Panel_GameOverDunk: no ads manager; no continue");
        return;
    }
    // The continue happens inside the callback, so the view stays up until the reward arrives.
    ads->ShowRewardedAd(Orvik::Ads::OwnedAction(this,
                                                [this] {
                                                    Hide();
                                                    FindPlayer();
                                                    if (player) player->ReplayGameDunk();
                                                    Log::Info("Show Ads Reward");
                                                }),
                        nullptr, 0, Orvik::LevelDifficulty::Normal, "");
}

void Panel_GameOverDunk::ShowHighScoreDunk() {
    // Shows the stored value without comparing it to this run, so a new best must be saved before
    // the view starts. With nothing stored it shows 0.
    if (highScore) highScore->text = std::to_string(Prefs::GetInt(ScoreDunk::kHighScoreKey, 0));
}

void Panel_GameOverDunk::ShowScoreDunk() {
    FindPlayer();
    // Without a player the text keeps the "0" from its layout.
    if (score && player) score->text = std::to_string(player->score);
}

}  // namespace Hoopglide
