#pragma once
// The prize wheel, spun once every six hours: it speeds up to a random top speed, slows down, and
// pays the sector under the pointer at the top (coins, or the first character still locked). The
// sector table is what the wheel's picture is drawn from too.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"

namespace engine {
class AudioClip;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Lumora::Modules::Orbshift {

enum class SpinState { Empty = 0, Running = 1, Finished = 2 };

struct WheelSector {
    // Shown on the result panel.
    std::string_view prizeText;
    // Written on the wheel.
    std::string_view label;
    int coins;
    bool character;
};

class WheelManager : public engine::Component {
  public:
    static constexpr float kSectorDegrees = 45;
    // Sector k covers final angles [45k, 45k + 45).
    static const std::array<WheelSector, 8> kSectors;
    // The sector of a final angle in degrees (any value; taken modulo 360).
    static std::size_t SectorAt(float degrees);

    static WheelManager* Instance();

    SpinState spinState = SpinState::Empty;
    // Degrees per frame.
    float currentSpeed = 10;
    float randomSpeed = 10;
    bool isDecVelocity = false;
    engine::Ref<engine::SceneObject> wheelGO;
    engine::Ref<engine::SceneObject> wheelPanel;
    engine::Ref<engine::SceneObject> resultPanel;
    engine::Ref<engine::SceneObject> lockPanel;
    engine::Ref<engine::Image> characterImage;
    engine::Ref<engine::Button> spinButton;
    engine::Ref<engine::Text> prizeText;
    engine::Ref<engine::Text> coinText;
    engine::Ref<engine::Text> hourText;
    engine::Ref<engine::Text> titleText;
    std::string homeSceneName = "OB_StartMenu";
    std::string soundSourceTag = "GameController";
    engine::Ref<engine::SceneObject> soundSource;
    std::shared_ptr<engine::AudioClip> soundLoad;

    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    void ButtonSpinStart();
    void GoToHomeScene();
    void CountDownTime();
    // Ends the spin where the wheel stands: stores the moment, pays the sector under the pointer and
    // locks the wheel for the next six hours.
    void FinishSpin();

    std::string TypeName() const override { return "WheelManager"; }

  private:
    void Pay(const WheelSector& sector);
    void Lock();
    void Unlock();
    void ShowCoins();
};

}  // namespace Lumora::Modules::Orbshift
