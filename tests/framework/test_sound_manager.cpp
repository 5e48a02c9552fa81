/*
 * Checks that one sound manager serves at a time, that sounds are played by key, and that a new
 * manager can follow a destroyed one. MakeManager builds a manager with one entry per key, and the
 * tests reach the current one through the shared instance(). Frames matter here: destruction and
 * the start of loops show only after engine_.Frames(1), while instance() and the audio sources are
 * ready as soon as MakeManager returns.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "framework/KVXSoundManagement.h"
#include "tests/support/TestApp.h"

using namespace engine;

namespace {

struct GameSounds : KVXSoundManagement {};

KVXSoundManagement* MakeManager(const char* name, std::vector<std::string> keys, bool firstLoops = false) {
    // The scope stays open until the return, so the list is filled before the manager sets itself
    // up. Without it, the entries added after AddComponent could miss getting their sources.
    BuildScope scope;
    auto* manager = SceneObject::Create(name)->AddComponent<GameSounds>();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        KVXSound sound;
        sound.name = keys[i];
        sound.clip = AudioClip::Preset("blip");
        sound.volume = 0.5f;
        sound.loop = firstLoops && i == 0;
        manager->sounds.push_back(sound);
    }
    return manager;
}

class SoundManager : public ::testing::Test {
protected:
    void SetUp() override { AudioSystem::Install(AppOptions{}); }
    testing_support::BareEngine engine_;
};

}  // namespace

TEST_F(SoundManager, FirstManagerServesAndASecondOneRemovesItself) {
    KVXSoundManagement* first = MakeManager("first", {"Wing"});
    Ref<SceneObject> second = MakeManager("second", {"Point"})->sceneObject();
    EXPECT_EQ(KVXSoundManagement::instance(), first);
    engine_.Frames(1);
    EXPECT_FALSE(second);
    LogCapture capture;
    // "Point" was listed by the second manager alone, so the warning shows that its sounds weren't
    // merged into the first.
    first->Play("Point");
    EXPECT_EQ(capture.texts(LogLevel::Warning), std::vector<std::string>{"Sound: Point is not found"});
    EXPECT_EQ(first->sceneObject()->sceneHandle(), World::kPersistentScene);
}

TEST_F(SoundManager, PlayRestartsTheFirstEntryOfAKey) {
    KVXSoundManagement* manager = MakeManager("m", {"Hit", "Hit"});
    engine_.Frames(1);
    manager->Play("Hit");
    EXPECT_TRUE(manager->sounds[0].source->isPlaying());
    EXPECT_FALSE(manager->sounds[1].source->isPlaying());
    // Moving the playhead to 0.05 makes the restart visible: a Play that let the sound run on
    // would leave the time there.
    manager->sounds[0].source->SetTime(0.05f);
    manager->Play("Hit");
    EXPECT_FLOAT_EQ(manager->sounds[0].source->time(), 0.0f);
    EXPECT_EQ(manager->sounds[0].source->volume, 0.5f);
}

TEST_F(SoundManager, TheNextManagerTakesOverAndStartsItsLoops) {
    KVXSoundManagement* first = MakeManager("first", {"Wing"});
    engine_.Frames(1);
    Destroy(first->sceneObject());
    engine_.Frames(1);
    EXPECT_EQ(KVXSoundManagement::instance(), nullptr);
    KVXSoundManagement* next = MakeManager("next", {"Music", "Jump"}, true);
    EXPECT_EQ(KVXSoundManagement::instance(), next);
    // Looping entries wait for the next frame, and entries that don't loop stay silent until
    // played.
    EXPECT_FALSE(next->sounds[0].source->isPlaying());
    engine_.Frames(1);
    EXPECT_TRUE(next->sounds[0].source->isPlaying());
    EXPECT_TRUE(next->sounds[0].source->loop);
    EXPECT_FALSE(next->sounds[1].source->isPlaying());
}
