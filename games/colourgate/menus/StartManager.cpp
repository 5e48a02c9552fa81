#include "games/colourgate/menus/StartManager.h"

#include "engine/input/Input.h"
#include "games/colourgate/save/SaveLoad.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {
Ref<StartManager>& Live() {
    static Ref<StartManager> live;
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}
}  // namespace

StartManager* StartManager::Instance() { return Live().get(); }

void StartManager::Awake() {
    if (Live() && Live().get() != this) {
        Destroy(gameObject());
        return;
    }
    Live() = this;
    SaveLoad::LoadSavedGame(livesInNMode, livesInLMode);
}

void StartManager::OnDestroy() {
    if (Live().get() == this) Live().reset();
}

void StartManager::Start() {
    if (isSetLivesEngine && SaveLoad::savedGame && !SaveLoad::IsLimitedLivesDate(daysInLives)) {
        GameInfo& record = *SaveLoad::savedGame;
        record.normalLives = livesInNMode + record.bonusNormalLives;
        record.levelLives = livesInLMode + record.bonusLevelLives;
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

void StartManager::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

}  // namespace Lumora::Modules::Orbshift
