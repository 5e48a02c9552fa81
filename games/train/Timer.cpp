/*
 * Takes the frame's delta off timeRemaining while timerIsRunning holds and writes the result to
 * the label through Format. The frame that crosses zero still only updates the label; the next one
 * swaps the HUD and the enemy for the game-over object and clears the flag, so the ending runs
 * once.
 */
#include "games/train/Timer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace Rumbleton {

using namespace engine;

std::string Timer::Format(float timeToDisplay) {
    // 9.5 becomes 10.5 and reads "00:10"; 59.2 becomes 60.2 and reads "01:00".
    float shown = timeToDisplay + 1.0f;
    if (!std::isfinite(shown) || shown < 0.0f) shown = 0.0f;
    const int minutes = static_cast<int>(std::floor(shown / 60.0f));
    const int seconds = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void Timer::OnStart() {
    timerIsRunning = true;
}

void Timer::OnFrame() {
    if (!timerIsRunning) return;
    Text* label = timeText.get();
    if (timeRemaining > 0.0f) {
        timeRemaining -= Time::deltaTime();
        if (label) label->text = Format(timeRemaining);
        return;
    }
    Log::Info("Time has run out!");
    timeRemaining = 0.0f;
    timerIsRunning = false;
    if (SceneObject* over = UIGameOver.get()) over->SetActive(true);
    if (SceneObject* hud = IUPrincepal.get()) hud->SetActive(false);
    if (SceneObject* enemy = Enemy.get()) enemy->SetActive(false);
}

}  // namespace Rumbleton
