#pragma once
// Scene helpers shared by the panels.
namespace Nightpilfer {

class Ultilities {
  public:
    // Loads the active scene again by its name.
    static void RestartButtonClick();
    // Does nothing: the app has no exit of its own on the device.
    static void ExitButtonClick() {}
};

}  // namespace Nightpilfer
