#pragma once
// GameManager: the one owner of the mining merge game's saved values. Every read and write goes to
// the preference store at once; the first wake-up writes a new player's values. It lives on an object
// kept across scene loads; a copy made by a later load of the game scene destroys itself.
#include <string>

#include "engine/core/Engine.h"

namespace Digfuse {

class GameManager : public engine::Component {
  public:
    // The living manager; none once its object is destroyed.
    static GameManager* instance;

    static constexpr int kSlotCount = 15;
    static constexpr int kFirstPrice = 4;
    static constexpr int kStartCoins = 500;

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroyed() override;

    int getlevel() const;
    // The saved 0-based level index within its bounds, for builders that run before the manager wakes.
    static int SavedLevel();
    void setLevel(int lv);
    int getcoin() const;
    void setcoin(int nbr);
    int get_actual_coin_monster() const;
    void set_actual_coin_monster(int nbr);
    int get_actual_coin_warrior() const;
    void set_actual_coin_warrior(int nbr);
    // The unlock counters limit nothing: both answer 15 and read no key.
    int get_count_active_monster() const { return kSlotCount; }
    int get_count_active_warrior() const { return kSlotCount; }
    void set_count_active_monster(int nbr);
    void set_count_active_warrior(int nbr);
    int get_sound() const;
    void set_sound(int sd);
    int get_vibration() const;
    void set_vibration(int vb);
    int get_save_monster(int index) const;
    void set_save_monster(int index, int type);
    int get_save_warrior(int index) const;
    void set_save_warrior(int index, int type);
    void save_monster_details();
    void save_warrior_details();

    void onstartfirsttime();
    void resetall();

    // Whether U, R, M and N act ("developerKeys" in the app settings; off unless set true).
    static bool DeveloperKeysEnabled();

  private:
    bool developerKeys_ = false;
    static int ReadPrice(const char* key);
    static void ReloadActiveScene();
};

}  // namespace Digfuse
