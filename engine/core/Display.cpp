/*
 * Keeps the window sizes on offer, the size in use and a request counter in one file-wide state.
 * SetResolution stores a wanted size and raises the counter, while NoteCurrent stores a reported
 * size without raising it, so a report doesn't look like a new request.
 */
#include "engine/core/Display.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace engine {
namespace {

// What a headless run offers: the common landscape sizes.
std::vector<Resolution> DefaultSizes() {
    return {{640, 360}, {1280, 720}, {1600, 900}, {1920, 1080}};
}

struct DisplayState {
    std::vector<Resolution> sizes = DefaultSizes();
    Resolution current{1280, 720};
    bool fullScreen = false;
    int requests = 0;
};

DisplayState state;
// Ties Reset to the shared static reset, so Statics::ResetAll brings back the defaults.
[[maybe_unused]] const bool registered = Statics::Register(&state, [] { Display::Reset(); });

}  // namespace

const std::vector<Resolution>& Display::resolutions() {
    return state.sizes;
}
void Display::SetResolutions(std::vector<Resolution> sizes) {
    state.sizes = std::move(sizes);
}
Resolution Display::currentResolution() {
    return state.current;
}
bool Display::fullScreen() {
    return state.fullScreen;
}
int Display::requests() {
    return state.requests;
}

// The size is not checked against the list on offer.
void Display::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::Error("Display: refused the window size " + std::to_string(width) + "x" +
                   std::to_string(height));
        return;
    }
    state.current = {width, height};
    state.fullScreen = fullScreen;
    ++state.requests;
}

void Display::NoteCurrent(Resolution size, bool fullScreen) {
    state.current = size;
    state.fullScreen = fullScreen;
}

void Display::Reset() {
    state = DisplayState{};
}

}  // namespace engine
