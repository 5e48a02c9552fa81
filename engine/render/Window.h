#pragma once
// The real-time run in a desktop window: portrait 360x640 logical pixels, resizable and letterboxed
// (black bars keep the aspect), turned to landscape when the game asks. The mouse is the touch
// screen, the keyboard the device keys; closing the window quits, losing focus releases every held
// input, minimising pauses the application.
#include "engine/runner/App.h"
#include "engine/runner/Options.h"

namespace engine {

// Runs the app in a window until it quits (or the options' frames or seconds pass). Returns the
// exit status: 1 when no window can be opened, with a log line saying why.
int RunWindowed(const AppOptions& options, const App::Installer& install);

}  // namespace engine
