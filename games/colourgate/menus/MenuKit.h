#pragma once
// What the colour-gate scenes share: the backdrop camera, the scene's sound object (it loops the
// game's tune and plays every effect), the sound button, labels and button bindings.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Ui.h"

namespace engine {
class AudioClip;
class AudioSource;
class Sprite;
}  // namespace engine

namespace Lumora::Modules::Orbshift::MenuKit {

// The game's looping tune, made once.
std::shared_ptr<engine::AudioClip> Music();
// The chime of a prize.
std::shared_ptr<engine::AudioClip> WinSound();

// The orthographic camera in front of the game's backdrop.
engine::SceneObject* MakeCamera();
// Lets `source` loop the game's tune from the moment it wakes.
void PlayMusic(engine::AudioSource* source);
// The scene's sound object, tagged "GameController", with the tune on its source.
engine::SceneObject* MakeSoundObject(const std::string& name);
// The sound button; one stored setting mutes the music and the effects of every scene.
engine::Button* MakeSoundButton(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 position);

// A rounded tile in `fill`, with a padlock drawn on it when asked.
std::shared_ptr<engine::Sprite> TileSprite(engine::Color fill, bool padlock = false);
// A check mark.
std::shared_ptr<engine::Sprite> CheckSprite();

// A scrolling grid of `columns` columns of `rows` rows of cells: a tinted scroll view of `height`
// centred at `position`, and the content rectangle the cells go in, whose object is named `name`.
engine::RectTransform* MakeScrollGrid(const std::string& name, engine::Transform* parent,
                                      engine::Vector2 position, float height, engine::Vector2 cell,
                                      float spacing, int columns, int rows);

engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                    engine::Vector2 position, engine::Vector2 size, const std::string& text, int fontSize,
                    engine::Color color, bool bold = false);

// A binding that calls `method` while `target` lives.
template <class T>
std::function<void()> Call(T* target, void (T::*method)()) {
    return [ref = engine::Ref<T>(target), method] {
        if (ref) (ref.get()->*method)();
    };
}

}  // namespace Lumora::Modules::Orbshift::MenuKit
