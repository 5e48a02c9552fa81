#pragma once
// Cadre: one board slot. It holds at most one unit, a monster or a warrior, at a level; every level's
// model hangs hidden under the slot's two holders and the one of the held level is shown.
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "games/miningmerge/Monster.h"
#include "games/miningmerge/Warrior.h"
#include "games/miningmerge/monster_type_enum.h"
#include "games/miningmerge/warrior_type_enum.h"

namespace Digfuse {

class Players;
class GameController;

class Cadre : public engine::Component {
  public:
    static constexpr int kTopMonster = 10;
    static constexpr int kTopWarrior = 9;

    engine::Ref<engine::Transform> pos;
    bool has_din = false;
    bool has_warrior = false;
    bool active = false;
    monster_type_enum monster_type = monster_type_enum::none;
    warrior_type_enum warrior_type = warrior_type_enum::none;
    std::vector<engine::Ref<engine::SceneObject>> list_dinosaurs;
    std::vector<engine::Ref<engine::SceneObject>> list_warriors;
    engine::Ref<engine::SceneObject> dinosaur_parent;
    engine::Ref<engine::SceneObject> warriors_parent;
    engine::Ref<Monster> active_monster;
    engine::Ref<Warrior> active_warrior;
    engine::Ref<Players> Players_script;
    engine::Ref<GameController> gameController;
    engine::Ref<engine::ParticleSystem> effect_one;
    engine::Ref<engine::ParticleSystem> effect_two;
    std::vector<engine::Template> Ranger;
    std::vector<engine::Template> Worriars;
    engine::Ref<engine::SceneObject> pref;
    engine::Ref<engine::SceneObject> pref2;

    void OnStart() override;
    // Builds the models under the holders; runs once, whoever calls first (the slot or the board load).
    void SetUp();
    bool isSetUp() const { return setUp_; }

    void add_monster();
    void add_warrior();
    void active_by_type_monster(int tp);
    void active_by_type_warrior(int tp);
    void upgrate_level_and_active__monster(int tp);
    void upgrate_level_and_active__warrior(int tp);
    void hide_all_monster();
    void hide_all_warriors();
    void color_cadre();
    void hide_color_cadre();
    void set_true_din() { has_din = true; }
    void set_false_din() { has_din = false; }
    void set_true_warrior() { has_warrior = true; }
    void set_false_warrior() { has_warrior = false; }
    void set_active_true() { active = true; }
    void set_active_false() { active = false; }
    engine::SceneObject* select_object_to_move() const { return dinosaur_parent.get(); }
    engine::SceneObject* select_object_to_move_warrior() const { return warriors_parent.get(); }

    // Sets the holder back on the slot's stand point.
    void ReturnHolder(engine::SceneObject* holder) const;

  private:
    // Shows the model of `level` (1-based) of the list and hides the others; its unit, or none.
    template <class Unit>
    static Unit* ShowLevel(const std::vector<engine::Ref<engine::SceneObject>>& list, int level);
    bool setUp_ = false;
};

}  // namespace Digfuse
