/*
 * Builds a slot's unit models once and afterwards only switches which one is visible. SetUp copies
 * the template lists from GameController, hangs an instance of each under the monster or warrior
 * holder, and records the holders' children as the level lists. Adding, showing and upgrading a
 * unit then all go through ShowLevel, which leaves at most one model of a list active and returns
 * its unit component. SetUp has to run first: until then the lists are empty and no model can be
 * shown.
 */
#include "games/miningmerge/Cadre.h"

#include "games/miningmerge/GameController.h"
#include "games/miningmerge/Players.h"

namespace Digfuse {
namespace {

constexpr float kMonsterScale = 1.7f;

// A unit's level is its place among the holder's children, so the templates must come in level
// order.
void HangModels(const std::vector<engine::Template>& templates, engine::SceneObject* holder, float scale) {
    for (const engine::Template& original : templates) {
        engine::SceneObject* model =
            engine::Instantiate(original, engine::Vector3::zero, engine::Quaternion::identity, nullptr);
        if (model == nullptr) continue;
        if (scale != 1.0f) model->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
        if (holder != nullptr) model->transform()->SetParent(holder->transform(), false);
        // Zeroed after parenting, so the model stands at the holder's own origin and moves with it
        // when the holder is moved.
        model->transform()->SetLocalPosition(engine::Vector3::zero);
        model->SetActive(false);
    }
}

std::vector<engine::Ref<engine::SceneObject>> ChildrenOf(engine::SceneObject* holder) {
    std::vector<engine::Ref<engine::SceneObject>> children;
    if (holder == nullptr) return children;
    engine::Transform* t = holder->transform();
    for (int i = 0; i < t->childCount(); ++i) children.emplace_back(t->GetChild(i)->sceneObject());
    return children;
}

void HideAll(const std::vector<engine::Ref<engine::SceneObject>>& list) {
    for (const auto& model : list)
        if (engine::SceneObject* m = model.get()) m->SetActive(false);
}

}  // namespace

void Cadre::OnStart() {
    SetUp();
}

void Cadre::SetUp() {
    if (setUp_) return;
    // Set before the work starts, so a second call from OnStart or the board load cannot hang a
    // second set of models.
    setUp_ = true;
    Players_script = engine::Ref<Players>(engine::FindFirst<Players>());
    GameController* controller = engine::FindFirst<GameController>();
    gameController = engine::Ref<GameController>(controller);
    if (controller != nullptr) {
        Ranger = controller->Ranger;
        Worriars = controller->Worriars;
    }
    HangModels(Ranger, dinosaur_parent.get(), kMonsterScale);
    HangModels(Worriars, warriors_parent.get(), 1.0f);
    // Read back only after both HangModels calls, since the lists are taken from the holders'
    // children.
    list_warriors = ChildrenOf(warriors_parent.get());
    list_dinosaurs = ChildrenOf(dinosaur_parent.get());
}

template <class Unit>
Unit* Cadre::ShowLevel(const std::vector<engine::Ref<engine::SceneObject>>& list, int level) {
    // Hiding comes before the range check, so a level outside the list leaves the slot showing
    // nothing. Level 3 shows list[2]; level 0 shows none and returns null.
    HideAll(list);
    if (level < 1 || static_cast<std::size_t>(level) > list.size()) return nullptr;
    engine::SceneObject* model = list[static_cast<std::size_t>(level - 1)].get();
    if (model == nullptr) return nullptr;
    model->SetActive(true);
    return model->GetComponent<Unit>();
}

// Starts a monster at level 1 and enters it in the Players list. The other show and upgrade
// methods change the model without registering the new unit there.
void Cadre::add_monster() {
    active_monster = engine::Ref<Monster>(ShowLevel<Monster>(list_dinosaurs, 1));
    has_din = true;
    monster_type = monster_type_enum::level_1;
    if (Players* side = Players_script.get()) side->add_to_list_active_monster(active_monster.get());
}

void Cadre::add_warrior() {
    active_warrior = engine::Ref<Warrior>(ShowLevel<Warrior>(list_warriors, 1));
    has_warrior = true;
    warrior_type = warrior_type_enum::level_1;
    if (Players* side = Players_script.get()) side->add_to_list_active_warrior(active_warrior.get());
}

// Changes the visible model and active_monster only; has_din and monster_type keep their values,
// so the caller has to set them to match.
void Cadre::active_by_type_monster(int tp) {
    if (tp < 1 || tp > kTopMonster) return;
    active_monster = engine::Ref<Monster>(ShowLevel<Monster>(list_dinosaurs, tp));
}

void Cadre::active_by_type_warrior(int tp) {
    if (tp < 1 || tp > kTopWarrior) return;
    active_warrior = engine::Ref<Warrior>(ShowLevel<Warrior>(list_warriors, tp));
}

// Takes the level held now, not the wanted one: 9 shows level 10 and stores it, while 10 is
// already the top and changes nothing.
void Cadre::upgrate_level_and_active__monster(int tp) {
    if (tp < 1 || tp >= kTopMonster) {
        engine::Log::Info("end upgrate");
        return;
    }
    active_monster = engine::Ref<Monster>(ShowLevel<Monster>(list_dinosaurs, tp + 1));
    monster_type = static_cast<monster_type_enum>(tp + 1);
}

void Cadre::upgrate_level_and_active__warrior(int tp) {
    if (tp < 1 || tp >= kTopWarrior) {
        engine::Log::Info("end upgrate");
        return;
    }
    active_warrior = engine::Ref<Warrior>(ShowLevel<Warrior>(list_warriors, tp + 1));
    warrior_type = static_cast<warrior_type_enum>(tp + 1);
}

void Cadre::hide_all_monster() {
    HideAll(list_dinosaurs);
}
void Cadre::hide_all_warriors() {
    HideAll(list_warriors);
}

void Cadre::color_cadre() {
    if (auto* highlight = GetComponent<engine::MeshRenderer>()) highlight->SetEnabled(true);
}

void Cadre::hide_color_cadre() {
    if (auto* highlight = GetComponent<engine::MeshRenderer>()) highlight->SetEnabled(false);
}

// Without a stand point the holder goes back to the slot's own position.
void Cadre::ReturnHolder(engine::SceneObject* holder) const {
    if (holder == nullptr) return;
    const engine::Transform* stand = pos.get();
    holder->transform()->SetPosition(stand ? stand->position() : transform()->position());
}

}  // namespace Digfuse
