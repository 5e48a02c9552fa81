// The start scene: the app's title while it loads, and the consent popup on first launch.
#include "ads/FirebaseInit.h"
#include "app/shell/Loading.h"
#include "app/shell/ShellPalette.h"
#include "app/shell/ShellScenes.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiFactory.h"

using namespace engine;

namespace AppShell {
namespace {

// The promise about the hub's settings is kept by UIManager::OnUserClickAdsSettings, which clears
// the stored answer.
constexpr const char* kConsentText =
    "We care about your privacy.\n\nThis app shows ads to stay free. May our ad partners use your data to show "
    "ads that suit you? You can change your answer at any time from the hub's settings.";

// Builds the consent popup and ties its three buttons to `loading`, which must exist by now
// because the handlers refer to it and its GDPR_Popup field is filled at the end.
void BuildPopup(Transform* canvas, Loading* loading) {
    RectTransform* popup = UiFactory::MakeFill("GDPR_Popup", canvas);
    // Black at 0.6 opacity over the whole canvas darkens the title without hiding it.
    popup->sceneObject()->AddComponent<Image>()->color = Palette::kDim;
    const Vector2 middle(0.5f, 0.5f);
    Image* card = UiFactory::MakeImage("Card", popup, middle, Vector2(0, 0), Vector2(310, 400), Palette::kPanel,
                                       Image::Shape::RoundedRectangle);
    card->cornerRadius = 16;
    UiFactory::MakeText("Title", card->transform(), Vector2(0.5f, 1), Vector2(0, -20), Vector2(270, 40),
                        "Your privacy", 24, Palette::kText)
        ->fontStyle = FontStyle::Bold;
    UiFactory::MakeText("Message", card->transform(), Vector2(0.5f, 1), Vector2(0, -70), Vector2(270, 150),
                        kConsentText, 15, Palette::kMuted, TextAnchor::UpperCenter);

    // The offsets 124, 62 and 18 count up from the card's bottom edge, so the buttons read Accept,
    // No thanks, Privacy policy from top to bottom.
    Button* accept = UiFactory::MakeButton("Accept", card->transform(), Vector2(0.5f, 0), Vector2(0, 124),
                                           Vector2(250, 46), "Accept", Palette::kAccept, Palette::kText);
    // The handler keeps a Ref and tests it, so a press after the Loading component is gone does
    // nothing.
    accept->onClick.AddPersistentListener([ref = Ref<Loading>(loading)] {
        if (ref) ref->OnUserClickAccept();
    });
    Button* cancel = UiFactory::MakeButton("Cancel", card->transform(), Vector2(0.5f, 0), Vector2(0, 62),
                                           Vector2(250, 44), "No, thanks", Palette::kDecline, Palette::kText, 18);
    cancel->onClick.AddPersistentListener([ref = Ref<Loading>(loading)] {
        if (ref) ref->OnUserClickCancel();
    });
    // A background with zero alpha makes this button look like a plain text link.
    Button* privacy = UiFactory::MakeButton("Privacy", card->transform(), Vector2(0.5f, 0), Vector2(0, 18),
                                            Vector2(200, 30), "Privacy policy", Color(0, 0, 0, 0), Palette::kAccent,
                                            15);
    privacy->onClick.AddPersistentListener([ref = Ref<Loading>(loading)] {
        if (ref) ref->OnUserClickPrivacyPolicy();
    });
    // Starts hidden; Loading::CheckForGDPR shows it when no valid answer is stored.
    popup->sceneObject()->SetActive(false);
    // CheckForGDPR stops game time even if this reference is empty, and then no button would be on
    // screen to start it again.
    loading->GDPR_Popup = popup->sceneObject();
}

}  // namespace

// Builds the camera first, then the canvas with its title texts, then Loading and the popup, which
// needs both the canvas and the Loading component.
void BuildIntroScene() {
    SceneObject* cameraObject = SceneObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = ClearMode::SolidColor;
    camera->backgroundColor = Palette::kBackground;

    Canvas* canvas = UiFactory::MakeCanvas("Canvas");
    Transform* root = canvas->transform();
    const Vector2 middle(0.5f, 0.5f);
    UiFactory::MakeImage("Logo", root, middle, Vector2(0, 90), Vector2(96, 96), Palette::kAccent,
                         Image::Shape::Circle);
    UiFactory::MakeText("GameTitle", root, middle, Vector2(0, -10), Vector2(320, 50), "Game Hub", 38,
                        Palette::kText)
        ->fontStyle = FontStyle::Bold;
    // The number of games is written by hand and has to follow the kGames table in MainScene.cpp,
    // which has eight entries.
    UiFactory::MakeText("Subtitle", root, middle, Vector2(0, -50), Vector2(320, 30), "eight little games", 16,
                        Palette::kMuted);
    UiFactory::MakeText("LoadingText", root, Vector2(0.5f, 0), Vector2(0, 60), Vector2(320, 30), "Loading...", 16,
                        Palette::kMuted);

    SceneObject* loadingObject = SceneObject::Create("Loading");
    auto* loading = loadingObject->AddComponent<Loading>();
    // Must stay above the 1 second after which Loading checks for consent, or the hub would load
    // before the question could be asked.
    loading->loadingDelay = 2.0f;
    // Added to the canvas after the title texts so that the popup lies over them.
    BuildPopup(root, loading);

    SceneObject::Create("FirebaseInit")->AddComponent<FirebaseInit>();
}

}  // namespace AppShell
