#pragma once
// Spawns a stage's characters and hands control from one to the next. Only the controlled
// character reads the movement keys; Swap gives control to the next character that has not gone
// through the exit door, and so does a pass through the door. When every character has passed,
// "Clear" plays and the stage ends as passed, once.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/physics/Direction.h"

namespace Tandemtrek {

class PlayersManager : public engine::Component {
  public:
    std::int32_t numPlayers = 0;
    float playerSpawnDistanceX = 1.0f;
    float playerSpawnDistanceY = 0.0f;
    // The stage keeps a fixed camera.
    bool disablePlayerCameraControl = false;
    std::vector<engine::Ref<Player>> players;
    std::int32_t currentPlayer = 0;
    bool isEnded = false;
    // One per character; missing entries are None.
    std::vector<Tandemtrek::Direction> playerShieldDirections;

    // Control to character `index`, or to the next one not yet through the door for an index out
    // of range; with every character through, the stage ends as passed.
    void SwitchPlayer(int index);
    // Ends the stage once.
    void EndStage(bool isPassed, const engine::Vector3& position);
    // The controlled character, or null.
    Player* CurrentPlayer() const;

    void OnStart() override;
    void OnFrame() override;

    std::string TypeName() const override { return "PlayersManager"; }

  private:
    void Spawn();
};

}  // namespace Tandemtrek
