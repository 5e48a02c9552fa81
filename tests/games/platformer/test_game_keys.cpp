// Game keys through a frame: on-screen buttons and bound keyboard keys move a key through Press,
// Hold, Release and None, and no key stays down once nothing holds it.
#include <gtest/gtest.h>

#include "ads/AdAssignment.h"
#include "engine/core/Engine.h"
#include "engine/services/AdService.h"
#include "engine/ui/UiFactory.h"
#include "games/platformer/keys/GameButton.h"
#include "games/platformer/keys/InputManager.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using testing_support::TestApp;

namespace {

// Writes down the state of its key in every frame step, and counts the frames a Release reader acts.
class KeyRecorder : public Component {
  public:
    // Can be pointed at another key right after AddComponent, before the first frame runs; the
    // consent key test does so with GDPR.
    GameKey key = GameKey::Jump;
    // One entry per frame step since the last clear, so its length is also the number of frames
    // recorded.
    std::vector<KeyState> seen;
    // Not reset when seen is cleared: it covers the whole life of the scene, and one press from
    // start to end must leave it at 1.
    int releases = 0;

    // Reads during the frame step, so it catches Press and Release in the frame they last. Now()
    // reads after the frame has ended and finds the state that follows, such as Hold where this
    // recorded Press.
    void OnFrame() override {
        const InputManager* input = InputManager::Instance();
        seen.push_back(input->GetKeyState(key));
        if (input->IsButton(key, {KeyState::Release})) ++releases;
    }
    std::string TypeName() const override { return "KeyRecorder"; }
};

// Lies on the button, which Scene() anchors at (0.5, 0.5) with no offset. Pointer events must be
// fed here to reach it, so moving the button means moving this point too.
const Vector2 kButtonCentre{180, 320};

// The input manager, a Jump button in the middle of the screen and a recorder of Jump.
std::function<void()> Scene(std::string bindings = R"({"Jump":"Space"})") {
    // Captures the text by value, because the returned function runs later, when the fixture
    // builds the scene and the parameter is gone.
    return [bindings] {
        tandemtrek_test::Keys(bindings);
        Canvas* canvas = UiFactory::MakeCanvas("Canvas");
        Image* image = UiFactory::MakeImage("JumpButton", canvas->transform(), Vector2(0.5f, 0.5f),
                                            Vector2::zero, Vector2(100, 100), Color::white);
        auto* button = image->sceneObject()->AddComponent<GameButton>();
        button->thisKey = GameKey::Jump;
        button->targetGraphic = image;
        SceneObject::Create("Recorder")->AddComponent<KeyRecorder>();
    };
}

// Each test calls Open itself instead of using SetUp, so it can choose its scene or open several
// in a row.
class GameKeys : public ::testing::Test {
  protected:
    void Open(std::function<void()> scene = Scene()) {
        // The old app has to go first. A plain assignment from make_unique would build the new one
        // while the old one still lives, and tests that call Open in a loop would have two at the
        // same time.
        app.reset();
        app = std::make_unique<TestApp>(tandemtrek_test::Fixture(std::move(scene)));
        // Two warm-up frames let the scene start. Their entries are cleared below, so the first
        // entry of Seen() belongs to the first frame a test runs itself.
        app->Frames(2);
        recorder = FindFirst<KeyRecorder>();
        recorder->seen.clear();
    }
    std::vector<KeyState> Seen() const { return recorder->seen; }
    KeyState Now() const { return InputManager::Instance()->GetKeyState(GameKey::Jump); }

    std::unique_ptr<TestApp> app;
    // Owned by the scene of app and found anew in each Open, so a copy kept from before an Open
    // must not be used after it.
    KeyRecorder* recorder = nullptr;
};

using S = KeyState;

// Six frames give six entries: one with the pointer just down (Press), three more held (Hold),
// then two after it is lifted (Release, None).
TEST_F(GameKeys, AnOnScreenButtonHeldFromFrameOneToFive) {
    Open();
    Input::FeedPointerDown(0, kButtonCentre);
    app->Frames(1);
    EXPECT_EQ(Now(), S::Hold) << "Press lasts until the end of its frame";
    app->Frames(3);
    Input::FeedPointerUp(0, kButtonCentre);
    app->Frames(2);
    EXPECT_EQ(Seen(), (std::vector<S>{S::Press, S::Hold, S::Hold, S::Hold, S::Release, S::None}));
    EXPECT_EQ(recorder->releases, 1);
}

// The keyboard path must give the same order as the on-screen button: two frames down are Press
// and Hold, two frames up are Release and None.
TEST_F(GameKeys, ABoundKeyboardKeyDownHeldAndUp) {
    Open();
    app->Key(KeyCode::Space, true);
    app->Frames(2);
    app->Key(KeyCode::Space, false);
    app->Frames(2);
    EXPECT_EQ(Seen(), (std::vector<S>{S::Press, S::Hold, S::Release, S::None}));
    EXPECT_EQ(recorder->releases, 1);
}

// In each case the key goes down first, then lift takes away what holds it, with or without frames
// in between. The trailing None entries prove that the key stays up afterwards.
TEST_F(GameKeys, NoKeyStaysDownWhenNothingHoldsIt) {
    struct Case {
        const char* what;
        std::function<void(TestApp&)> lift;
        std::vector<S> expected;
    };
    // In the tap case both key events arrive before a frame has run. The recorder must still see a
    // Press and then a Release in separate frames, so a quick tap is not lost.
    const Case cases[] = {
        {"a tap between two frames",
         [](TestApp& app) { app.Key(KeyCode::Space, false); },
         {S::Press, S::Release, S::None, S::None}},
        {"the window loses focus",
         [](TestApp& app) {
             app.Frames(2);
             Input::ReleaseAll();
         },
         {S::Press, S::Hold, S::Release, S::None, S::None}},
        {"a full-screen ad swallows the input",
         [](TestApp& app) {
             app.Frames(2);
             Input::SetSwallowed(true);
         },
         {S::Press, S::Hold, S::Release, S::None, S::None}},
    };
    for (const Case& c : cases) {
        Open();
        app->Key(KeyCode::Space, true);
        c.lift(*app);
        // Runs just the frames still to be recorded: the tap has seen none, so 4 - 0 = 4, while
        // the other cases ran two inside lift, so 5 - 2 = 3.
        app->Frames(static_cast<int>(c.expected.size() - Seen().size()));
        EXPECT_EQ(Seen(), c.expected) << c.what;
        EXPECT_EQ(recorder->releases, 1) << c.what;
        // The swallowing is switched on through a static call and not tied to this app, so it is
        // taken back before the next case opens.
        Input::SetSwallowed(false);
    }
}

TEST_F(GameKeys, AnInterstitialShownWhileAKeyIsHeldLetsItGo) {
    Open();
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    // The ad stays on screen until CloseAd, so the key can be checked while it is showing.
    behaviour.autoClose = false;
    AdService::SetBehaviour(behaviour);
    AdService::LoadInterstitial();
    ASSERT_TRUE(app->Until([] { return AdService::IsInterstitialReady(); }, 3));
    app->Key(KeyCode::Space, true);
    app->Frames(2);
    ASSERT_EQ(Now(), S::Hold);
    Tools::PersistentSingleton<AdAssignment>::Instance()->ShowInterstitial("", 0);
    ASSERT_TRUE(app->Until([] { return AdService::showing() != AdKind::None; }, 3));
    // Two frames are enough for the held key to go through Release and reach None.
    app->Frames(2);
    EXPECT_EQ(Now(), S::None) << "the key is still down on the keyboard, but the game cannot see it";
    AdService::CloseAd();
    // The key is lifted before another frame runs, so the game never gets a frame with the ad gone
    // and the key still down.
    app->Key(KeyCode::Space, false);
    app->Frames(3);
    EXPECT_EQ(Now(), S::None);
}

// Both ways of taking the button away run through the same steps, each in a fresh scene, with the
// pointer still down on it.
TEST_F(GameKeys, AButtonHiddenOrDisabledWhilePressedLetsItsKeyGo) {
    for (const bool hide : {true, false}) {
        Open();
        Input::FeedPointerDown(0, kButtonCentre);
        app->Frames(2);
        ASSERT_EQ(Now(), S::Hold);
        auto* button = FindFirst<GameButton>();
        if (hide)
            button->sceneObject()->SetActive(false);
        else
            button->interactable = false;
        // Only the states are dropped here. The release count goes on, so the check for 1 below
        // covers the press from its start.
        recorder->seen.clear();
        app->Frames(3);
        EXPECT_EQ(Seen().back(), S::None) << (hide ? "hidden" : "disabled");
        EXPECT_EQ(recorder->releases, 1) << (hide ? "hidden" : "disabled");
        // The pointer is lifted long after the button let go; this late event must not bring the
        // key back or change its state.
        Input::FeedPointerUp(0, kButtonCentre);
        app->Frames(2);
        EXPECT_EQ(Now(), S::None);
    }
}

TEST_F(GameKeys, ThePhoneProfileReadsNoKeyboardButItsButtonsWork) {
    Open([] {
        // Has to come before the scene is built, so the input manager is created with the keyboard
        // already off. Scene() only returns the builder; the second pair of brackets runs it.
        InputManager::SetKeyboardRead(false);
        Scene()();
    });
    EXPECT_FALSE(InputManager::Instance()->IsWindows());
    app->Key(KeyCode::Space, true);
    app->Frames(3);
    EXPECT_EQ(Now(), S::None);
    Input::FeedPointerDown(0, kButtonCentre);
    app->Frames(1);
    EXPECT_EQ(Now(), S::Hold);
}

TEST_F(GameKeys, TheShippedBindingsLeaveTheConsentKeyUnbound) {
    // Without a name, Load reads the bindings the game ships with, so a change to them has to be
    // repeated in the expectations below.
    const auto codes = SO_GameKeyCodes::Load();
    EXPECT_EQ(codes->KeyFor(GameKey::GDPR), KeyCode::None);
    EXPECT_EQ(codes->KeyFor(GameKey::Left), KeyCode::LeftArrow);
    EXPECT_EQ(codes->KeyFor(GameKey::Right), KeyCode::RightArrow);
    EXPECT_EQ(codes->KeyFor(GameKey::Jump), KeyCode::Space);
    EXPECT_EQ(codes->KeyFor(GameKey::Swap), KeyCode::Tab);
    EXPECT_EQ(codes->KeyFor(GameKey::Pause), KeyCode::P);
    EXPECT_EQ(codes->KeyFor(GameKey::Skip), KeyCode::N);
    EXPECT_EQ(codes->KeyFor(GameKey::BackMenu), KeyCode::Escape);

    Open([] {
        // Set up by hand instead of through Keys(), so that the manager uses the loaded bindings
        // and not a test's own text.
        auto* input = SceneObject::Create("InputManager")->AddComponent<InputManager>();
        input->gameKeyCodes = SO_GameKeyCodes::Load();
        SceneObject::Create("Recorder")->AddComponent<KeyRecorder>()->key = GameKey::GDPR;
    });
    // Every code below Count is held down at once, so a binding of the consent key to one of them
    // would show up as a state other than None.
    for (int key = 0; key < static_cast<int>(KeyCode::Count); ++key)
        app->Key(static_cast<KeyCode>(key), true);
    app->Frames(2);
    for (S state : Seen()) EXPECT_EQ(state, S::None);
}

// Needs no scene, as Parse and Load are static and a problem shows only in the log and in the
// returned table. That table is never null: bad input gives an empty one.
TEST(GameKeyBindings, BadBindingsAreReportedAndSkipped) {
    LogCapture log;
    EXPECT_TRUE(SO_GameKeyCodes::Parse("not json", "broken")->Pairs.empty());
    EXPECT_TRUE(
        log.Contains("Key bindings \"broken\" are not a JSON object; the keyboard drives no game key"));
    EXPECT_TRUE(SO_GameKeyCodes::Parse("[1, 2]", "list")->Pairs.empty());
    EXPECT_TRUE(SO_GameKeyCodes::Load("tandemtrek/no_such_bindings")->Pairs.empty());
    EXPECT_TRUE(log.Contains(
        "Key bindings \"tandemtrek/no_such_bindings\" are missing; the keyboard drives no game key"));

    // Four entries, one good: Fly is no game key, Spacebar is no key code, and Swap holds a number
    // instead of a name. Only Left is stored, hence the size of 1, and KeyFor answers None for
    // what was skipped.
    const auto codes =
        SO_GameKeyCodes::Parse(R"({"Fly":"F","Jump":"Spacebar","Swap":3,"Left":"LeftArrow"})", "mixed");
    EXPECT_EQ(codes->Pairs.size(), 1u);
    EXPECT_EQ(codes->KeyFor(GameKey::Left), KeyCode::LeftArrow);
    EXPECT_EQ(codes->KeyFor(GameKey::Jump), KeyCode::None);
    EXPECT_TRUE(log.Contains("Key bindings \"mixed\": unknown game key \"Fly\" skipped"));
    EXPECT_TRUE(log.Contains("Key bindings \"mixed\": Jump names no known key; it stays unbound"));
    EXPECT_TRUE(log.Contains("Key bindings \"mixed\": Swap names no known key; it stays unbound"));
}

// The text fails to parse and leaves the table empty, so Space does nothing. The on-screen button
// sets its key without the table and still reaches Hold.
TEST_F(GameKeys, WithoutBindingsTheButtonsStillWork) {
    Open(Scene("not json"));
    app->Key(KeyCode::Space, true);
    app->Frames(2);
    EXPECT_EQ(Now(), S::None);
    Input::FeedPointerDown(0, kButtonCentre);
    app->Frames(1);
    EXPECT_EQ(Now(), S::Hold);
}

}  // namespace
