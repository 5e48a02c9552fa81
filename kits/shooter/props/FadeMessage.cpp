/*
 * Lowers the text's alpha each frame while it holds words; at zero it empties the text and
 * restores full alpha for the next message.
 */
#include "kits/shooter/props/FadeMessage.h"

#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"

namespace MossgateFPS {

engine::Text* FadeMessage::_text = nullptr;

namespace {

[[maybe_unused]] const bool registered =
    engine::Statics::Register(&FadeMessage::_text, [] { FadeMessage::_text = nullptr; });

}  // namespace

void FadeMessage::OnEnabled() {
    _text = GetComponent<engine::Text>();
}

void FadeMessage::OnFrame() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) return;
    if (!text->text.empty()) {
        // At fadeSpeed 3 the alpha runs from 1 to 0 in a third of a second.
        decrease -= engine::Time::deltaTime() * fadeSpeed;
        text->color = engine::Color(1, 1, 1, decrease);
    }
    if (text->color.a <= 0) {
        decrease = 1;
        text->color = engine::Color::white;
        text->text.clear();
    }
}

void FadeMessage::OnDestroyed() {
    // Another instance may have claimed the shared pointer since, so only its own is cleared.
    if (_text == GetComponent<engine::Text>()) _text = nullptr;
}

}  // namespace MossgateFPS
