/*
 * Keeps one live manager, which loads the save on creation and may refill the lives on start, so
 * the load has to come first.
 */
#include "games/colourgate/menus/StartManager.h"

#include "engine/core/SafeMath.h"
#include "engine/input/Input.h"
#include "games/colourgate/save/SaveLoad.h"

using namespace engine;

namespace Lumora::Modules::Orbshift {

namespace {
Ref<StartManager>& Live() {
    static Ref<StartManager> live;
    // Registers a reset for the static reference, which would otherwise outlast the scenes.
    [[maybe_unused]] static const bool registered = Statics::Register(&live, [] { live.reset(); });
    return live;
}
}  // namespace

StartManager* StartManager::Instance() { return Live().get(); }

void StartManager::OnCreate() {
    // A second manager removes itself before it can load the save again.
    if (Live() && Live().get() != this) {
        Destroy(sceneObject());
        return;
    }
    Live() = this;
    SaveLoad::LoadSavedGame(livesInNMode, livesInLMode);
}

void StartManager::OnDestroyed() {
    // A removed duplicate must not clear the reference to the live one.
    if (Live().get() == this) Live().reset();
}

void StartManager::OnStart() {
    // The null test comes before the record is used. A refill replaces the lives with the base
    // amount plus the bonus.
    if (isSetLivesEngine && SaveLoad::savedGame && !SaveLoad::IsLimitedLivesDate(daysInLives)) {
        GameInfo& record = *SaveLoad::savedGame;
        // Bonus counters come from the save file and stop at the ends of the int range.
        record.normalLives = AddClamped(livesInNMode, record.bonusNormalLives);
        record.levelLives = AddClamped(livesInLMode, record.bonusLevelLives);
    }
    Screen::SetOrientation(ScreenOrientation::Portrait);
}

void StartManager::OnFrame() {
    if (Input::GetKeyDown(KeyCode::Escape)) Application::Quit();
}

}  // namespace Lumora::Modules::Orbshift
