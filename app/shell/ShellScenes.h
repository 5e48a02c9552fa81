#pragma once
// Builders of the start scene (build index 0) and the hub (build index 1).

namespace AppShell {

void BuildIntroScene();
void BuildMainScene();

// One entry of the hub's game list.
struct HubGame {
    const char* title;
    const char* tagline;
    // Build index the button loads.
    int scene;
};

}  // namespace AppShell
