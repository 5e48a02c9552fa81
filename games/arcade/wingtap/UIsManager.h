#pragma once
// The pipes game's window: opens the home view on the first visit from the hub and the tap view on
// every reload, and leads home.
#include "framework/KVXWindow.h"

namespace Wingtap {

class UIsManager : public KVXUIManagerV2::KVXWindow {
  public:
    // Set once the home view was shown; outlives scene loads, cleared on the way to the hub.
    static bool isInGame;

    void OnStart() override;
    // Opens the first view of this visit.
    void IngameBird();
    // Destroys the game's sound manager and loads the hub.
    void LoadHomeMainBird();

    std::string TypeName() const override { return "UIsManager"; }
};

}  // namespace Wingtap
