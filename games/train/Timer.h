#pragma once
// The round's countdown: "mm:ss" on the HUD each frame; when it runs out, the game-over screen
// shows and the in-play HUD and the spider go.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class SceneObject;
class Text;
}  // namespace engine

namespace Rumbleton {

class Timer : public engine::Component {
  public:
    float timeRemaining = 10.0f;
    bool timerIsRunning = false;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::SceneObject> IUPrincepal;
    engine::Ref<engine::SceneObject> UIGameOver;
    engine::Ref<engine::SceneObject> Enemy;

    // "{minutes:00}:{seconds:00}" of the time shown for `timeToDisplay` (one second ahead, so the
    // last second reads "00:01"); never negative.
    static std::string Format(float timeToDisplay);

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace Rumbleton
