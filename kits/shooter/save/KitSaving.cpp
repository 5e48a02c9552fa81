/*
 * Equips a rig root for saving in one call; a root that already has a SaveData is left as it is.
 */
#include "kits/shooter/save/KitSaving.h"

#include "engine/core/SceneObject.h"
#include "kits/shooter/props/NameFix.h"
#include "kits/shooter/save/KitAssets.h"
#include "kits/shooter/save/RegisterPlayerInstance.h"
#include "kits/shooter/save/SaveData.h"

namespace MossgateFPS {

void AddSaving(engine::SceneObject* root) {
    if (!root || root->GetComponent<MGInventory::SaveData>()) return;
    root->AddComponent<NameFix>();
    auto* save = root->AddComponent<MGInventory::SaveData>();
    // SaveData looks for an asset list itself only while this is null.
    save->assetsDatabase = MGInventory::AddKitAssets(root);
    root->AddComponent<RegisterPlayerInstance>();
}

}  // namespace MossgateFPS
