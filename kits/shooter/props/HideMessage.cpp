/*
 * Flips a flag on each F1 press and writes the matching colour every frame, so the text object
 * itself stays active.
 */
#include "kits/shooter/props/HideMessage.h"

#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace MossgateFPS {

void HideMessage::OnStart() {
    text = GetComponent<engine::Text>();
}

void HideMessage::OnFrame() {
    if (engine::Input::GetKeyDown(engine::KeyCode::F1)) visible = !visible;
    if (text) text->color = visible ? engine::Color::white : engine::Color(1, 1, 1, 0);
}

}  // namespace MossgateFPS
