/*
 * Runs the game screen's buttons, panels and coin display. A purchase goes from its button to the
 * GameController, which adds the unit, and to the GameManager, which holds coins and prices; the
 * ad buttons add a unit without touching either. Opening a panel holds the board by clearing its
 * game_run, and closing sets it again. When the fight ends, Players calls show_lose, which starts
 * the win or the lose routine according to IsWin. Retry and next reload the game scene, while the
 * home button leaves for the main scene.
 */
#include "games/miningmerge/UiManager.h"

#include <limits>

#include "ads/AdAssignment.h"
#include "ads/AdsManager.h"
#include "app/NumScene.h"
#include "games/miningmerge/GameController.h"
#include "games/miningmerge/GameManager.h"
#include "games/miningmerge/Players.h"
#include "games/miningmerge/SoundManager.h"

namespace Digfuse {

UiManager* UiManager::instance = nullptr;

namespace {
[[maybe_unused]] const bool registered =
    engine::Statics::Register(&UiManager::instance, [] { UiManager::instance = nullptr; });

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* o = object.get()) o->SetActive(visible);
}

void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.get()) t->text = text;
}

// a + b within the int range.
int ClampedSum(int a, long long b) {
    // Summed in 64 bits, so nothing wraps before the clamp: 2147483640 + 10 ends at 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

AdAssignment* Ads() {
    return Tools::PersistentSingleton<AdAssignment>::Instance();
}

}  // namespace

void UiManager::OnCreate() {
    instance = this;
}

void UiManager::OnDestroyed() {
    // The pointer may already belong to a newer UiManager, since OnCreate overwrites it without
    // asking; only the current one clears it.
    if (instance == this) instance = nullptr;
}

void UiManager::OnStart() {
    gamecontroller_script = engine::Ref<GameController>(engine::FindFirst<GameController>());
    Ads()->ShowBanner();
    GameManager* store = GameManager::instance;
    if (store != nullptr) {
        // The stored level counts from 0, so 0 is shown as LEVEL1; widening first keeps the + 1
        // from overflowing.
        SetText(level_nbr_txt, "LEVEL" + std::to_string(static_cast<long long>(store->getlevel()) + 1));
        const int coins = store->getcoin();
        SetText(txt_mmoney, std::to_string(coins));
        const int monsterPrice = store->get_actual_coin_monster();
        const int warriorPrice = store->get_actual_coin_warrior();
        // When coins fall short, the ad object stands in for the buy object; otherwise the price
        // is written. With 40 coins and prices 50 and 30, monsters go for an ad and warriors for
        // coins.
        if (coins < monsterPrice) {
            Show(btn_monster_ads, true);
            Show(btn_monster_, false);
        } else {
            SetText(txt_coin_monster, std::to_string(monsterPrice));
        }
        if (coins < warriorPrice) {
            Show(btn_warrior_ads, true);
            Show(btn_warrior_, false);
        } else {
            SetText(txt_coin_warrior, std::to_string(warriorPrice));
        }
    }
    if (engine::Button* home = buttonHomeMain.get()) {
        // Earlier listeners are dropped first, so a press runs BackHomeMain alone.
        home->onClick.RemoveAllListeners();
        home->onClick.AddListener(Orvik::Ads::OwnedAction(this, [this] { BackHomeMain(); }));
    }
}

void UiManager::Sound(const char* name) {
    if (SoundManager::instance != nullptr) SoundManager::instance->Play(name);
}

void UiManager::SetGameRun(bool run) {
    if (GameController* board = gamecontroller_script.get()) board->game_run = run;
}

void UiManager::RefreshCoins() {
    if (GameManager::instance != nullptr)
        SetText(txt_mmoney, std::to_string(GameManager::instance->getcoin()));
}

// Works one way: with enough coins both objects stay as they are, and a price equal to the coins
// still counts as affordable.
void UiManager::SwapWhenShort(int coins, int price, engine::Ref<engine::SceneObject>& buy,
                              engine::Ref<engine::SceneObject>& ads) {
    if (coins >= price) return;
    Show(ads, true);
    Show(buy, false);
}

void UiManager::btn_add_monster() {
    Sound("deploy");
    GameController* board = gamecontroller_script.get();
    GameManager* store = GameManager::instance;
    if (board == nullptr || store == nullptr || board->list_empty_cadres.empty()) return;
    const int price = store->get_actual_coin_monster();
    if (store->getcoin() < price) return;
    if (board->Ranger.empty()) {
        engine::Log::Error("Digfuse: no monster models; the purchase is refused");
        return;
    }
    // The board is saved once the new unit is on it, and the coins are taken after that.
    board->add_monster_to_scene();
    board->save_details_cadres();
    store->setcoin(ClampedSum(store->getcoin(), -static_cast<long long>(price)));
    RefreshCoins();
    // Each coin purchase raises that kind's own price by kPriceStep; the other kind's price stays.
    const int next = ClampedSum(price, kPriceStep);
    store->set_actual_coin_monster(next);
    SetText(txt_coin_monster, std::to_string(next));
    const int coins = store->getcoin();
    // Both kinds draw on the same coins: with 100 coins and both prices at 60, buying a monster
    // leaves 40, so the warrior's button changes as well.
    SwapWhenShort(coins, next, btn_monster_, btn_monster_ads);
    SwapWhenShort(coins, store->get_actual_coin_warrior(), btn_warrior_, btn_warrior_ads);
}

void UiManager::btn_add_warrior() {
    GameController* board = gamecontroller_script.get();
    GameManager* store = GameManager::instance;
    if (board == nullptr || store == nullptr || board->list_empty_cadres.empty()) return;
    // Comes after the free-slot check, so a full board makes no sound, while a lack of coins still
    // does.
    Sound("deploy");
    const int price = store->get_actual_coin_warrior();
    if (store->getcoin() < price) return;
    if (board->Worriars.empty()) {
        engine::Log::Error("Digfuse: no warrior models; the purchase is refused");
        return;
    }
    board->add_warrior_to_scene();
    board->save_details_cadres();
    store->setcoin(ClampedSum(store->getcoin(), -static_cast<long long>(price)));
    RefreshCoins();
    const int next = ClampedSum(price, kPriceStep);
    store->set_actual_coin_warrior(next);
    SetText(txt_coin_warrior, std::to_string(next));
    const int coins = store->getcoin();
    SwapWhenShort(coins, next, btn_warrior_, btn_warrior_ads);
    SwapWhenShort(coins, store->get_actual_coin_monster(), btn_monster_, btn_monster_ads);
}

void UiManager::btn_add_monster_ads() {
    BuyForAd(true);
}
void UiManager::btn_add_warrior_ads() {
    BuyForAd(false);
}

void UiManager::BuyForAd(bool monster) {
    // Refers to the flag of one kind, so a waiting monster video does not block a warrior request.
    bool& pending = monster ? monsterAdPending_ : warriorAdPending_;
    GameController* board = gamecontroller_script.get();
    if (pending || board == nullptr || board->list_empty_cadres.empty()) return;
    Sound("deploy");
    pending = true;
    auto done = Orvik::Ads::OwnedAction(this, [this, monster] {
        (monster ? monsterAdPending_ : warriorAdPending_) = false;
        // Looked up again because the video takes time: a coin purchase may have filled the last
        // slot meanwhile, and then nothing is added.
        GameController* owner = gamecontroller_script.get();
        if (owner == nullptr || owner->list_empty_cadres.empty()) return;
        if (monster)
            owner->add_monster_to_scene();
        else
            owner->add_warrior_to_scene();
        owner->save_details_cadres();
    });
    // Without this reset a failed video would leave the button dead for the rest of the scene.
    auto failed = Orvik::Ads::OwnedAction(
        this, [this, monster] { (monster ? monsterAdPending_ : warriorAdPending_) = false; });
    Ads()->ShowRewardedVideo(std::move(done), std::move(failed), monster ? "Add Monster" : "Add Warrior", 0);
}

void UiManager::btn_show_monsters() {
    Sound("button");
    Show(scroll_monster, true);
    Show(scroll_warrior, false);
    if (engine::Image* line = line_monster.get()) line->SetEnabled(true);
    if (engine::Image* line = line_warrior.get()) line->SetEnabled(false);
}

void UiManager::btn_show_warriors() {
    Sound("button");
    Show(scroll_monster, false);
    Show(scroll_warrior, true);
    if (engine::Image* line = line_monster.get()) line->SetEnabled(false);
    if (engine::Image* line = line_warrior.get()) line->SetEnabled(true);
}

void UiManager::btn_open_card_panel() {
    Sound("button");
    SetGameRun(false);
    Show(card_panel, true);
}

void UiManager::btn_close_card_panel() {
    Sound("button");
    SetGameRun(true);
    Show(card_panel, false);
}

void UiManager::btn_open_setting() {
    Sound("button");
    SetGameRun(false);
    Show(setting_panel, true);
}

void UiManager::btn_close_new_character_monster_panel() {
    Sound("button");
    SetGameRun(true);
    Show(new_character_monster_panel, false);
}

void UiManager::btn_close_new_character_warrior_panel() {
    Sound("button");
    SetGameRun(true);
    Show(new_character_warrior_panel, false);
}

// Opens no panel itself: it holds the board and plays the sound, and the matching close button
// lets the board run again.
void UiManager::show_panel_new_character_monster() {
    SetGameRun(false);
    Sound("upgrade");
}

void UiManager::show_panel_new_character_warrior() {
    SetGameRun(false);
    Sound("upgrade");
}

void UiManager::btn_fight() {
    // With a panel open the board is held (game_run off): a fight started then could never end.
    const GameController* board = gamecontroller_script.get();
    if (board == nullptr || !board->game_run) return;
    Show(game_control, false);
    Show(btn_retr, true);
    Show(btn_cadre, false);
    Show(btn_setting, false);
    if (Players* side = engine::FindFirst<Players>()) side->choose_enemy_for_fight_start();
}

void UiManager::btn_retry() {
    Ads()->ShowInterstitial("retry");
    Sound("button");
    ReloadGame();
}

void UiManager::btn_next() {
    if (GameManager* store = GameManager::instance) store->setLevel(ClampedSum(store->getlevel(), 1));
    ReloadGame();
}

void UiManager::ReloadGame() {
    engine::Scenes::LoadScene(static_cast<int>(NumScene::GameDigfuseScene));
}

// Serves both outcomes; IsWin must be set before the call to get the win panel.
void UiManager::show_lose() {
    if (IsWin) {
        Sound("win");
        StartRoutine(WinPanel());
    } else {
        Sound("lose");
        StartRoutine(LosePanel());
    }
}

engine::Routine UiManager::LosePanel() {
    // Written before the wait, so the panel shows the total as it stood when the fight ended.
    SetText(txt_earning_lose, "+" + std::to_string(total_coin_in_level) + "$");
    co_await engine::Wait::Seconds(kLosePanelDelay);
    Show(lose_panel, true);
    Show(ingame, false);
    Ads()->ShowInterstitial("Lose");
}

engine::Routine UiManager::WinPanel() {
    // Stored before the wait, so leaving during the delay still keeps the new level.
    if (GameManager* store = GameManager::instance) store->setLevel(ClampedSum(store->getlevel(), 1));
    SetText(txt_earning_win, "+" + std::to_string(total_coin_in_level) + "$");
    co_await engine::Wait::Seconds(kWinPanelDelay);
    Show(winpanel, true);
    Show(ingame, false);
    Ads()->ShowInterstitial("Win");
}

void UiManager::BackHomeMain() {
    // SoundManager keeps its object across scene loads, so without this it would live on in the
    // main scene.
    if (SoundManager::instance != nullptr) engine::Destroy(SoundManager::instance->sceneObject());
    if (GameManager::instance != nullptr) engine::Destroy(GameManager::instance->sceneObject());
    engine::Scenes::LoadScene(static_cast<int>(NumScene::MainScene));
}

// Pays the SpinPrize bonus among others; without a GameManager the call has no effect, and the sum
// stops at the int limit.
void UiManager::increase_money(int nbr) {
    GameManager* store = GameManager::instance;
    if (store == nullptr) return;
    store->setcoin(ClampedSum(store->getcoin(), nbr));
    RefreshCoins();
}

// Adds to the running total that the end panels and SpinPrize read; the stored coins stay as they
// are.
void UiManager::calcul_total_coin_in_level(int nbr) {
    total_coin_in_level = ClampedSum(total_coin_in_level, nbr);
}

void UiManager::show_win() {
    // Plays only the confetti; the win panel comes through show_lose.
    if (engine::ParticleSystem* burst = confetti.get()) burst->Play();
}

}  // namespace Digfuse
