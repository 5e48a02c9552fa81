/*
 * Makes the player rig with its weapons, inventory and saving, and decides for each level whether
 * to build one or go on with the one kept from before. A waiting replacement comes first, then the
 * kept rig, and a new one is built when neither is usable. The rig's screens are moved under its
 * root so that they share its lifetime. A kept rig is then fitted to the new level's cab and event
 * system.
 */
#include "kits/shooter/save/KitRig.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "kits/shooter/building/BuildingSite.h"
#include "kits/shooter/inventory/InventoryScreen.h"
#include "kits/shooter/inventory/MGInventory.h"
#include "kits/shooter/player/InputManager.h"
#include "kits/shooter/player/PlayerHud.h"
#include "kits/shooter/player/UseObjects.h"
#include "kits/shooter/props/DontDestroyInstance.h"
#include "kits/shooter/props/NameFix.h"
#include "kits/shooter/save/KitAssets.h"
#include "kits/shooter/save/RegisterPlayerInstance.h"
#include "kits/shooter/save/SaveData.h"
#include "kits/shooter/weapons/WeaponRig.h"

namespace MossgateFPS {

using engine::SceneObject;

namespace {

// A screen of the rig goes under its root, so it travels and goes away with the rig.
void Adopt(SceneObject* root, engine::Component* onScreen) {
    if (!onScreen) return;
    auto* canvas = onScreen->sceneObject()->GetComponentInParent<engine::Canvas>();
    // The root canvas is moved, not the nearest one, so nested canvases stay together.
    if (canvas) canvas->rootCanvas()->transform()->SetParent(root->transform(), false);
}

}  // namespace

PlayerRig BuildKitRig(const KitRigOptions& options) {
    engine::BuildScope scope;
    const bool touch = options.player.mobileInput;
    PlayerRig rig = BuildPlayerRig(options.player);
    const WeaponRig weapons = BuildWeaponRig(rig, touch);
    MGInventory::BuildInventoryScreen(rig, touch);
    if (options.building) BuildBuildColumn();
    Adopt(rig.root, rig.hud);
    Adopt(rig.root, weapons.inventory);

    SceneObject* root = rig.root;
    root->AddComponent<DontDestroyInstance>();
    root->AddComponent<NameFix>();
    auto* save = root->AddComponent<MGInventory::SaveData>();
    save->assetsDatabase = MGInventory::AddKitAssets(root);
    save->weaponManager = weapons.manager;
    // The cab belongs to the level; the level the new rig plays in gives it its own.
    KitRigOptions remade = options;
    remade.player.cab = nullptr;
    // The rig's template builds through this same function. The builder runs at instantiation, so
    // defining it here does not recurse; each remade rig defines its own.
    save->gamePrefab = engine::Template::Define("GamePrefab", [remade] { return BuildKitRig(remade).root; });
    root->AddComponent<RegisterPlayerInstance>();
    return rig;
}

void KitLevelRig(const KitRigOptions& options) {
    using MGInventory::SaveData;
    SceneObject* kept = SaveData::instance.get();
    if (const engine::Template replacement = SaveData::TakeReplacement()) {
        kept = engine::Instantiate(replacement);
        SaveData::instance = kept;
    }
    // A rig already marked for destruction is still reachable here but will soon be gone, so it
    // counts as absent.
    if (!kept || kept->IsDestroyRequested()) {
        BuildKitRig(options);
        return;
    }
    // Assigned even when null, so a level without a cab clears the previous level's pointer.
    if (auto* use = kept->GetComponentInChildren<UseObjects>(true)) use->TrainC = options.player.cab;
    // The pointer's hover follows the screen the rig was made for; the level brought its own
    // event system.
    auto* events = engine::FindFirst<engine::EventSystem>(true);
    if (!events) events = SceneObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
    const auto* input = kept->GetComponentInChildren<InputManager>(true);
    events->freeCursorHover = !(input && input->_useMobileInput);
}

}  // namespace MossgateFPS
