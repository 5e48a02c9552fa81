#pragma once
// UiManager: the game scene's screen: coins, level, the buy buttons with their rising prices and
// their rewarded-ad twins, the card and settings panels, the fight and its end panels, and the way home.
#include "engine/core/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Digfuse {

class GameController;

class UiManager : public engine::Component {
  public:
    // Set when created; none once its object is destroyed.
    static UiManager* instance;

    static constexpr int kPriceStep = 128;

    engine::Ref<engine::SceneObject> new_character_monster_panel;
    engine::Ref<engine::SceneObject> new_character_warrior_panel;
    engine::Ref<engine::SceneObject> card_panel;
    engine::Ref<engine::SceneObject> ingame;
    engine::Ref<engine::SceneObject> winpanel;
    engine::Ref<engine::SceneObject> lose_panel;
    engine::Ref<engine::SceneObject> game_control;
    engine::Ref<engine::SceneObject> btn_retr;
    engine::Ref<engine::SceneObject> btn_cadre;
    engine::Ref<engine::SceneObject> btn_setting;
    engine::Ref<engine::SceneObject> setting_panel;
    engine::Ref<engine::SceneObject> btn_monster_;
    engine::Ref<engine::SceneObject> btn_warrior_;
    engine::Ref<engine::SceneObject> btn_monster_ads;
    engine::Ref<engine::SceneObject> btn_warrior_ads;
    engine::Ref<engine::Text> level_nbr_txt;
    engine::Ref<engine::Text> txt_mmoney;
    engine::Ref<engine::Text> txt_coin_monster;
    engine::Ref<engine::Text> txt_coin_warrior;
    engine::Ref<engine::Text> txt_earning_lose;
    engine::Ref<engine::Text> txt_earning_win;
    engine::Ref<GameController> gamecontroller_script;
    engine::Ref<engine::SceneObject> scroll_monster;
    engine::Ref<engine::SceneObject> scroll_warrior;
    engine::Ref<engine::Image> line_monster;
    engine::Ref<engine::Image> line_warrior;
    int total_coin_in_level = 0;
    engine::Ref<engine::ParticleSystem> confetti;
    engine::Ref<engine::Button> buttonHomeMain;
    bool IsWin = false;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroyed() override;

    void btn_add_monster();
    void btn_add_warrior();
    void btn_add_monster_ads();
    void btn_add_warrior_ads();
    void btn_show_monsters();
    void btn_show_warriors();
    void btn_open_card_panel();
    void btn_close_card_panel();
    void btn_open_setting();
    void btn_close_new_character_monster_panel();
    void btn_close_new_character_warrior_panel();
    // Hides the board's controls and starts the fight.
    void btn_fight();
    void btn_retry();
    void btn_next();
    void BackHomeMain();

    void increase_money(int nbr);
    void calcul_total_coin_in_level(int nbr);
    void show_win();
    // The player's side is empty: the win panel when a chest was reached, else the lose panel.
    void show_lose();
    void _vibrate() {}
    void show_panel_new_character_monster();
    void show_panel_new_character_warrior();

    // Whether a rewarded request of that family is still unanswered.
    bool monsterAdPending() const { return monsterAdPending_; }
    bool warriorAdPending() const { return warriorAdPending_; }

  private:
    static constexpr float kLosePanelDelay = 1.5f;
    static constexpr float kWinPanelDelay = 2.5f;

    static void Sound(const char* name);
    static void ReloadGame();
    engine::Routine LosePanel();
    engine::Routine WinPanel();
    void SetGameRun(bool run);
    void RefreshCoins();
    // Shows a buy button's ad twin in its place once the balance no longer pays its price.
    void SwapWhenShort(int coins, int price, engine::Ref<engine::SceneObject>& buy,
                       engine::Ref<engine::SceneObject>& ads);
    void BuyForAd(bool monster);
    bool monsterAdPending_ = false;
    bool warriorAdPending_ = false;
};

}  // namespace Digfuse
