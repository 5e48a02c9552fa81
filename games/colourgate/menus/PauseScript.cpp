#include "games/colourgate/menus/PauseScript.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

void PauseScript::OnStart() {
    if (pauseOnStart) Pause();
}

void PauseScript::Pause() {
    // A second pause must not remember the stopped clock as the one to return to.
    if (Time::timeScale() != 0) prevTimeScale = Time::timeScale();
    Time::SetTimeScale(0);
}

void PauseScript::Resume() { Time::SetTimeScale(prevTimeScale); }

}  // namespace Lumora::Modules::Orbshift
