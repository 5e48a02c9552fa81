/*
 * Sets up the opening view: play hands over to the tap view, and two buttons switch the best-score
 * card on and off. The stored best is read once at set-up, not each time the card is opened.
 */
#include "games/arcade/wingtap/Panel_HomeBird.h"

#include "engine/store/Prefs.h"
#include "engine/ui/ButtonWiring.h"
#include "framework/KVXWindow.h"
#include "games/arcade/wingtap/Panel_TapBird.h"
#include "games/arcade/wingtap/ScoreBird.h"

void Panel_HomeBird::OnStart() {
    // The card starts hidden whatever state the scene left it in; ShowHighScore turns it on.
    if (engine::SceneObject* card = highScore.get()) card->SetActive(false);
    if (engine::Text* label = textHighScore.get())
        label->text = std::to_string(engine::Prefs::GetInt(Wingtap::ScoreBird::kHighScoreKey, 0));
    engine::WireButton(buttonPlay, this, [this] { PlayBird(); });
    engine::WireButton(buttonHighScore, this, [this] { ShowHighScore(); });
    engine::WireButton(buttonHide, this, [this] { HideHighScore(); });
}

void Panel_HomeBird::PlayBird() {
    if (auto* top = KVXUIManagerV2::KVXWindow::FindTopWindow()) top->ShowSubView<Wingtap::Panel_TapBird>();
    Hide();
}

void Panel_HomeBird::ShowHighScore() {
    if (engine::SceneObject* card = highScore.get()) card->SetActive(true);
}

void Panel_HomeBird::HideHighScore() {
    if (engine::SceneObject* card = highScore.get()) card->SetActive(false);
}
