/*
 * Builds the spare on the first frame from the template of a random living digger, holds it inside
 * the block, and lets it go in Relese. If no digger lives or no template is found, NewTool stays
 * empty and Relese does nothing.
 */
#include "games/miningmerge/ToolBlock.h"

#include "engine/physics3d/Physics3D.h"
#include "games/miningmerge/Cadre.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"

namespace Digfuse {
namespace {

// The template of a board digger: its slot's level in the board's model list.
engine::Template TemplateOf(const Monster* unit) {
    const Cadre* slot = unit->sceneObject()->GetComponentInParent<Cadre>();
    const GameController* board = engine::FindFirst<GameController>();
    if (slot == nullptr || board == nullptr) return {};
    const int level = static_cast<int>(slot->monster_type);
    // Levels count from 1: level 3 is Ranger[2], and level 0 gives an empty template.
    if (level < 1 || level > static_cast<int>(board->Ranger.size())) return {};
    return board->Ranger[static_cast<std::size_t>(level - 1)];
}

}  // namespace

void ToolBlock::OnStart() {
    players = engine::Ref<Players>(engine::FindFirst<Players>());
    const Players* side = players.get();
    const Monster* chosen = side ? side->get_active_monster() : nullptr;
    if (chosen == nullptr) return;
    ToolSpawn = TemplateOf(chosen);
    if (!ToolSpawn) return;
    engine::SceneObject* spare = engine::Instantiate(ToolSpawn, transform(), false);
    spare->transform()->SetLocalPosition(engine::Vector3::zero);
    spare->transform()->SetLocalRotation(engine::Quaternion::identity);
    spare->transform()->SetLocalScale(engine::Vector3(kSpareScale, kSpareScale, kSpareScale));
    // Takes over the digger's present health in place of the template's.
    if (auto* unit = spare->GetComponent<Monster>()) unit->health = chosen->health;
    // Kinematic, so gravity and hits leave it in place until Relese.
    if (auto* body = spare->GetComponent<engine::Body3D>()) body->SetIsKinematic(true);
    NewTool = engine::Ref<engine::SceneObject>(spare);
}

void ToolBlock::Relese() {
    engine::SceneObject* spare = NewTool.get();
    if (spare == nullptr) return;
    // Order matters: out of the block, then no contact with living diggers, and only then open to
    // physics, so it cannot push them as it starts to fall.
    spare->transform()->SetParent(nullptr, true);
    if (const Players* side = players.get())
        side->IgnoreLivingShovels(spare->GetComponent<engine::Collider>());
    if (auto* body = spare->GetComponent<engine::Body3D>()) body->SetIsKinematic(false);
}

}  // namespace Digfuse
