/*
 * Builds a stage's row of characters, then checks once per frame for the Swap key, a pass through
 * the door and a death. Spawn keeps numPlayers equal to the length of the players list, because
 * SwitchPlayer wraps at the first while CurrentPlayer is bounded by the second. A completed stage
 * and a death both go through EndStage, whose isEnded flag then stops switching and the frame
 * checks.
 */
#include "games/platformer/characters/PlayersManager.h"

#include <sstream>

#include "engine/render/Camera.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerCameraController.h"
#include "games/platformer/characters/PlayerPrefab.h"
#include "games/platformer/characters/PlayerShieldController.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/keys/InputManager.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {
namespace {

// Fixed notation with two decimals, so (1.5, 0, -10) reads "(1.50, 0.00, -10.00)".
std::string PositionText(const engine::Vector3& position) {
    std::ostringstream text;
    text.precision(2);
    text << std::fixed << "(" << position.x << ", " << position.y << ", " << position.z << ")";
    return text.str();
}

}  // namespace

void PlayersManager::OnStart() {
    // Spawning comes first, since SwitchPlayer returns at once while the list is empty.
    Spawn();
    SwitchPlayer(0);
}

void PlayersManager::Spawn() {
    players.clear();
    if (numPlayers < 0) numPlayers = 0;
    // Pads a short list with None, so the loop below can index it by character.
    playerShieldDirections.resize(static_cast<std::size_t>(numPlayers), Tandemtrek::Direction::None);
    const PlayerPrefab* prefabs = PlayerPrefab::Instance();
    if (prefabs == nullptr && numPlayers > 0) {
        engine::Log::Error("PlayersManager: no PlayerPrefab in the scene; no character is spawned");
        numPlayers = 0;
        return;
    }
    engine::Transform* self = transform();
    for (int i = 0; i < numPlayers; ++i) {
        const std::optional<engine::Template> prefab = prefabs->GetPlayer(i);
        if (!prefab) {
            engine::Log::Error("PlayersManager: the stage asks for " + std::to_string(numPlayers) +
                               " characters but only " + std::to_string(i) + " templates exist");
            // Characters 0 to i - 1 exist at this point, so i is the number really spawned.
            // Keeping the larger number would make SwitchPlayer step to indexes without a
            // character.
            numPlayers = i;
            break;
        }
        const float step = static_cast<float>(i);
        // Characters line up along the manager's own right and up axes. With the default distances
        // 1 and 0, character 2 stands two units to the right of the manager.
        const engine::Vector3 position = self->position() + self->right() * playerSpawnDistanceX * step +
                                         self->up() * playerSpawnDistanceY * step;
        engine::SceneObject* object = engine::Instantiate(*prefab, position, self->rotation(), self);
        Player* player = object != nullptr ? object->GetComponent<Player>() : nullptr;
        if (player == nullptr) {
            engine::Log::Error("PlayersManager: template " + std::to_string(i) + " is not a character");
            // The instance is removed because it will not enter the list, and spawning stops
            // there.
            if (object != nullptr) engine::Destroy(object);
            numPlayers = i;
            break;
        }
        player->InitPlayer(i);
        object->name = "Player " + std::to_string(i);
        if (PlayerShieldController* shield = player->ShieldController.get())
            shield->SetDirection(playerShieldDirections[static_cast<std::size_t>(i)]);
        if (disablePlayerCameraControl)
            if (PlayerCameraController* camera = player->CameraController.get()) camera->IsEnable = false;
        players.emplace_back(player);
    }
    playerShieldDirections.resize(static_cast<std::size_t>(numPlayers));
    if (disablePlayerCameraControl)
        if (engine::Camera* camera = engine::Camera::main()) {
            engine::Transform* view = camera->transform();
            // The view is centred on x and y but keeps its own z.
            view->SetPosition(engine::Vector3(0.0f, 0.0f, view->position().z));
        }
}

Player* PlayersManager::CurrentPlayer() const {
    if (currentPlayer < 0 || static_cast<std::size_t>(currentPlayer) >= players.size()) return nullptr;
    return players[static_cast<std::size_t>(currentPlayer)].get();
}

// Stops the current character before another one starts, so control is not shared. An index in
// range is taken as given, even if that character has passed; callers use -1 to ask for the next
// one.
void PlayersManager::SwitchPlayer(int index) {
    if (isEnded || players.empty()) return;
    if (Player* current = CurrentPlayer()) current->StopControlPlayer();
    if (index >= 0 && index < numPlayers) {
        currentPlayer = index;
        if (Player* next = CurrentPlayer()) next->StartControlPlayer();
        return;
    }
    // The search starts after the current character and wraps: with three characters and 2
    // current, it tries 0, 1, then 2. The last try is the current character itself, so a lone
    // remaining one gets its control back. An empty reference is skipped like a passed character.
    for (std::size_t tries = 0; tries < players.size(); ++tries) {
        currentPlayer = currentPlayer + 1 >= numPlayers ? 0 : currentPlayer + 1;
        Player* next = CurrentPlayer();
        if (next != nullptr && !next->IsPassed()) {
            next->StartControlPlayer();
            return;
        }
    }
    PlaySound("Clear");
    const Player* last = CurrentPlayer();
    EndStage(true, last != nullptr ? last->transform()->position() : transform()->position());
}

void PlayersManager::EndStage(bool isPassed, const engine::Vector3& position) {
    if (isEnded) return;
    // Set before the StageManager lookup, so the stage counts as ended even when there is nobody
    // to report to.
    isEnded = true;
    // The position goes into the text for a death only.
    const std::string reason = isPassed ? "Passed" : "Death at: " + PositionText(position);
    StageManager* stages = StageManager::Instance();
    if (stages == nullptr) {
        engine::Log::Warning("PlayersManager: no StageManager in the scene; the stage end (" + reason +
                             ") goes nowhere");
        return;
    }
    stages->OnStageEnded(isPassed, reason);
}

void PlayersManager::OnFrame() {
    if (isEnded) return;
    const InputManager* input = InputManager::Instance();
    if (input != nullptr && input->IsButton(GameKey::Swap, {KeyState::Press})) SwitchPlayer(-1);
    // SwitchPlayer may have ended the stage, so the flag is tested again after each call that can
    // reach it.
    if (isEnded) return;
    if (const Player* current = CurrentPlayer(); current != nullptr && current->IsPassed()) SwitchPlayer(-1);
    if (isEnded) return;
    // Looks at the whole list, so the death of a character that is not controlled also fails the
    // stage.
    for (const engine::Ref<Player>& ref : players) {
        const Player* player = ref.get();
        if (player != nullptr && !player->IsAlive()) {
            EndStage(false, player->transform()->position());
            return;
        }
    }
}

}  // namespace Tandemtrek
