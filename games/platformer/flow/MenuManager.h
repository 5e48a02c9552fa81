#pragma once
// The stage's popup menu: one popup whose header, content and buttons depend on why it opens (a
// failed, passed or final stage, the pause, the multiplayer notice, home), the delayed button
// actions, and the consent panel. The platformer plays in landscape: the menu manager turns the
// screen on its first frame, before any character wakes.
#include <cstdint>
#include <functional>
#include <string>

#include "app/MonoSingleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Tandemtrek {

class MenuManager : public MonoSingleton<MenuManager> {
  public:
    enum class MenuType : std::int32_t {
        Failed = 0,
        Passed = 1,
        FinalStage = 2,
        Pause = 3,
        AllowMutilPlayer = 4,
        BackHomeMain = 5,
    };

    // Scene links.
    engine::Ref<engine::SceneObject> menuObject;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> contentText;
    engine::Ref<engine::Button> buttonMenu;
    engine::Ref<engine::Button> buttonReplay;
    engine::Ref<engine::Button> buttonNext;
    engine::Ref<engine::Button> buttonContinue;
    engine::Ref<engine::Button> buttonMoreHeart;
    engine::Ref<engine::Button> buttonRevival;
    engine::Ref<engine::SceneObject> FailText;
    engine::Ref<engine::SceneObject> PassText;
    engine::Ref<engine::SceneObject> GDPRObject;
    engine::Ref<engine::Button> buttonAccept;
    engine::Ref<engine::Button> buttonCancel;
    engine::Ref<engine::Button> buttonPrivacyPolicy;
    // The privacy page the consent panel links to (a setting).
    std::string privacyPolicyUrl;

    MenuType CurrentMenuType = MenuType::Failed;

    void InitMenuFunctions(std::function<void()> btnMenuFunc, std::function<void()> btnReplayFunc,
                           std::function<void()> btnNextFunc);
    void ShowMenu(MenuType menuType, int stage = 0);
    // The out-of-hearts popup is this popup: it gets the failed texts and its menu button.
    void ShowOutOfHearts(int stage);
    void HideMenu();
    // The consent panel stays hidden.
    void ShowGDPR();
    void HideGDPR();
    void OnClick_Btn_Accept();
    void OnClick_Btn_Cancel();
    void OnClick_Btn_PrivacyPolicy();
    // With time running, waits `time` scaled seconds with the stage manager's keys off, runs `func`,
    // turns the keys back on and closes the popup.
    void WaitToDoFunction(float time, std::function<void()> func);

    bool IsMenuShown() const;
    static std::string MenuTypeName(MenuType type);

    void OnStart() override;

    std::string TypeName() const override { return "MenuManager"; }

  private:
    engine::Routine WaitThenDo(float time, std::function<void()> func);
    void WriteTexts(const std::string& header, const char* content);
};

}  // namespace Tandemtrek
