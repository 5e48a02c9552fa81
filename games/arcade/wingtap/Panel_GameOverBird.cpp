#include "games/arcade/wingtap/Panel_GameOverBird.h"

#include "ads/AdsManager.h"
#include "app/NumScene.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/ButtonWiring.h"
#include "framework/KVXWindow.h"
#include "games/arcade/wingtap/Panel_InGameBird.h"
#include "games/arcade/wingtap/ScoreBird.h"
#include "games/arcade/wingtap/UIsManager.h"

namespace Wingtap {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
    if (engine::GameObject* target = object.get()) target->SetActive(value);
}

}  // namespace

void Panel_GameOverBird::Start() {
    engine::WireButton(homeButton, this, [this] { HomeGameBird(); });
    engine::WireButton(resetButton, this, [this] { ResetGameBird(); });
    engine::WireButton(replayButton, this, [this] { ReplayAdsBird(); });
    player = engine::FindObjectOfType<PlayerBird>();
    RefreshLabels();
    SetActive(countdown, false);
    SetActive(banner, true);
}

void Panel_GameOverBird::Show() {
    KVXView::Show();
    RefreshLabels();
}

void Panel_GameOverBird::RefreshLabels() {
    if (engine::Text* best = highScore.get())
        best->text = std::to_string(engine::PlayerPrefs::GetInt(ScoreBird::kHighScoreKey, 0));
    const auto* manager = engine::FindObjectOfType<GameManagerBird>();
    if (engine::Text* points = score.get()) points->text = std::to_string(manager ? manager->scoreBird : 0);
}

void Panel_GameOverBird::HomeGameBird() {
    if (auto* window = engine::FindObjectOfType<UIsManager>(true)) {
        window->LoadHomeMainBird();
        return;
    }
    engine::SceneManager::LoadScene(static_cast<int>(NumScene::MainScene));
}

void Panel_GameOverBird::ResetGameBird() {
    engine::SceneManager::LoadScene(static_cast<int>(NumScene::WingtapScene));
}

void Panel_GameOverBird::ReplayAdsBird() {
    Orvik::Ads::AdsManager::Instance()->ShowRewardedAd(
        Orvik::Ads::OwnedAction(this, [this] { OnRewarded(); }), nullptr, 0, Orvik::LevelDifficulty::Normal,
        "");
}

void Panel_GameOverBird::ButtonOK() {
    if (engine::Animator* animator = animatorGameOver.get()) animator->SetTrigger("IsClose");
}

void Panel_GameOverBird::OnRewarded() {
    if (PlayerBird* bird = player.get()) bird->ReplayGameBird();
    StartCoroutine(CountDown());
}

engine::Routine Panel_GameOverBird::CountDown() {
    SetActive(countdown, true);
    SetActive(banner, false);
    co_await engine::WaitForSeconds(1.0f);
    if (engine::Text* label = textCountdown.get()) label->text = "2";
    co_await engine::WaitForSeconds(1.0f);
    if (engine::Text* label = textCountdown.get()) label->text = "1";
    co_await engine::WaitForSeconds(1.0f);
    if (engine::Text* label = textCountdown.get()) label->text = "0";
    Hide();
    if (auto* top = KVXUIManagerV2::KVXWindow::FindTopWindow()) top->ShowSubView<Panel_InGameBird>();
    SetActive(countdown, false);
    SetActive(banner, true);
    RefreshLabels();
}

}  // namespace Wingtap
