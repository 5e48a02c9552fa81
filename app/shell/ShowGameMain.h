#pragma once
// The hub's game list: the first three games are always open; the others open once the ad layer's
// unlock moment has come. A locked button shows its lock and a tinted banner and cannot be pressed.
#include <vector>

#include "app/MonoSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class ShowGameMain : public MonoSingleton<ShowGameMain> {
public:
    std::vector<engine::Ref<engine::Button>> buttonGame;
    std::vector<engine::Ref<engine::Image>> Locks;
    std::vector<engine::Ref<engine::Image>> Baners;
    engine::Color colorLock = engine::Color::black;
    engine::Color color = engine::Color::white;

    void OnStart() override;
    void CheckUnlockGame();

private:
    void SetButton(std::size_t index, bool open);
};
