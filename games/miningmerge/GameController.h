#pragma once
// GameController: the merge board. It rebuilds the fifteen slots from the saved values on its first
// frame, drags a unit with the pointer (to move it onto a free slot or merge it with its equal) and
// saves the board after every move, merge and purchase.
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/LayerMask.h"
#include "engine/render/Camera.h"
#include "games/miningmerge/Cadre.h"

namespace Digfuse {

class Players;

class GameController : public engine::Component {
  public:
    engine::Ref<engine::SceneObject> previous_object;
    engine::Ref<engine::SceneObject> current_object;
    engine::Ref<engine::SceneObject> clicked_object;
    engine::LayerMask cadre_layer;
    engine::LayerMask ground_layer;
    engine::Ref<engine::Camera> cam;
    engine::Vector3 current_position_ray;
    bool can_move = false;
    bool game_run = false;
    std::vector<engine::Ref<Cadre>> list_cadres;
    std::vector<engine::Ref<Cadre>> list_empty_cadres;
    std::string type_move;
    engine::Ref<engine::Transform> character;
    engine::Ref<engine::Component> enemies_script;
    engine::Ref<Players> players_scripts;
    std::vector<engine::Ref<engine::SceneObject>> levels_list;
    std::vector<engine::Template> Ranger;
    std::vector<engine::Template> Worriars;

    void OnStart() override;
    void OnFrame() override;

    void load_data_from_saved_cadres();
    void save_details_cadres();
    void add_monster_to_scene();
    void add_warrior_to_scene();
    void get_to_list_empty_cadres(Cadre* cdr);
    void delete_from_list_cadres(Cadre* cdr);
    void get_list_empty_cadres_start_game();

    void active_move();
    void select_cadre();
    void move_object();
    // The pointer went up: settles the drop on the last accepted slot and ends the drag.
    void release();

  private:
    Cadre* SlotUnderPointer() const;
    void MoveTo(Cadre* origin, Cadre* target);
    void MergeInto(Cadre* origin, Cadre* target);
    bool loaded_ = false;
};

}  // namespace Digfuse
