/*
 * Closes a run: it shows the points and the stored best, and offers three ways on. Home and reset
 * leave by loading a scene, while replay asks for a rewarded ad whose callback puts the bird back
 * and starts a countdown. The countdown and the banner with the buttons take turns being active,
 * so whatever ends or interrupts the count has to restore that pair.
 */
#include "games/arcade/wingtap/Panel_GameOverBird.h"

#include "ads/AdsManager.h"
#include "app/NumScene.h"
#include "engine/store/Prefs.h"
#include "engine/ui/ButtonWiring.h"
#include "framework/KVXWindow.h"
#include "games/arcade/wingtap/Panel_InGameBird.h"
#include "games/arcade/wingtap/ScoreBird.h"
#include "games/arcade/wingtap/UIsManager.h"

namespace Wingtap {
namespace {

void SetActive(const engine::Ref<engine::SceneObject>& object, bool value) {
    if (engine::SceneObject* target = object.get()) target->SetActive(value);
}

}  // namespace

void Panel_GameOverBird::OnStart() {
    engine::WireButton(homeButton, this, [this] { HomeGameBird(); });
    engine::WireButton(resetButton, this, [this] { ResetGameBird(); });
    engine::WireButton(replayButton, this, [this] { ReplayAdsBird(); });
    player = engine::FindFirst<PlayerBird>();
    RefreshLabels();
    SetActive(countdown, false);
    SetActive(banner, true);
}

void Panel_GameOverBird::Show() {
    KVXView::Show();
    // A death while a continue counts down ends that count: the view stands again with its buttons.
    StopAllRoutines();
    // A stopped CountDown never reaches its own closing lines, so the countdown and banner are put
    // back here.
    SetActive(countdown, false);
    SetActive(banner, true);
    RefreshLabels();
}

void Panel_GameOverBird::RefreshLabels() {
    // ScoreBird stores a new best at the moment it is reached, so the stored value already
    // includes the run that just ended.
    if (engine::Text* best = highScore.get())
        best->text = std::to_string(engine::Prefs::GetInt(ScoreBird::kHighScoreKey, 0));
    const auto* manager = engine::FindFirst<GameManagerBird>();
    if (engine::Text* points = score.get()) points->text = std::to_string(manager ? manager->scoreBird : 0);
}

void Panel_GameOverBird::HomeGameBird() {
    if (auto* window = engine::FindFirst<UIsManager>(true)) {
        window->LoadHomeMainBird();
        return;
    }
    engine::Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

void Panel_GameOverBird::ResetGameBird() {
    engine::Scenes::LoadScene(static_cast<int>(NumScene::WingtapScene));
}

void Panel_GameOverBird::ReplayAdsBird() {
    Orvik::Ads::AdsManager::Instance()->ShowRewardedAd(
        Orvik::Ads::OwnedAction(this, [this] { OnRewarded(); }), nullptr, 0, Orvik::LevelDifficulty::Normal,
        "");
}

void Panel_GameOverBird::ButtonOK() {
    if (engine::Animator* animator = animatorGameOver.get()) animator->SetTrigger("IsClose");
}

// The bird's hold and its grace second run in its own routines, separate from the count started
// here.
void Panel_GameOverBird::OnRewarded() {
    if (PlayerBird* bird = player.get()) bird->ReplayGameBird();
    StartRoutine(CountDown());
}

engine::Routine Panel_GameOverBird::CountDown() {
    SetActive(countdown, true);
    // Hiding the banner takes the buttons out of reach, replay included, while the count runs.
    SetActive(banner, false);
    co_await engine::Wait::Seconds(1.0f);
    if (engine::Text* label = textCountdown.get()) label->text = "2";
    co_await engine::Wait::Seconds(1.0f);
    if (engine::Text* label = textCountdown.get()) label->text = "1";
    co_await engine::Wait::Seconds(1.0f);
    if (engine::Text* label = textCountdown.get()) label->text = "0";
    Hide();
    if (auto* top = KVXUIManagerV2::KVXWindow::FindTopWindow()) top->ShowSubView<Panel_InGameBird>();
    SetActive(countdown, false);
    SetActive(banner, true);
    RefreshLabels();
}

}  // namespace Wingtap
