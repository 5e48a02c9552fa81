// Sources, one-shots and the listener on the silent back-end: the state the game code reads.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

// The engine_ member is constructed before the constructor body runs, so the audio system is
// installed into an engine that already exists. Each test gets a new fixture, and with it a new
// engine and a new Install call.
class AudioTest : public ::testing::Test {
protected:
    AudioTest() {
        AppOptions options;
        options.headless = true;
        AudioSystem::Install(options);
    }
    // The build scope closes as this returns, so the returned source has already woken. With
    // playWhenEnabled set it is playing before any frame has run. A null clip is accepted, which
    // the one-shot and null-clip tests rely on.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, bool playWhenEnabled = false) {
        // Built in a scope, so the source wakes with its settings in place.
        BuildScope scope;
        SceneObject* go = SceneObject::Create("Speaker");
        auto* source = go->AddComponent<AudioSource>();
        source->clip = std::move(clip);
        source->playWhenEnabled = playWhenEnabled;
        return source;
    }
    // A clip of exactly `seconds`.
    static std::shared_ptr<AudioClip> Clip(float seconds) {
        // The sample count is seconds times 44100, cut to a whole number: 0.5 s gives 22050
        // samples. The constant 0.1 only fills the clip, since these tests look at timing and
        // state, not at the sound.
        return AudioClip::Create("tone", std::vector<float>(static_cast<std::size_t>(seconds * 44100), 0.1f));
    }
    testing_support::BareEngine engine_;
};

TEST_F(AudioTest, HeadlessRunsUseTheSilentBackEnd) { EXPECT_TRUE(AudioSystem::silent()); }

// Headless frames last 1/60 s, so 15 frames put the 0.5 s clip at 0.25 s. The tolerance of 0.02 is
// slightly more than one frame.
TEST_F(AudioTest, APlayedClipPlaysForItsLengthInRealTime) {
    AudioSource* source = MakeSource(Clip(0.5f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    engine_.Frames(15);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.25f, 0.02f);
    // Game pause (time scale 0) does not stop sound.
    Time::SetTimeScale(0.0f);
    // That makes 35 frames in all, about 0.58 s, which is past the end of the clip even though
    // scaled time stood still for the last 20. A finished source reads time 0, not the clip's
    // length.
    engine_.Frames(20);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

// time() is a position in the clip, not time elapsed: 27 frames are 0.45 s, and at pitch 2 that is
// 0.9 s of clip. Four more frames bring it to about 1.03 s, past the 1 s end, so playback is over
// after roughly half the clip's length.
TEST_F(AudioTest, PitchScalesPlaybackTime) {
    AudioSource* source = MakeSource(Clip(1.0f));
    source->pitch = 2.0f;
    source->Play();
    engine_.Frames(27);
    EXPECT_NEAR(source->time(), 0.9f, 0.001f);
    engine_.Frames(4);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, LoopingClipsWrapAndPlayUntilStopped) {
    AudioSource* source = MakeSource(Clip(0.25f));
    source->loop = true;
    source->Play();
    // 40 frames are about 0.67 s, so the 0.25 s clip has wrapped twice and the position must still
    // read below the clip's length.
    engine_.Frames(40);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->time(), 0.25f);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioTest, PauseHoldsTimeAndUnPauseGoesOn) {
    AudioSource* source = MakeSource(Clip(1.0f));
    source->Play();
    engine_.Frames(6);
    source->Pause();
    // The held position is about 0.1 s. The 30 paused frames would take it to only 0.6 s of a 1 s
    // clip, so an unchanged time comes from the pause and not from the clip having ended.
    const float held = source->time();
    EXPECT_FALSE(source->isPlaying());
    engine_.Frames(30);
    EXPECT_EQ(source->time(), held);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    engine_.Frames(6);
    EXPECT_GT(source->time(), held);
}

// The source has no clip of its own, so isPlaying() can be true here only because of one-shots.
// Each one-shot lasts 0.2 s, or 12 frames, and runs on its own time: after 6 + 8 frames the first
// is 14 frames old and over, while the second is 8 frames old. Six more frames end the second too.
TEST_F(AudioTest, OneShotsPlayOverTheClipAndCountAsPlaying) {
    AudioSource* source = MakeSource(nullptr);
    source->PlayOneShot(Clip(0.2f), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    engine_.Frames(6);
    source->PlayOneShot(Clip(0.2f));
    engine_.Frames(8);
    // The first has ended, the second still plays.
    EXPECT_TRUE(source->isPlaying());
    engine_.Frames(6);
    EXPECT_FALSE(source->isPlaying());
    // Stop() also cuts one-shots that still have time left, here a whole second.
    source->PlayOneShot(Clip(1.0f));
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, NullClipsAreHarmless) {
    // The capture has to exist before the call whose message it checks. Play() with no clip simply
    // leaves the source stopped, and the closing frames show that a null clip at a point leaves
    // nothing behind that breaks an update.
    LogCapture log;
    AudioSource* source = MakeSource(nullptr);
    source->Play();
    EXPECT_FALSE(source->isPlaying());
    source->PlayOneShot(nullptr);
    EXPECT_TRUE(log.Contains("PlayOneShot was called with a null audio clip."));
    AudioSource::PlayClipAtPoint(nullptr, Vector3::zero);
    engine_.Frames(2);
}

// Two pauses act independently: the listener's holds all sources, and a source's own Pause()
// outlasts it. That is why b stays silent after the listener resumes while a and c move on.
TEST_F(AudioTest, ListenerPauseFreezesEverySourceAndKeepsOwnPauses) {
    AudioSource* a = MakeSource(Clip(1.0f));
    AudioSource* b = MakeSource(Clip(1.0f));
    a->Play();
    b->Play();
    b->Pause();
    AudioListener::SetPause(true);
    const float heldA = a->time();
    engine_.Frames(20);
    EXPECT_EQ(a->time(), heldA);
    // A source started while the listener is paused waits too.
    AudioSource* c = MakeSource(Clip(1.0f));
    c->Play();
    engine_.Frames(5);
    EXPECT_EQ(c->time(), 0.0f);
    AudioListener::SetPause(false);
    engine_.Frames(6);
    EXPECT_GT(a->time(), heldA);
    EXPECT_GT(c->time(), 0.0f);
    EXPECT_FALSE(b->isPlaying());
}

// No frames run in this test, so starting and stopping must happen inside the enable and disable
// calls themselves. Reactivating the object starts the clip again without a call to Play().
TEST_F(AudioTest, PlayWhenEnabledStartsWhenEnabledAndDisablingStops) {
    AudioSource* source = MakeSource(Clip(1.0f), true);
    EXPECT_TRUE(source->isPlaying());
    source->sceneObject()->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->sceneObject()->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, PlayRestartsFromTheBeginning) {
    AudioSource* source = MakeSource(Clip(1.0f));
    source->Play();
    // The source is about 0.33 s in when Play() is called again, so a reading of 0 shows a restart
    // rather than a second call that is ignored.
    engine_.Frames(20);
    source->Play();
    EXPECT_EQ(source->time(), 0.0f);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioTest, ClipAtPointPlaysOnATemporaryObject) {
    AudioSource::PlayClipAtPoint(Clip(0.25f), {1, 2, 3}, 0.5f);
    SceneObject* go = SceneObject::Find("One shot audio");
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->transform()->position(), Vector3(1, 2, 3));
    EXPECT_TRUE(go->GetComponent<AudioSource>()->isPlaying());
    // The 0.25 s clip needs 15 frames, and by frame 20 its object must be gone. The test searches
    // by name again because the old pointer no longer refers to a live object.
    engine_.Frames(20);
    EXPECT_EQ(SceneObject::Find("One shot audio"), nullptr);
}

TEST_F(AudioTest, MuteAndListenerVolumeReachTheEffectiveVolume) {
    AudioSource* source = MakeSource(Clip(1.0f));
    source->volume = 0.8f;
    AudioListener::SetVolume(0.5f);
    // The factors multiply: 0.8 source volume times 0.5 listener volume is 0.4, and the optional
    // scale of 0.5 halves that to 0.2. Mute overrides them all with exact zero.
    EXPECT_FLOAT_EQ(source->effectiveVolume(), 0.4f);
    EXPECT_FLOAT_EQ(source->effectiveVolume(0.5f), 0.2f);
    source->mute = true;
    EXPECT_EQ(source->effectiveVolume(), 0.0f);
    // Listener volume is clamped to 1 when set too high.
    AudioListener::SetVolume(7.0f);
    EXPECT_EQ(AudioListener::volume(), 1.0f);
}

TEST(AudioClipTest, SynthesisedTonesHaveTheirLengthAndStayInRange) {
    const auto clip = AudioClip::Synth("sweep", {SynthTone{Waveform::Square, 200, 800, 0.1f, 0.9f},
                                                 SynthTone{Waveform::Noise, 0, 0, 0.2f, 1.0f}});
    // Tones are joined end to end, so 0.1 s and 0.2 s give 0.3 s. The peak must stay within 1 so
    // samples fit the normal range, yet exceed 0.5 so that a nearly silent result fails.
    EXPECT_NEAR(clip->length(), 0.3f, 0.001f);
    EXPECT_EQ(clip->frequency(), 44100);
    float peak = 0.0f;
    for (float s : clip->data()) peak = std::max(peak, std::fabs(s));
    EXPECT_LE(peak, 1.0f);
    EXPECT_GT(peak, 0.5f);
    // A bad duration makes an empty clip, not a crash.
    const auto empty = AudioClip::Synth("bad", SynthTone{Waveform::Sine, 440, 440, -1.0f});
    EXPECT_EQ(empty->samples(), 0);
}

TEST(AudioClipTest, PresetsAreShortAudibleSounds) {
    for (const std::string& name : AudioClip::PresetNames()) {
        const auto clip = AudioClip::Preset(name);
        EXPECT_GT(clip->length(), 0.01f) << name;
        EXPECT_LT(clip->length(), 1.0f) << name;
        EXPECT_EQ(clip->name, name);
    }
    // The capture starts after the loop, so the single warning counted belongs to the unknown
    // name. Such a name still yields a clip with some length, so callers get something to play.
    LogCapture log;
    EXPECT_GT(AudioClip::Preset("nope")->length(), 0.0f);
    EXPECT_EQ(log.texts(LogLevel::Warning).size(), 1u);
}

// Seeding with 7 twice must give the same first value. If building a preset drew from the game's
// generator, the second reading would be a later value in the sequence, and seeded runs would
// change with the sounds they load.
TEST(AudioClipTest, SynthesisDoesNotTouchTheGameRandomStream) {
    Random::InitState(7);
    const float expected = Random::value();
    Random::InitState(7);
    AudioClip::Preset("hit");
    EXPECT_EQ(Random::value(), expected);
}

}  // namespace
