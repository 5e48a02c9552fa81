// The colour-gate game's sound: one stored setting mutes the music and the effects of every scene,
// the sound button toggles it, a second music object gives way, and a delayed one-shot plays once.
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Ui.h"
#include "games/colourgate/menus/MenuKit.h"
#include "games/colourgate/services/GlobalMusic.h"
#include "games/colourgate/services/SoundController.h"
#include "games/colourgate/services/ToggleSoundScript.h"
#include "tests/support/TestApp.h"

using namespace engine;
using namespace Lumora::Modules::Orbshift;
using testing_support::TestApp;

namespace {

// The source is looked up afresh on each call, because loading a scene replaces it. The result is
// null when the tagged object or its audio source is absent.
AudioSource* SceneSound() {
    SceneObject* object = SceneObject::FindWithTag("GameController");
    return object ? object->GetComponent<AudioSource>() : nullptr;
}

// The stored number is what the preferences hold before the scene loads, and volume is what the
// scene's source must end up with.
struct StoredCase {
    const char* name;
    float stored;
    float volume;
};

class StoredVolume : public ::testing::TestWithParam<StoredCase> {};

}  // namespace

// The volume goes from 1 to 0 and back, and the source, the preference and the button's alpha have
// to change together. The fallback of -1 tells a stored zero from a key that was never written.
TEST(SoundButton, TogglingTwiceFromOnRestoresTheVolumeAndOnceMutesAndFadesTheButton) {
    TestApp app;
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    AudioSource* music = SceneSound();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying()) << "the menu's tune loops";
    EXPECT_TRUE(music->loop);
    auto* image = app.Find("buttonSound")->GetComponent<Image>();
    ASSERT_TRUE(app.Press("buttonSound"));
    EXPECT_EQ(music->volume, 0.0f);
    EXPECT_EQ(Prefs::GetFloat("SoundVolume", -1), 0.0f);
    EXPECT_EQ(image->color.a, 0.5f);
    ASSERT_TRUE(app.Press("buttonSound"));
    EXPECT_EQ(music->volume, 1.0f);
    EXPECT_EQ(Prefs::GetFloat("SoundVolume", -1), 1.0f);
    EXPECT_EQ(image->color.a, 1.0f);
}

TEST(SoundButton, AStoredZeroSilencesEveryLaterSceneMusicAndClicksAlike) {
    TestApp app;
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);
    ASSERT_TRUE(app.Press("buttonSound"));
    // The restart shows that the silence comes from the stored setting and not from something kept
    // in memory.
    app.Restart();
    for (const char* scene :
         {"OB_StartMenu", "OB_SelectGameLevel", "OB_SelectCharacter", "OB_WheelPrize", "OB_GameCave"}) {
        ASSERT_TRUE(Scenes::LoadSceneNow(scene));
        app.Frames(2);
        AudioSource* sound = SceneSound();
        ASSERT_NE(sound, nullptr) << scene;
        EXPECT_EQ(sound->volume, 0.0f) << scene;
        EXPECT_EQ(sound->effectiveVolume(), 0.0f) << scene;
    }
    // In a round the button sits on the pause panel.
    auto* toggle = FindFirst<ToggleSoundScript>(true);
    // The cave round is the last scene loaded by the loop, so the toggle found here is the one in
    // a round.
    ASSERT_NE(toggle, nullptr);
    EXPECT_EQ(toggle->transform()->parent()->sceneObject()->name, "PauseCanvas");
}

TEST_P(StoredVolume, IsReadWithinZeroAndOne) {
    const StoredCase& c = GetParam();
    TestApp app;
    Prefs::SetFloat("SoundVolume", c.stored);
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_SelectCharacter"));
    app.Frames(1);
    EXPECT_EQ(SceneSound()->volume, c.volume);
    auto* toggle = app.Find("buttonSound")->GetComponent<ToggleSoundScript>();
    toggle->ToggleSound();
    // The toggle knows only silent and full: 0.5 goes to 0, and 0 goes to 1 whatever the level was
    // before.
    EXPECT_EQ(SceneSound()->volume, c.volume > 0 ? 0.0f : 1.0f);
}

// Not-a-number fails every ordered comparison, so a simple range check would not catch it; it has
// to read as full volume. The names may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Values, StoredVolume,
    ::testing::Values(StoredCase{"Loud", 5.0f, 1.0f}, StoredCase{"Negative", -2.0f, 0.0f},
                      StoredCase{"Half", 0.5f, 0.5f},
                      StoredCase{"NotANumber", std::numeric_limits<float>::quiet_NaN(), 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(GlobalMusic, ASecondMusicObjectRemovesItself) {
    TestApp app;
    SceneObject* first = nullptr;
    {
        BuildScope scope;
        first = SceneObject::Create("Music");
        first->tag = "Music";
        first->AddComponent<GlobalMusic>();
    }
    // The first object gets a frame to itself, so it is settled before the second one arrives.
    app.Frames(1);
    ASSERT_TRUE(Ref<SceneObject>(first));
    Ref<SceneObject> second;
    {
        BuildScope scope;
        second = SceneObject::Create("Music");
        second->tag = "Music";
        second->AddComponent<GlobalMusic>();
    }
    app.Frames(1);
    // The second Ref turns false when its object is destroyed, and the tag count then shows that
    // one music object is left.
    EXPECT_FALSE(second);
    EXPECT_EQ(SceneObject::FindAllWithTag("Music").size(), 1u);
}

// With a delay of 0.5 seconds, the source must be silent at 0.4 and playing at 0.6. The chime has
// no source of its own and plays through the one on the object tagged GameController.
TEST(SoundController, WaitsItsDelayThenPlaysItsClipOnce) {
    TestApp app;
    AudioSource* source = nullptr;
    {
        BuildScope scope;
        SceneObject* sound = SceneObject::Create("GameController");
        sound->tag = "GameController";
        source = sound->AddComponent<AudioSource>();
        // Automatic playback is off, so any sound heard from this source was started by the chime.
        source->playWhenEnabled = false;
        auto* chime = SceneObject::Create("Chime")->AddComponent<SoundController>();
        chime->sound = MenuKit::WinSound();
        chime->playDelay = 0.5f;
    }
    app.Seconds(0.4f);
    EXPECT_FALSE(source->isPlaying());
    app.Seconds(0.2f);
    EXPECT_TRUE(source->isPlaying());
    // Waiting the clip's length and one second more would catch a clip that loops or is started
    // again.
    app.Seconds(MenuKit::WinSound()->length() + 1);
    EXPECT_FALSE(source->isPlaying()) << "once, not again";
}
