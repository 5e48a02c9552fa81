#pragma once
// Stand-in for the device's vibration motor: a buzz is counted and logged. Reset at every app start.
namespace engine {

class Device {
  public:
    static void Vibrate();
    static int vibrations();
};

}  // namespace engine
