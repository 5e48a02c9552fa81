#include "games/miningmerge/Players.h"

#include "engine/core/Random.h"

namespace Digfuse {
namespace {

template <class T>
T* RandomOf(const std::vector<engine::Ref<T>>& list) {
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list.size())))].get();
}

template <class T>
void Change(std::vector<engine::Ref<T>>& list, T* from, T* to) {
    for (auto& entry : list) {
        if (entry.get() == from) {
            entry = engine::Ref<T>(to);
            return;
        }
    }
}

template <class T>
void Remove(std::vector<engine::Ref<T>>& list, T* unit) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->get() == unit) {
            list.erase(it);
            return;
        }
        engine::Log::Info("none");
    }
}

}  // namespace

Monster* Players::get_active_monster() const {
    return RandomOf(list_active_monsters);
}
Warrior* Players::get_active_warrior() const {
    return RandomOf(list_active_warriors);
}
void Players::add_to_list_active_monster(Monster* mns) {
    list_active_monsters.emplace_back(mns);
}
void Players::add_to_list_active_warrior(Warrior* war) {
    list_active_warriors.emplace_back(war);
}
void Players::change_monster(Monster* mns_from, Monster* mns_to) {
    Change(list_active_monsters, mns_from, mns_to);
}
void Players::change_warrior(Warrior* war_from, Warrior* war_to) {
    Change(list_active_warriors, war_from, war_to);
}
void Players::remove_from_list_monster(Monster* mns) {
    Remove(list_active_monsters, mns);
}
void Players::remove_from_list_warrior(Warrior* war) {
    Remove(list_active_warriors, war);
}

}  // namespace Digfuse
