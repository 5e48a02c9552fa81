/*
 * Gives menu buttons their handlers: they vibrate the device, request a scene by name and put the
 * time scale back to 1, or open the privacy page. OnStart turns the screen to landscape left.
 */
#include "games/train/MenuChanger.h"

#include "app/shell/AppSettings.h"
#include "engine/core/Application.h"
#include "engine/core/Scenes.h"
#include "engine/core/Time.h"
#include "engine/services/Device.h"

namespace Rumbleton {

using namespace engine;

void MenuChanger::OnStart() {
    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
}

void MenuChanger::HOME_Button() {
    Device::Vibrate();
    Scenes::LoadScene("MainMenu");
    // Time scale is global, so a pause would otherwise outlast the button press.
    Time::SetTimeScale(1.0f);
}

void MenuChanger::ToLevel_1_GAMEPlay() {
    Scenes::LoadScene("03_level01");
    Device::Vibrate();
    Time::SetTimeScale(1.0f);
}

void MenuChanger::ToLevel_2_GAMEPlay() {
    Device::Vibrate();
    Scenes::LoadScene("04_level02");
    Time::SetTimeScale(1.0f);
}

void MenuChanger::ToLevel_3_GAMEPlay() {
    Device::Vibrate();
    Scenes::LoadScene("05_level03");
    Time::SetTimeScale(1.0f);
}

void MenuChanger::RateUs() {
    Device::Vibrate();
}

void MenuChanger::PrivacyButton2() {
    // The leading :: looks AppSettings up from the global namespace, past Rumbleton and the engine
    // names.
    Application::OpenURL(::AppSettings::PrivacyPolicyUrl());
}

}  // namespace Rumbleton
