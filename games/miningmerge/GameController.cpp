/*
 * Runs the merge board: it restores the slots from the saved levels, places bought units and turns
 * mouse input into drags. A press picks the unit up, holding tracks the slot and ground under the
 * pointer, and release puts the unit back, moves it or merges it. The slots' flags and types, the
 * free-slot list, the lists in Players and the saved levels describe the same board, so a change
 * to one has to be carried into the others. MoveTo and MergeInto do this and save last.
 */
#include "games/miningmerge/GameController.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics3d/Physics3D.h"
#include "games/miningmerge/GameManager.h"
#include "games/miningmerge/Players.h"
#include "games/miningmerge/UiManager.h"

namespace Digfuse {
namespace {

// Gives null both for an empty reference and for an object without a Cadre, so callers need one
// check.
Cadre* SlotOf(const engine::Ref<engine::SceneObject>& object) {
    engine::SceneObject* o = object.get();
    return o ? o->GetComponent<Cadre>() : nullptr;
}

void Vibrate() {
    if (UiManager::instance != nullptr) UiManager::instance->_vibrate();
}

}  // namespace

void GameController::OnStart() {
    // Must come before loading, which registers each restored unit with Players.
    players_scripts = engine::Ref<Players>(engine::FindFirst<Players>());
    load_data_from_saved_cadres();
}

void GameController::OnFrame() {
    // Input is ignored unless the board is running, so clearing game_run also stops dragging.
    if (!game_run) return;
    using engine::Input;
    // The order matters: the press sets the origin, the held step then picks the current slot in
    // the same frame, and release uses both. A click without movement thus ends on its own slot.
    if (Input::GetMouseButtonDown(0)) active_move();
    if (Input::GetMouseButton(0)) {
        select_cadre();
        move_object();
    }
    if (Input::GetMouseButtonUp(0)) release();
}

void GameController::load_data_from_saved_cadres() {
    if (loaded_) return;
    // Set before any work, so a second call cannot list free slots or register units twice. It
    // stays set even when no store is found, so loading is not tried again.
    loaded_ = true;
    GameManager* store = GameManager::instance;
    if (store == nullptr) {
        engine::Log::Error("Digfuse: no GameManager; the board stays empty");
        return;
    }
    for (std::size_t i = 0; i < list_cadres.size(); ++i) {
        Cadre* slot = list_cadres[i].get();
        if (slot == nullptr) continue;
        slot->SetUp();
        const int index = static_cast<int>(i);
        const int warrior = store->get_save_warrior(index);
        const int monster = store->get_save_monster(index);
        // Zero in both saved values means a free slot; only these enter the free list here.
        if (warrior == 0 && monster == 0) {
            slot->monster_type = monster_type_enum::none;
            slot->warrior_type = warrior_type_enum::none;
            get_to_list_empty_cadres(slot);
        } else if (monster >= 1 && monster <= Cadre::kTopMonster) {
            // The saved number is cast straight to the enum, so the enum's numeric values are part
            // of the save format and must not be reordered.
            slot->monster_type = static_cast<monster_type_enum>(monster);
            slot->set_true_din();
            slot->active_by_type_monster(monster);
            // Registered after the model for this level is switched on, since active_monster is
            // what Players receives.
            if (Players* side = players_scripts.get())
                side->add_to_list_active_monster(slot->active_monster.get());
        } else if (!Worriars.empty() && warrior >= 1 && warrior <= Cadre::kTopWarrior) {
            slot->warrior_type = static_cast<warrior_type_enum>(warrior);
            slot->set_true_warrior();
            slot->active_by_type_warrior(warrior);
            if (Players* side = players_scripts.get())
                side->add_to_list_active_warrior(slot->active_warrior.get());
        } else {
            engine::Log::Warning("Digfuse: slot " + std::to_string(index) +
                                 " holds no valid level (monster " + std::to_string(monster) + ", warrior " +
                                 std::to_string(warrior) + "); it stays neither filled nor free");
        }
    }
}

void GameController::save_details_cadres() {
    GameManager* store = GameManager::instance;
    if (store == nullptr) return;
    for (std::size_t i = 0; i < list_cadres.size(); ++i) {
        const Cadre* slot = list_cadres[i].get();
        if (slot == nullptr) continue;
        // The position in list_cadres is the save key, as in loading. Reordering the list would
        // put saved units into other slots.
        const int index = static_cast<int>(i);
        const int warrior = static_cast<int>(slot->warrior_type);
        const int monster = static_cast<int>(slot->monster_type);
        if (slot->has_warrior && warrior >= 1 && warrior <= Cadre::kTopWarrior) {
            store->set_save_warrior(index, warrior);
            continue;
        }
        store->set_save_warrior(index, 0);
        // A slot without a monster is saved as 0. One whose level is out of range keeps its
        // earlier saved value.
        if (!slot->has_din) {
            store->set_save_monster(index, 0);
        } else if (monster >= 1 && monster <= Cadre::kTopMonster) {
            if (monster == 1) engine::Log::Info("add list monster");
            store->set_save_monster(index, monster);
        }
    }
}

void GameController::add_monster_to_scene() {
    if (list_empty_cadres.empty()) {
        engine::Log::Info("list is empty");
        return;
    }
    // Checked before a slot is touched, so a refused purchase leaves the board and the free list
    // as they were.
    if (Ranger.empty()) {
        engine::Log::Error("Digfuse: no monster models; the purchase is refused");
        return;
    }
    // Freed slots join the back of the list, so a purchase takes the one that has been free
    // longest.
    Cadre* slot = list_empty_cadres.front().get();
    if (slot == nullptr) return;
    slot->add_monster();
    if (auto* effect = slot->effect_one.get()) effect->Play();
    delete_from_list_cadres(slot);
}

void GameController::add_warrior_to_scene() {
    if (list_empty_cadres.empty()) {
        engine::Log::Info("list is empty");
        return;
    }
    if (Worriars.empty()) {
        engine::Log::Error("Digfuse: no warrior models; the purchase is refused");
        return;
    }
    Cadre* slot = list_empty_cadres.front().get();
    if (slot == nullptr) return;
    slot->add_warrior();
    if (auto* effect = slot->effect_one.get()) effect->Play();
    // Without this the next purchase would pick the same slot again.
    delete_from_list_cadres(slot);
}

// Appends without looking for duplicates, so a slot must not be listed already;
// delete_from_list_cadres removes just the first match.
void GameController::get_to_list_empty_cadres(Cadre* cdr) {
    list_empty_cadres.emplace_back(cdr);
}

void GameController::delete_from_list_cadres(Cadre* cdr) {
    auto it = std::find_if(list_empty_cadres.begin(), list_empty_cadres.end(),
                           [cdr](const engine::Ref<Cadre>& entry) { return entry.get() == cdr; });
    if (it != list_empty_cadres.end()) list_empty_cadres.erase(it);
}

// Adds the empty slots to whatever the list already holds and does not clear it first.
void GameController::get_list_empty_cadres_start_game() {
    for (const auto& entry : list_cadres)
        if (Cadre* slot = entry.get(); slot && !slot->has_din && !slot->has_warrior)
            get_to_list_empty_cadres(slot);
}

// Casts a ray through the mouse position against the slot layer alone, triggers included. The
// Cadre must sit on the same object as the collider that was hit. No camera, no hit or no Cadre
// gives null.
Cadre* GameController::SlotUnderPointer() const {
    const engine::Camera* camera = cam.get();
    if (camera == nullptr) return nullptr;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const engine::RayHit hit = engine::Physics3D::Raycast(ray.origin, ray.direction, engine::math::Infinity,
                                                          cadre_layer, engine::TriggerQuery::Hit);
    if (!hit) return nullptr;
    return hit.collider->GetComponent<Cadre>();
}

void GameController::active_move() {
    Cadre* slot = SlotUnderPointer();
    if (slot == nullptr) return;
    engine::SceneObject* holder = nullptr;
    if (slot->has_din) {
        type_move = "monster";
        holder = slot->select_object_to_move();
    } else if (slot->has_warrior) {
        type_move = "warrior";
        holder = slot->select_object_to_move_warrior();
    } else {
        // An empty slot starts no drag: can_move stays false, so the held steps do nothing.
        return;
    }
    // May be empty if the slot gives no holder; the drag then goes on without a model to move.
    character = engine::Ref<engine::Transform>(holder ? holder->transform() : nullptr);
    can_move = true;
    clicked_object = engine::Ref<engine::SceneObject>(slot->sceneObject());
    slot->set_active_true();
}

void GameController::select_cadre() {
    Cadre* slot = SlotUnderPointer();
    if (slot == nullptr || !can_move) return;
    const Cadre* origin = SlotOf(clicked_object);
    if (origin == nullptr) return;
    const bool holds = slot->has_din || slot->has_warrior;
    const bool sameMonster =
        type_move == "monster" && slot->has_din && slot->monster_type == origin->monster_type;
    const bool sameWarrior =
        type_move == "warrior" && slot->has_warrior && slot->warrior_type == origin->warrior_type;
    // A slot is accepted if it is empty, already active, or holds the same kind and level as the
    // dragged unit. Dragging a level 2 monster over a level 3 one stops here and keeps the last
    // accepted slot as the drop target.
    if (holds && !slot->active && !sameMonster && !sameWarrior) return;
    current_object = engine::Ref<engine::SceneObject>(slot->sceneObject());
    slot->color_cadre();
    engine::Log::Info(slot->sceneObject()->name);
    if (!previous_object) previous_object = current_object;
    // Runs only when the pointer reaches a different slot, so the phone buzzes once per change and
    // not on each frame. The slot just left loses its highlight.
    if (previous_object.get() != current_object.get()) {
        Vibrate();
        slot->set_active_true();
        if (Cadre* previous = SlotOf(previous_object)) {
            previous->set_active_false();
            previous->hide_color_cadre();
        }
        previous_object = current_object;
    }
}

void GameController::move_object() {
    const engine::Camera* camera = cam.get();
    if (camera == nullptr) return;
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    const engine::RayHit hit = engine::Physics3D::Raycast(ray.origin, ray.direction, engine::math::Infinity,
                                                          ground_layer, engine::TriggerQuery::Hit);
    // When the pointer is off the ground layer the model stays at its last position.
    if (!hit || !can_move) return;
    current_position_ray = hit.point;
    if (engine::Transform* dragged = character.get()) dragged->SetPosition(hit.point);
}

// Ends the drag on the last accepted slot, which need not be the one under the pointer. An
// occupied target other than the origin can be merged without comparing levels, because
// select_cadre let it through only on a match.
void GameController::release() {
    if (Cadre* target = SlotOf(current_object)) {
        target->hide_color_cadre();
        Cadre* origin = SlotOf(clicked_object);
        if (origin != nullptr) {
            if (target == origin) {
                origin->ReturnHolder(character ? character->sceneObject() : nullptr);
            } else if (!target->has_din && !target->has_warrior) {
                MoveTo(origin, target);
            } else {
                MergeInto(origin, target);
            }
        }
        target->set_active_false();
        // All drag references are dropped, so the next press cannot act on slots from this one.
        previous_object = {};
        current_object = {};
        clicked_object = {};
        character = {};
    }
    can_move = false;
}

// Moves the level, not the model: each slot shows its own model for the type it is given. Moving a
// level 3 monster from slot 0 to slot 4 hides it in slot 0, shows level 3 in slot 4 and puts slot
// 0 at the back of the free list.
void GameController::MoveTo(Cadre* origin, Cadre* target) {
    Players* side = players_scripts.get();
    if (type_move == "monster") {
        origin->set_false_din();
        target->set_true_din();
        // Puts the dragged holder back in its own slot, ready for the next unit placed there.
        origin->ReturnHolder(origin->select_object_to_move());
        target->monster_type = origin->monster_type;
        origin->hide_all_monster();
        target->active_by_type_monster(static_cast<int>(target->monster_type));
        get_to_list_empty_cadres(origin);
        delete_from_list_cadres(target);
        // Comes after the target's model is active, so Players can swap the old unit for the new
        // one.
        if (side) side->change_monster(origin->active_monster.get(), target->active_monster.get());
        // Cleared only now, because the target's type was copied from it above.
        origin->monster_type = monster_type_enum::none;
    } else {
        origin->set_false_warrior();
        target->set_true_warrior();
        origin->ReturnHolder(origin->select_object_to_move_warrior());
        target->warrior_type = origin->warrior_type;
        origin->hide_all_warriors();
        target->active_by_type_warrior(static_cast<int>(target->warrior_type));
        get_to_list_empty_cadres(origin);
        delete_from_list_cadres(target);
        if (side) side->change_warrior(origin->active_warrior.get(), target->active_warrior.get());
        origin->warrior_type = warrior_type_enum::none;
    }
    save_details_cadres();
}

// Expects both slots to hold the same kind and level. The target is upgraded and stays occupied,
// while the origin is emptied and becomes free.
void GameController::MergeInto(Cadre* origin, Cadre* target) {
    Players* side = players_scripts.get();
    if (auto* effect = target->effect_two.get()) effect->Play();
    if (type_move == "monster") {
        origin->set_false_din();
        if (side) {
            // Both old units leave the list before the upgrade, while active_monster still refers
            // to them. The target's unit is added again afterwards, so two entries become one.
            side->remove_from_list_monster(origin->active_monster.get());
            side->remove_from_list_monster(target->active_monster.get());
        }
        origin->ReturnHolder(origin->select_object_to_move());
        origin->hide_all_monster();
        target->upgrate_level_and_active__monster(static_cast<int>(target->monster_type));
        get_to_list_empty_cadres(origin);
        if (side) side->add_to_list_active_monster(target->active_monster.get());
        origin->monster_type = monster_type_enum::none;
    } else {
        origin->set_false_warrior();
        if (side) {
            side->remove_from_list_warrior(origin->active_warrior.get());
            side->remove_from_list_warrior(target->active_warrior.get());
        }
        origin->ReturnHolder(origin->select_object_to_move_warrior());
        origin->hide_all_warriors();
        target->upgrate_level_and_active__warrior(static_cast<int>(target->warrior_type));
        get_to_list_empty_cadres(origin);
        if (side) side->add_to_list_active_warrior(target->active_warrior.get());
        origin->warrior_type = warrior_type_enum::none;
    }
    // Written after flags and types are final, since saving reads them from the slots.
    save_details_cadres();
}

}  // namespace Digfuse
