// The game's saved values and sound: the first run's values, a second manager, the sound gate, the
// settings toggles, and bad stored values read safely.
#include <gtest/gtest.h>

#include <limits>

#include "engine/audio/AudioSource.h"
#include "games/miningmerge/SettingUi.h"
#include "games/miningmerge/SoundManager.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using Digfuse::GameManager;
using Digfuse::SoundManager;
using testing_support::TestApp;

namespace {

TEST(Store, AFirstRunWritesTheNewPlayersValues) {
    TestApp app(AtHub());
    OpenBoard(app);
    const std::pair<const char*, int> expected[] = {
        {"level_general", 0}, {"firsttime_genaral", 0}, {"coin", 500},       {"count_warrior", 1},
        {"count_monster", 1}, {"coin_warrior", 4},      {"coin_monster", 4}, {"sound", 1},
        {"vibration", 1},
    };
    // The default of -99 keeps a missing key from passing as a stored 0, which matters for the
    // values that are expected to be 0.
    for (const auto& [key, value] : expected) {
        EXPECT_TRUE(Prefs::HasKey(key)) << key;
        EXPECT_EQ(Prefs::GetInt(key, -99), value) << key;
    }
    for (int i = 0; i < 15; ++i) {
        // Of the 15 slots of each kind, a new player has one digger in slot 2 and one archer in
        // slot 12; the empty slots are written as 0 too.
        EXPECT_EQ(Prefs::GetInt("monster_type" + std::to_string(i), -99), i == 2 ? 1 : 0) << i;
        EXPECT_EQ(Prefs::GetInt("warrior_type" + std::to_string(i), -99), i == 12 ? 1 : 0) << i;
    }
    EXPECT_EQ(app.Find("level_nbr_txt")->GetComponent<Text>()->text, "LEVEL1");
    // Both counts come to 15 while only one slot of each kind is filled in the store, so they
    // can't be read as the number of units a player owns.
    EXPECT_EQ(GameManager::instance->get_count_active_monster(), 15);
    EXPECT_EQ(GameManager::instance->get_count_active_warrior(), 15);
}

// The marker is stored as 0 here, so it is the key's presence that stops the first-run values, not
// what it holds.
TEST(Store, AWakeUpWithTheMarkerWritesNothingAndASecondManagerDestroysItself) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        Prefs::SetInt("firsttime_genaral", 0);
        Prefs::SetInt("coin", 123);
    });
    EXPECT_EQ(Prefs::GetInt("coin"), 123);
    EXPECT_FALSE(Prefs::HasKey("level_general"));
    EXPECT_FALSE(Prefs::HasKey("monster_type2"));
    GameManager* first = GameManager::instance;
    SoundManager* firstSound = SoundManager::instance;
    // Loading the scene again brings in a second pair of managers. The first pair has to survive
    // the load and stay the instance, and the frames give the newcomers time to go.
    Scenes::LoadScene(kGameScene);
    app.Frames(3);
    EXPECT_EQ(GameManager::instance, first);
    EXPECT_EQ(SoundManager::instance, firstSound);
    EXPECT_EQ(FindAll<GameManager>().size(), 1u);
    EXPECT_EQ(FindAll<SoundManager>().size(), 1u);
    EXPECT_EQ(Prefs::GetInt("coin"), 123);
}

// The source of the named entry, to see whether it started.
bool Started(const std::string& name) {
    // Only the first entry of that name is looked at, and an unknown name counts as not started.
    for (const auto& entry : SoundManager::instance->sounds)
        if (entry.name == name) return entry.audio->isPlaying();
    return false;
}

// Sound is on only at exactly 1: a missing key, 0 and 2 are all silent. Names are compared with
// case and spaces included.
TEST(Store, SoundsPlayOnlyWithSoundAtOneAndOnlyByTheirExactName) {
    TestApp app(AtHub());
    OpenBoard(app);
    struct Case {
        int sound;  // -1: the key is missing
        const char* name;
        bool plays;
    };
    const Case cases[] = {{-1, "button", false}, {0, "button", false}, {1, "button", true},
                          {2, "button", false},  {1, "Button", false}, {1, "button ", false}};
    for (const Case& c : cases) {
        // A sound left running by the case before would look like a start in this one.
        for (auto& entry : SoundManager::instance->sounds) entry.audio->Stop();
        if (c.sound < 0)
            Prefs::DeleteKey("sound");
        else
            Prefs::SetInt("sound", c.sound);
        SoundManager::instance->Play(c.name);
        // The check asks about "button" even when another spelling was played, so a looser name
        // match would be caught.
        EXPECT_EQ(Started("button"), c.plays) << "sound " << c.sound << " name '" << c.name << "'";
    }
    // Two entries of one name: the first is the one played.
    Prefs::SetInt("sound", 1);
    for (auto& entry : SoundManager::instance->sounds) entry.audio->Stop();
    auto& sounds = SoundManager::instance->sounds;
    auto* second = SoundManager::instance->sceneObject()->AddComponent<AudioSource>();
    // Keeps the added source from starting by itself, so it could only be heard through Play.
    second->playWhenEnabled = false;
    second->clip = sounds.front().clip;
    // The vector may move its entries when it grows. The reference is to the vector itself, so
    // front() below still finds the first entry.
    sounds.push_back(Digfuse::Sounds{"button", sounds.front().clip, Ref<AudioSource>(second)});
    SoundManager::instance->Play("button");
    EXPECT_TRUE(sounds.front().audio->isPlaying());
    EXPECT_FALSE(second->isPlaying());
}

TEST(Store, BrickSetsPlayOneOfTheirClipsAndAnEmptySetOrClipPlaysNothing) {
    TestApp app(AtHub());
    OpenBoard(app);
    auto& bricks = SoundManager::instance->soundBricks;
    // The checks below rely on the order of the sets: Stone at 1, Metal at 2 and MetalStone at 3.
    ASSERT_EQ(bricks.size(), 4u);
    for (const auto& set : bricks) EXPECT_GE(set.Clips.size(), 2u) << set.Name;
    SoundManager::instance->PlayBricksSound("Stone");
    EXPECT_TRUE(bricks[1].audio->isPlaying());
    bricks[2].Clips.clear();
    SoundManager::instance->PlayBricksSound("Metal");
    EXPECT_FALSE(bricks[2].audio->isPlaying());
    // Unlike the emptied set above, this one has an entry to choose, but it is null, so the choice
    // has to be tested as well as the size.
    bricks[3].Clips = {nullptr};
    SoundManager::instance->PlayBricksSound("MetalStone");
    EXPECT_FALSE(bricks[3].audio->isPlaying());
    Prefs::SetInt("sound", 0);
    // Stone is still marked as playing from the first check, so it is stopped before the muted
    // call is judged.
    bricks[1].audio->Stop();
    SoundManager::instance->PlayBricksSound("Stone");
    EXPECT_FALSE(bricks[1].audio->isPlaying());
}

bool ChildShown(const char* toggle, int child) {
    // Child 0 is the picture for on and child 1 the one for off. activeSelf reads the child's own
    // flag and doesn't tell whether its parents are active.
    return SceneObject::Find(toggle)->transform()->GetChild(child)->sceneObject()->activeSelf();
}

TEST(Store, TheSettingsTogglesFlipTheStoreAndTheirPicturesAndClickOnlyWhenSwitchingOff) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        // The marker keeps the first run from replacing the values set below with its own 1 for
        // both settings.
        Prefs::SetInt("firsttime_genaral", 0);
        Prefs::SetInt("sound", 2);
        Prefs::SetInt("vibration", 0);
    });
    ASSERT_TRUE(app.Press("btn_setting"));
    app.Frames(1);
    EXPECT_FALSE(Board()->game_run);
    EXPECT_TRUE(ChildShown("btn_snd", 0)) << "2 shows on";
    EXPECT_FALSE(ChildShown("btn_snd", 1));
    EXPECT_FALSE(ChildShown("btn_vibra", 0));
    EXPECT_TRUE(ChildShown("btn_vibra", 1));
    SoundManager::instance->Play("button");
    EXPECT_FALSE(Started("button")) << "2 is silent";

    ASSERT_TRUE(app.Press("btn_snd"));
    // The toggle doesn't just flip between 0 and 1: a stored 2, shown as on, becomes 1. Only the
    // next press reaches 0.
    EXPECT_EQ(Prefs::GetInt("sound"), 1);
    EXPECT_FALSE(Started("button")) << "no click when switching on";
    ASSERT_TRUE(app.Press("btn_snd"));
    EXPECT_EQ(Prefs::GetInt("sound"), 0);
    // Play is silent once 0 is stored, so a click that goes through it has to start before the new
    // value is written.
    EXPECT_TRUE(Started("button")) << "a click when switching off";
    EXPECT_FALSE(ChildShown("btn_snd", 0));
    EXPECT_TRUE(ChildShown("btn_snd", 1));
    ASSERT_TRUE(app.Press("btn_vibra"));
    EXPECT_EQ(Prefs::GetInt("vibration"), 1);
    EXPECT_TRUE(ChildShown("btn_vibra", 0));

    ASSERT_TRUE(app.Press("btn_close_setting"));
    // Opening the panel stopped the game's run, and closing it has to start it again.
    EXPECT_TRUE(Board()->game_run);
    EXPECT_FALSE(app.Find("setting_panel"));
}

TEST(Store, BadStoredValuesReadSafely) {
    TestApp app(AtHub());
    OpenBoard(app);
    GameManager* store = GameManager::instance;
    struct Case {
        const char* key;
        int stored;
        // A pointer to a member function lets one table run different getters. The call below
        // needs its parentheses because a plain call binds tighter than ->*.
        int (GameManager::*read)() const;
        int read_as;
    };
    const Case cases[] = {
        {"level_general", -5, &GameManager::getlevel, 0},
        {"level_general", std::numeric_limits<int>::max(), &GameManager::getlevel,
         std::numeric_limits<int>::max() - 1},
        {"coin_monster", 0, &GameManager::get_actual_coin_monster, 4},
        {"coin_warrior", -300, &GameManager::get_actual_coin_warrior, 4},
        {"coin", -20, &GameManager::getcoin, -20},
    };
    for (const Case& c : cases) {
        Prefs::SetInt(c.key, c.stored);
        EXPECT_EQ((store->*c.read)(), c.read_as) << c.key << " " << c.stored;
    }
    Prefs::DeleteKey("coin_monster");
    EXPECT_EQ(store->get_actual_coin_monster(), 4);
    // Coins fall back to the new player's 500 only when the key is missing or holds text, not when
    // the number is negative.
    Prefs::DeleteKey("coin");
    EXPECT_EQ(store->getcoin(), 500);
    Prefs::SetString("coin", "lots");
    EXPECT_EQ(store->getcoin(), 500);
    Prefs::SetInt("level_general", std::numeric_limits<int>::max());
    Scenes::LoadScene(kGameScene);
    app.Frames(3);
    // The stored maximum is read as 2147483646, and the label's extra 1 brings it back to
    // 2147483647 instead of wrapping to a negative number.
    EXPECT_EQ(app.Find("level_nbr_txt")->GetComponent<Text>()->text, "LEVEL2147483647");
}

}  // namespace
