// Hearts lost on the practice stage's spikes, the out-of-hearts popup with its ads, and the named
// sound table.
#include <gtest/gtest.h>

#include "ads/AdsGameManager.h"
#include "engine/anim/Skeleton.h"
#include "engine/services/AdService.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/hearts/PlayerHeart.h"
#include "games/platformer/sound/AudioManager.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Character;
using testing_support::TestApp;

namespace {

// Loads finish at once and ads wait for the person to close them.
void WaitingAds() {
    AdBehaviour behaviour;
    behaviour.loadSeconds = 0;
    behaviour.autoClose = false;
    behaviour.closeAfterSeconds = 0;
    behaviour.rewardedSeconds = 0;
    AdService::SetBehaviour(behaviour);
}

// Drops the controlled character into the spike pit and waits for the heart to go.
void IntoTheSpikes(TestApp& app) {
    PlayerHeart* hearts = PlayerHeart::Instance();
    // Compared with the count on entry, so the helper works from any number of hearts above 0. At
    // 0 the count cannot fall further and the wait would run out.
    const int before = hearts->life;
    Character(0)->transform()->SetPosition(Vector3(21.0f, 2.6f, 0));
    // A failed ASSERT leaves only this helper; the calling test carries on with its own checks.
    ASSERT_TRUE(app.Until([&] { return hearts->life < before; }, 2));
    app.Frames(1);
}

// Counts the icons that are switched on, so tests can compare what the player sees with the life
// value behind it.
int ShownHearts() {
    int shown = 0;
    for (const auto& heart : PlayerHeart::Instance()->hearts) shown += heart->activeSelf() ? 1 : 0;
    return shown;
}

class Hearts : public ::testing::Test {
  protected:
    // The moment passed in decides whether the rewarded video is offered. The default lies after
    // the unlock, and one test passes an earlier one.
    void Open(const char* now = tandemtrek_test::kAfterUnlock) {
        app = std::make_unique<TestApp>(tandemtrek_test::AtStage(now));
        // The behaviour has to be in place before the two loads below, since it makes them finish
        // at once and keeps each ad open until the test closes it.
        WaitingAds();
        AdService::LoadInterstitial();
        AdService::LoadRewardedVideo();
        ASSERT_TRUE(app->Until(
            [] { return AdService::IsInterstitialReady() && AdService::IsRewardedVideoAvailable(); }, 3));
        app->Frames(2);
        hearts = PlayerHeart::Instance();
    }
    std::unique_ptr<TestApp> app;
    // Belongs to the scene of app and is set by Open; it is null until then.
    PlayerHeart* hearts = nullptr;
};

TEST_F(Hearts, TheSpikesTakeAHeartAndSendTheCharacterBack) {
    Open();
    EXPECT_EQ(ShownHearts(), 3);
    IntoTheSpikes(*app);
    EXPECT_EQ(hearts->life, 2);
    EXPECT_EQ(ShownHearts(), 2);
    EXPECT_EQ(Character(0)->transform()->position().x, 1.5f) << "no checkpoint yet: back to the start";
    EXPECT_FALSE(hearts->menuObject->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// The skeleton sits on the character or on one of its children, so the search goes down from the
// character.
std::string Animation(int index) {
    return Character(index)->GetComponentInChildren<Skeleton>()->AnimationName();
}

TEST_F(Hearts, TheDieStepShowsOnTheControlledCharacterElseTheFirstOneLeft) {
    Open();
    // Called directly, not through the spikes, so neither character is moved and only the choice
    // of who plays the animation is tested.
    hearts->TakeDamage(1);
    EXPECT_EQ(Animation(0), "die");
    EXPECT_EQ(Animation(1), "idle");
    app->Frames(3);
    // Takes the first character out of play. With control of the second one stopped as well,
    // nobody is controlled, and the choice has to fall back to the first character still in play,
    // which is index 1.
    Character(0)->InteractController->PassThroughDoor();
    Character(1)->StopControlPlayer();
    hearts->TakeDamage(1);
    EXPECT_EQ(Animation(1), "die") << "nobody controlled: the first one still in play";
}

TEST_F(Hearts, TheLastHeartStopsTheGameOpensThePopupAndAsksOneInterstitial) {
    Open();
    // Three hearts less two leave one, so the next touch of the spikes is the last.
    hearts->ModifyHeart(-2);
    // Forgets the calls made so far, so the counts below start with the hit that takes the last
    // heart.
    AdService::ClearCalls();
    IntoTheSpikes(*app);
    EXPECT_EQ(hearts->life, 0);
    EXPECT_EQ(ShownHearts(), 0);
    EXPECT_TRUE(hearts->menuObject->activeSelf());
    EXPECT_TRUE(hearts->FailText->activeSelf());
    EXPECT_FALSE(hearts->PassText->activeSelf());
    EXPECT_TRUE(hearts->revival->sceneObject()->activeSelf()) << "past the unlock moment";
    EXPECT_TRUE(hearts->moreHeart->activeSelf());
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 1);
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::Interstitial; }, 2));
    AdService::CloseAd();
    app->Frames(3);
    EXPECT_EQ(AdService::showing(), AdKind::None);
    EXPECT_EQ(Time::timeScale(), 0.0f) << "the closed ad gives back the stopped game";
    EXPECT_TRUE(hearts->menuObject->activeSelf());

    // Each further hit at 0 asks for another ad.
    hearts->TakeDamage(1);
    // The count is held at 0 and does not go negative, yet the hit is still handled: the number of
    // requests goes from 1 to 2.
    EXPECT_EQ(hearts->life, 0);
    EXPECT_EQ(AdService::CountCalls("showInterstitial"), 2);
}

TEST_F(Hearts, ARevivalWatchedGivesOneHeartBackAndResumesOnce) {
    Open();
    hearts->ModifyHeart(-2);
    IntoTheSpikes(*app);
    // Losing the last heart brings up the interstitial first. It has to be closed before the
    // rewarded video can be the ad that is showing.
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::Interstitial; }, 2));
    AdService::CloseAd();
    app->Frames(3);

    // A video skipped before its end changes nothing.
    ASSERT_TRUE(app->Press("buttonRevival"));
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    // Skipping ends the video without the reward, while CloseAd further down counts as watched.
    // After a skip the popup stays open and its button can be pressed again.
    AdService::SkipAd();
    app->Frames(5);
    EXPECT_EQ(hearts->life, 0);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(hearts->menuObject->activeSelf());

    ASSERT_TRUE(app->Press("buttonRevival"));
    ASSERT_TRUE(app->Until([] { return AdService::showing() == AdKind::RewardedVideo; }, 2));
    AdService::CloseAd();
    // Runs well past the answer, so a second heart from a repeated callback would have time to
    // appear.
    app->Frames(10);
    EXPECT_EQ(hearts->life, 1) << "one answer, one heart";
    EXPECT_EQ(ShownHearts(), 1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(hearts->menuObject->activeSelf());
}

// Same steps as after the unlock, only with an earlier clock. The popup must still open; just the
// offer of a video is missing.
TEST_F(Hearts, BeforeTheUnlockMomentThePopupOffersNoVideo) {
    Open("2026-12-01T10:00:00Z");
    hearts->ModifyHeart(-2);
    IntoTheSpikes(*app);
    EXPECT_TRUE(hearts->menuObject->activeSelf());
    EXPECT_FALSE(hearts->revival->sceneObject()->activeSelf());
    EXPECT_FALSE(hearts->moreHeart->activeSelf());
}

TEST_F(Hearts, HeartsStayBetweenNoneAndThree) {
    Open();
    // Traced: 3 - 1 = 2, then 2 + 5 = 7 is cut to 3, and later 3 - 9 = -6 is cut to 0.
    hearts->ModifyHeart(-1);
    hearts->ModifyHeart(5);
    EXPECT_EQ(hearts->life, 3);
    EXPECT_TRUE(hearts->buttonRetry == nullptr || hearts->buttonRetry->activeSelf());
    hearts->ModifyHeart(-9);
    EXPECT_EQ(hearts->life, 0);
}

// The scene is made by hand with neither an AdsGameManager nor a StageManager. The hearts must
// then report what they lack and keep the matching buttons hidden instead of failing.
TEST(HeartsScene, AStartingCountOutsideTheRangeIsClampedAndAMissingGateStaysClosed) {
    for (const int start : {7, -2}) {
        TestApp app(tandemtrek_test::Fixture([start] {
            auto* hearts = SceneObject::Create("PlayerHeart")->AddComponent<PlayerHeart>();
            hearts->life = start;
            // Three icons match the upper limit, so the number shown can be compared directly with
            // life after clamping.
            for (int i = 0; i < 3; ++i) hearts->hearts.emplace_back(SceneObject::Create("Heart"));
            hearts->revival = SceneObject::Create("Revival")->AddComponent<Button>();
        }));
        app.Frames(2);
        PlayerHeart* hearts = PlayerHeart::Instance();
        EXPECT_EQ(hearts->life, start > 0 ? 3 : 0);
        EXPECT_EQ(ShownHearts(), hearts->life);
        // From 3 this changes nothing; from 0 it gives 1. Either way there is a heart to lose, so
        // the hit below really takes the last one and runs the popup code.
        hearts->ModifyHeart(1);
        hearts->TakeDamage(3);
        EXPECT_EQ(hearts->life, 0);
        EXPECT_TRUE(app.log().Contains(
            "PlayerHeart: no AdsGameManager in the scene; the rewarded heart stays closed"));
        EXPECT_FALSE(hearts->revival->sceneObject()->activeSelf());
        EXPECT_TRUE(app.log().Contains("PlayerHeart: no StageManager in the scene; next stays hidden"));
        // Losing the last heart stops the time scale, which is static and not part of the scene,
        // so it is put back for the next round and the next test.
        Time::SetTimeScale(1.0f);
    }
}

// A sound table of two looping and one-shot entries, a name twice, and a missing "BGM".
std::function<void()> Table() {
    // The tests reach the entries by index: 0 is Loop, 1 is Shot, 2 and 3 share the name Twice.
    // New entries belong at the end.
    return [] {
        auto* audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
        const auto clip = [](const char* name) {
            return AudioClip::Synth(name, SynthTone{Waveform::Sine, 440, 440, 2.0f, 0.2f});
        };
        audio->sounds.push_back(Sound{"Loop", clip("Loop"), 1.0f, true, {}});
        audio->sounds.push_back(Sound{"Shot", clip("Shot"), 1.0f, false, {}});
        audio->sounds.push_back(Sound{"Twice", clip("Twice1"), 0.5f, false, {}});
        audio->sounds.push_back(Sound{"Twice", clip("Twice2"), 0.5f, false, {}});
    };
}

TEST(SoundTable, LoopsKeepPlayingOneShotsStartOverAndTheFirstNameWins) {
    TestApp app(tandemtrek_test::Fixture(Table()));
    app.Frames(1);
    AudioManager* audio = AudioManager::Instance();
    EXPECT_TRUE(app.log().Contains("Sound: BGM could not be found")) << "the first frame asks for the music";
    // The table leaves Source empty, so the sources are fetched only after the first frame, when
    // the manager has filled them in.
    AudioSource* loop = audio->sounds[0].Source.get();
    AudioSource* shot = audio->sounds[1].Source.get();
    audio->Play("Loop");
    audio->Play("Shot");
    app.Frames(30);
    // Taken just before the second Play, with no frame in between, so the loop's time can be
    // compared exactly.
    const float loopTime = loop->time();
    ASSERT_GT(loopTime, 0.3f);
    ASSERT_GT(shot->time(), 0.3f);
    audio->Play("Loop");
    audio->Play("Shot");
    EXPECT_EQ(loop->time(), loopTime) << "a playing loop is left alone";
    EXPECT_EQ(shot->time(), 0.0f) << "a one-shot starts over";

    // Both entries match by name but have their own source, so it is visible which of them plays:
    // index 2, the first one.
    audio->Play("Twice");
    EXPECT_TRUE(audio->sounds[2].Source->isPlaying());
    EXPECT_FALSE(audio->sounds[3].Source->isPlaying());
    audio->Stop("Twice");
    EXPECT_FALSE(audio->sounds[2].Source->isPlaying());

    audio->Play("Nope");
    audio->Stop("Nope");
    // One message from Play and one from Stop; an unknown name is reported on each call and
    // otherwise ignored.
    EXPECT_EQ(app.log().Count("Sound: Nope could not be found"), 2);
    EXPECT_EQ(audio->sounds[2].Source->volume, 0.5f);
}

TEST(SoundTable, WithoutATableSoundsAreSkippedWithOneWarning) {
    TestApp app(tandemtrek_test::Fixture([] {}));
    // With an empty scene there is no manager to ask, so these calls have to cope without one. Two
    // calls with different names still log a single warning.
    PlaySound("Jump");
    StopSound("Walk");
    EXPECT_EQ(app.log().Count("AudioManager: no sound table in the scene; sounds are skipped"), 1);
}

}  // namespace
