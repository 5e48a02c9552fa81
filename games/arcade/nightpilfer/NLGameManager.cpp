/*
 * Drives a run through Idle, Playing and Dead, and connects the player to the columns, panels,
 * score and ads. The player reports back through two callbacks set in OnStart, one for death and
 * one for a scoring jump. Columns move only in the Playing state, so changing the state is what
 * starts and stops the world. After a death, RestartGameAds resets the player and Respawn resumes
 * the run after a wait.
 */
#include "games/arcade/nightpilfer/NLGameManager.h"

#include "ads/AdsGameManager.h"
#include "engine/physics2d/Physics2D.h"
#include "games/arcade/nightpilfer/NLAudioManager.h"
#include "games/arcade/nightpilfer/NLColumnManager.h"
#include "games/arcade/nightpilfer/NLPlayer.h"
#include "games/arcade/nightpilfer/NLPlayerAnimation.h"
#include "games/arcade/nightpilfer/NLScore.h"
#include "games/arcade/nightpilfer/UIManager.h"

using namespace engine;

namespace Nightpilfer {

namespace {

// Body type and trigger flag change together: kinematic with a trigger parks the player during the
// respawn wait, dynamic with a solid collider lets it run and land again.
void SetPlayerBody(NLPlayer* player, BodyType2D type, bool trigger) {
    if (player->thisRigidbody) player->thisRigidbody->SetBodyType(type);
    if (auto* collider = player->GetComponent<Collider2D>()) collider->SetIsTrigger(trigger);
}

}  // namespace

void NLGameManager::OnStart() {
    Screen::SetOrientation(ScreenOrientation::Portrait);
    cam = Camera::main();
    gameManager = FindFirst<NLGameManager>();
    playerAnimation = FindFirst<NLPlayerAnimation>();
    isPlay = false;
    GameState = GameState::Idle;
    if (!Player) {
        Log::Warning("Nightpilfer: the game manager has no player");
        return;
    }
    // Kept for RestartGameAds, which places the player relative to this point.
    startPos = Player->transform()->position();
    // Both callbacks capture this manager, so it must outlive any call the player makes through
    // them.
    Player->GameOver = [this] { GameOver(); };
    Player->IncreaseScore = [this](int score) { IncreaseScoreAndSpeed(score); };
    if (Player->thisRigidbody) Player->thisRigidbody->SetBodyType(BodyType2D::Dynamic);
}

void NLGameManager::OnFrame() {
    if (GameState == GameState::Playing && NLColumnManager) NLColumnManager->MovingAllColumn();
}

void NLGameManager::StartGame() {
    // Once first is cleared, later calls stop here and cannot start the platform's tween again; a
    // continue goes through Respawn instead.
    if (!first) return;
    first = false;
    isPlay = true;
    GameState = GameState::Playing;
    if (NLColumnManager) NLColumnManager->MoveInitColumn();
}

void NLGameManager::GameOver() {
    // Leaving Playing stops the columns from the next OnFrame on.
    GameState = GameState::Dead;
    if (Player) {
        Player->PlayerState = PlayerState::JumpTwice;
        // As a trigger the collider no longer blocks against columns; Respawn makes it solid
        // again.
        if (auto* collider = Player->GetComponent<Collider2D>()) collider->SetIsTrigger(true);
    }
    ShowPanels(false);
    PlaySound("Death");
    if (Player && Player->thisRigidbody) Player->thisRigidbody->SetBodyType(BodyType2D::Kinematic);
    if (NLScore* score = FindFirst<NLScore>()) {
        // The score steps come before the ad request, so they also run when there is no ads
        // manager and the method returns early.
        score->ScoreNL();
        score->HighSocreNL();
    }
    AdsGameManager* pacing = AdsGameManager::Instance();
    if (pacing == nullptr) {
        Log::Warning("Nightpilfer: no AdsGameManager in the scene; the game over asks for no ad");
        return;
    }
    pacing->ShowAdsInterGame();
}

void NLGameManager::IncreaseScoreAndSpeed(int Score) {
    // A negative DeltaSpeed speeds the columns up: 6 minus -0.001 gives 6.001. This happens even
    // when there is no UI to show the score.
    if (NLColumnManager) NLColumnManager->InitMoveSpeed -= NLColumnManager->DeltaSpeed;
    if (!UIManager) return;
    if (UIManager->PlayingPanel) UIManager->PlayingPanel->SetScoreText(Score);
    UIManager->SetScore(Score);
}

void NLGameManager::RestartGameAds() {
    if (playerAnimation) playerAnimation->SetCharacterState("fly");
    // Idle keeps the columns still during the wait, since OnFrame moves them only while Playing.
    GameState = GameState::Idle;
    if (Player) {
        Player->isDead = false;
        Player->PlayerState = PlayerState::OnGround;
        // Two units left of the start, at the starting height: a start x of 1 gives -1.
        Player->transform()->SetPosition(startPos - Vector3(2, 0, 0));
        SetPlayerBody(Player, BodyType2D::Kinematic, true);
    }
    StartRoutine(Respawn());
}

Routine NLGameManager::Respawn() {
    // Counts whole seconds, so 1.5 takes two waits and 0 resumes at once.
    float counter = duration;
    while (counter > 0.0f) {
        co_await Wait::Seconds(1.0f);
        counter -= 1.0f;
    }
    isPlay = true;
    GameState = GameState::Playing;
    if (Player) SetPlayerBody(Player, BodyType2D::Dynamic, false);
    // The panels are swapped here instead of in RestartGameAds, so the lose panel is not hidden
    // before the wait is over.
    if (UIManager && UIManager->LosePanel) UIManager->LosePanel->sceneObject()->SetActive(false);
    if (UIManager && UIManager->PlayingPanel) UIManager->PlayingPanel->sceneObject()->SetActive(true);
}

// The two panels get opposite states; if one is missing, the other is still switched.
void NLGameManager::ShowPanels(bool playing) {
    if (!UIManager) {
        Log::Warning("Nightpilfer: the game manager has no UI root");
        return;
    }
    if (UIManager->LosePanel) UIManager->LosePanel->sceneObject()->SetActive(!playing);
    if (UIManager->PlayingPanel) UIManager->PlayingPanel->sceneObject()->SetActive(playing);
}

}  // namespace Nightpilfer
