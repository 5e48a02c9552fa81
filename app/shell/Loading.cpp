/*
 * Schedules two calls by name: the consent check after 1 second and the hub load after
 * `loadingDelay`. An open popup sets the time scale to 0, which holds the load back; either answer
 * stores the choice, informs the ad layer and sets the scale to 1 again.
 */
#include "app/shell/Loading.h"

#include "ads/AdAssignment.h"
#include "app/NumScene.h"
#include "app/shell/AppSettings.h"
#include "engine/store/Prefs.h"

using namespace engine;

// CallLater looks its target up by text, so these names must match the ones in OnStart.
Loading::Loading() {
    RegisterMethod("CheckForGDPR", [this] { CheckForGDPR(); });
    RegisterMethod("StartGame", [this] { StartGame(); });
}

void Loading::OnStart() {
    CallLater("CheckForGDPR", 1.0f);
    CallLater("StartGame", loadingDelay);
}

void Loading::CheckForGDPR() {
    const int npa = Prefs::GetInt("npa", -1);
    // Only 0 (accepted) and 1 (declined) are answers; anything else asks again.
    if (npa == 0 || npa == 1) return;
    if (GDPR_Popup) GDPR_Popup->SetActive(true);
    Time::SetTimeScale(0);
}

void Loading::Answer(int npa, bool consent) {
    Prefs::SetInt("npa", npa);
    if (AdAssignment* ads = AdAssignment::Instance()) ads->SetConsent(consent);
    if (GDPR_Popup) GDPR_Popup->SetActive(false);
    Time::SetTimeScale(1);
}

void Loading::OnUserClickAccept() { Answer(0, true); }

void Loading::OnUserClickCancel() { Answer(1, false); }

void Loading::OnUserClickPrivacyPolicy() { Application::OpenURL(AppSettings::PrivacyPolicyUrl()); }

void Loading::StartGame() { Scenes::LoadAsync(static_cast<int>(NumScene::MainScene)); }
