#include "kits/shooter/world/GameManagerDemo.h"

#include "engine/core/Scenes.h"
#include "engine/input/Input.h"

namespace MossgateFPS {

void GameManagerDemo::OnFrame() {
    if (engine::Input::GetKeyDown(engine::KeyCode::T))
        engine::Scenes::LoadScene(engine::Scenes::GetActiveScene().buildIndex);
}

}  // namespace MossgateFPS
