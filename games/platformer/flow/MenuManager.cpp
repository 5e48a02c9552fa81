/*
 * Drives the stage popup: it pauses the game on opening, picks texts and buttons for the menu
 * type, and resumes the game on closing. InitMenuFunctions binds the buttons to the caller's
 * actions; menu, replay and next run through a delayed routine, while the others act at once. The
 * consent buttons store the answer in Prefs under "npa" and pass it to AdAssignment.
 */
#include "games/platformer/flow/MenuManager.h"

#include "ads/AdAssignment.h"
#include "ads/AdsGameManager.h"
#include "engine/core/Application.h"
#include "engine/store/Prefs.h"
#include "games/platformer/flow/StageManager.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/physics/Helper.h"
#include "games/platformer/sound/AudioManager.h"

namespace Tandemtrek {
namespace {

constexpr float kButtonDelay = 0.15f;

// Both overloads skip an unset link, so a scene may leave out buttons or texts.
void Show(const engine::Ref<engine::Button>& button, bool visible) {
    if (engine::Button* target = button.get()) target->sceneObject()->SetActive(visible);
}

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (engine::SceneObject* target = object.get()) target->SetActive(visible);
}

void PlaySound(const char* name) {
    if (AudioManager* audio = AudioManager::Instance()) audio->Play(name);
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    engine::Button* target = button.get();
    if (target == nullptr) return;
    // Old listeners go first, so binding again replaces the action instead of running two on one
    // click.
    target->onClick.RemoveAllListeners();
    target->onClick.AddListener(std::move(action));
}

// A missing AdsGameManager counts as a closed gate.
bool GateOpen() {
    AdsGameManager* gate = AdsGameManager::Instance();
    if (gate == nullptr) {
        engine::Log::Error("MenuManager: no AdsGameManager in the scene; the rewarded heart stays closed");
        return false;
    }
    return gate->CheckDayToUnlockModes();
}

}  // namespace

void MenuManager::OnStart() {
    engine::Screen::SetOrientation(engine::ScreenOrientation::LandscapeLeft);
}

void MenuManager::InitMenuFunctions(std::function<void()> btnMenuFunc, std::function<void()> btnReplayFunc,
                                    std::function<void()> btnNextFunc) {
    // The callbacks hold a reference and test it on each click, rather than capturing a raw this
    // pointer that could outlive the manager.
    engine::Ref<MenuManager> self(this);
    // Wraps an action so that a click starts the delay instead of the action. The closure keeps
    // its own copy of func, so the same button can be used again.
    const auto delayed = [self](std::function<void()> func) {
        return [self, func] {
            if (MenuManager* menus = self.get()) menus->WaitToDoFunction(kButtonDelay, func);
        };
    };
    Bind(buttonMenu, delayed(std::move(btnMenuFunc)));
    Bind(buttonReplay, delayed(std::move(btnReplayFunc)));
    Bind(buttonNext, delayed(std::move(btnNextFunc)));
    Bind(buttonContinue, [self] {
        if (MenuManager* menus = self.get()) menus->HideMenu();
    });
    Bind(buttonAccept, [self] {
        if (MenuManager* menus = self.get()) menus->OnClick_Btn_Accept();
    });
    Bind(buttonCancel, [self] {
        if (MenuManager* menus = self.get()) menus->OnClick_Btn_Cancel();
    });
    Bind(buttonPrivacyPolicy, [self] {
        if (MenuManager* menus = self.get()) menus->OnClick_Btn_PrivacyPolicy();
    });
    // Read as the consent layer stores it; the menus take no decision from it.
    [[maybe_unused]] const int npa = engine::Prefs::GetInt("npa", -1);
}

// A null content changes the header and leaves the previous content text in place.
void MenuManager::WriteTexts(const std::string& header, const char* content) {
    if (engine::Text* text = headerText.get()) text->text = header;
    if (content == nullptr) return;
    if (engine::Text* text = contentText.get()) text->text = content;
}

// Works in two passes: the heart count sets a default for the buttons, then the menu type
// overrides it, so the switch must stay last. For example, with 0 hearts a passed stage first
// hides Next and Replay, then its case shows Next again while Replay stays hidden.
void MenuManager::ShowMenu(MenuType menuType, int stage) {
    Helper::PauseGame();
    Show(menuObject, true);
    CurrentMenuType = menuType;
    PlaySound("UI Open");

    const PlayerHeart* hearts = PlayerHeart::Instance();
    const StageManager* stages = StageManager::Instance();
    // A scene without PlayerHeart is treated as having no hearts left.
    if (hearts == nullptr || hearts->life <= 0) {
        Show(buttonNext, false);
        Show(buttonContinue, false);
        Show(buttonReplay, false);
    } else {
        // Next needs a StageManager that reports the next stage as unlocked.
        Show(buttonNext, stages != nullptr && stages->IsNextStageUnlocked());
        Show(buttonReplay, true);
        Show(buttonContinue, false);
    }
    // Every menu but the notice leads back to the lobby.
    Show(buttonMenu, menuType != MenuType::AllowMutilPlayer);

    const std::string header = "STAGE " + std::to_string(stage);
    switch (menuType) {
        case MenuType::Failed:
            WriteTexts(header, "STAGE FAILED\nBETTER LUCK NEXT TIME");
            break;
        case MenuType::Passed:
            WriteTexts(header, "STAGE PASSED!\nCONGRATULATION!");
            // With the gate closed, both heart buttons keep the state they already had.
            if (GateOpen()) {
                Show(buttonMoreHeart, true);
                Show(buttonRevival, false);
            }
            Show(buttonNext, true);
            Show(FailText, false);
            Show(PassText, true);
            break;
        case MenuType::FinalStage:
            WriteTexts("FINAL", "YOU REACHED THE FINAL STAGE!\nMORE STAGES INCOMING SOON");
            // Overrides the default above, which shows Replay while hearts remain.
            Show(buttonReplay, false);
            break;
        case MenuType::Pause:
            WriteTexts(header, "PAUSED!\n\n\n");
            Show(buttonContinue, true);
            Show(buttonMoreHeart, false);
            Show(buttonRevival, false);
            break;
        case MenuType::AllowMutilPlayer:
            WriteTexts(header, "You can play with your friend in multiplayer mode after state 20!");
            Show(buttonMoreHeart, false);
            Show(buttonRevival, false);
            Show(buttonReplay, false);
            Show(buttonNext, false);
            Show(buttonContinue, true);
            Show(FailText, false);
            Show(PassText, true);
            break;
        case MenuType::BackHomeMain:
            // Null keeps whatever content the popup showed before.
            WriteTexts("Back to Home", nullptr);
            break;
        default:
            // Reached by a number cast to MenuType outside the named values; the popup is already
            // open by then, with the default buttons and its old texts.
            engine::Log::Error("ShowMenu Error, invalid menuType: " + MenuTypeName(menuType));
            break;
    }
}

// Changes the type, the texts and the menu button, but neither opens the popup nor pauses the
// game.
void MenuManager::ShowOutOfHearts(int stage) {
    CurrentMenuType = MenuType::Failed;
    WriteTexts("STAGE " + std::to_string(stage), "STAGE FAILED\nBETTER LUCK NEXT TIME");
    Show(buttonMenu, true);
}

void MenuManager::HideMenu() {
    Helper::ResumeGame();
    Show(menuObject, false);
    PlaySound("UI Confirm");
}

bool MenuManager::IsMenuShown() const {
    const engine::SceneObject* popup = menuObject.get();
    return popup != nullptr && popup->activeInHierarchy();
}

void MenuManager::ShowGDPR() {}

void MenuManager::HideGDPR() {
    Helper::ResumeGame();
}

// Stores 0 for consent given, where Cancel stores 1. The read in InitMenuFunctions falls back to
// -1, which keeps a missing answer apart from both.
void MenuManager::OnClick_Btn_Accept() {
    engine::Prefs::SetInt("npa", 0);
    Tools::PersistentSingleton<AdAssignment>::Instance()->SetConsent(true);
    Helper::ResumeGame();
}

void MenuManager::OnClick_Btn_Cancel() {
    engine::Prefs::SetInt("npa", 1);
    Tools::PersistentSingleton<AdAssignment>::Instance()->SetConsent(false);
    Helper::ResumeGame();
}

void MenuManager::OnClick_Btn_PrivacyPolicy() {
    engine::Application::OpenURL(privacyPolicyUrl);
}

void MenuManager::WaitToDoFunction(float time, std::function<void()> func) {
    StartRoutine(WaitThenDo(time, std::move(func)));
}

// Both parameters are taken by value, so the routine owns them across the wait; a reference could
// dangle once the caller returns. The popup stays visible until HideMenu at the end, after the
// action has run.
engine::Routine MenuManager::WaitThenDo(float time, std::function<void()> func) {
    if (StageManager* stages = StageManager::Instance()) stages->IsEnableScript(false);
    // Has to come before the wait: ShowMenu paused the game, and scaled seconds do not advance
    // while time is stopped.
    Helper::ResumeGame();
    co_await engine::Wait::Seconds(time);
    if (func) func();
    // The manager is looked up again, so no pointer from before the wait is used after it. The
    // keys come back on even when func is empty.
    if (StageManager* stages = StageManager::Instance()) stages->IsEnableScript(true);
    HideMenu();
}

std::string MenuManager::MenuTypeName(MenuType type) {
    switch (type) {
        case MenuType::Failed:
            return "Failed";
        case MenuType::Passed:
            return "Passed";
        case MenuType::FinalStage:
            return "FinalStage";
        case MenuType::Pause:
            return "Pause";
        case MenuType::AllowMutilPlayer:
            return "AllowMutilPlayer";
        case MenuType::BackHomeMain:
            return "BackHomeMain";
    }
    // An unnamed value is given as its number, so 9 becomes "9" in the error log.
    return std::to_string(static_cast<std::int32_t>(type));
}

}  // namespace Tandemtrek
