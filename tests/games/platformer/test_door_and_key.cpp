// The stage key and the exit door: the key is taken once, the door opens with it at the end of its
// animation, and characters pass only wholly inside the open door.
#include <gtest/gtest.h>

#include "games/platformer/TandemtrekScene.h"
#include "games/platformer/characters/Player.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/sound/AudioManager.h"
#include "games/platformer/stage/DoorController.h"
#include "games/platformer/stage/KeyController.h"
#include "tests/games/platformer/PlatformerTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Character;
using testing_support::TestApp;

namespace {

// Two characters on a floor (top at 2), the key at x 6, doors at x 10 and 16.
void Yard() {
    tandemtrek_test::Keys();
    auto* audio = SceneObject::Create("AudioManager")->AddComponent<AudioManager>();
    for (const char* name : {"Open Door", "Take Key"})
        audio->sounds.push_back(Sound{
            name, AudioClip::Synth(name, SynthTone{Waveform::Sine, 440, 440, 1.0f, 0.2f}), 1.0f, false, {}});
    tandemtrek_test::Prefabs();
    tandemtrek_test::Block("Floor", Vector2(-10, 1), Vector2(40, 2));
    BuildKey(nullptr, Vector3(6, 2.5f, 0))->name = "Key";
    BuildDoor(nullptr, Vector3(10, 2, 0))->name = "DoorA";
    BuildDoor(nullptr, Vector3(16, 2, 0))->name = "DoorB";
    tandemtrek_test::Characters(2, Vector3(2, 2.5f, 0));
}

DoorController* Door(TestApp& app, const char* name) {
    return app.Find(name)->GetComponent<DoorController>();
}

void Put(int index, float x) {
    Character(index)->transform()->SetPosition(Vector3(x, 2.5f, 0));
}

class DoorAndKey : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<TestApp>(tandemtrek_test::Fixture(Yard));
        app->Frames(3);
    }
    std::unique_ptr<TestApp> app;
};

TEST_F(DoorAndKey, AKeyIsTakenOnceAndRidesAlong) {
    Put(0, 6);
    app->Frames(3);
    KeyController* key = FindFirst<KeyController>();
    EXPECT_FALSE(key->canBeTaken);
    EXPECT_EQ(key->transform()->parent(), Character(0)->transform());
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Take Key"));
    Put(1, 6);
    app->Frames(3);
    Put(0, 0);
    app->Frames(3);
    EXPECT_EQ(key->transform()->parent(), Character(0)->transform()) << "the second holder gets nothing";
    EXPECT_FALSE(Character(1)->InteractController->key);
    EXPECT_NEAR(key->transform()->position().x, Character(0)->InteractController->keyPos->position().x,
                0.01f);
}

TEST_F(DoorAndKey, TheKeyOpensTheDoorAtTheEndOfItsAnimation) {
    DoorController* door = Door(*app, "DoorA");
    const Ref<SceneObject> key(app->Find("Key"));
    // The blue one waits inside the closed door.
    Put(1, 10);
    app->Frames(10);
    EXPECT_FALSE(door->isOpening) << "no key, no opening";
    Put(0, 6);
    app->Frames(3);
    // The red one brings the key to the door's edge.
    Put(0, 9.1f);
    ASSERT_TRUE(app->Until([door] { return door->isOpening; }, 1));
    EXPECT_FALSE(door->isOpen);
    EXPECT_TRUE(AudioManager::Instance()->IsPlaying("Open Door"));
    EXPECT_FALSE(key->activeSelf()) << "used up";
    EXPECT_FALSE(Character(1)->IsPassed()) << "not open yet";
    ASSERT_TRUE(app->Until([door] { return door->isOpen; }, 2));
    EXPECT_FALSE(door->isOpening);
    app->Frames(2);
    EXPECT_TRUE(Character(1)->IsPassed()) << "standing inside, it passes once the door is open";
    EXPECT_FALSE(Character(0)->IsPassed()) << "half outside";
    Put(0, 10);
    app->Frames(3);
    EXPECT_TRUE(Character(0)->IsPassed());
}

TEST_F(DoorAndKey, OnlyACharacterWhollyInsideTheOpenDoorPasses) {
    DoorController* door = Door(*app, "DoorA");
    Put(0, 6);
    app->Frames(3);
    Put(0, 10);
    ASSERT_TRUE(app->Until([door] { return door->isOpen; }, 2));
    app->Frames(2);
    ASSERT_TRUE(Character(0)->IsPassed());
    // The door is 1.2 wide at x 10 and a character 0.8: x 9.5 leaves it 0.1 outside.
    Put(1, 9.5f);
    app->Frames(10);
    EXPECT_FALSE(Character(1)->IsPassed());
    Put(1, 9.85f);
    app->Frames(3);
    EXPECT_TRUE(Character(1)->IsPassed());
}

TEST_F(DoorAndKey, TheSameKeyOpensASecondDoor) {
    Put(0, 6);
    app->Frames(3);
    Put(0, 10);
    ASSERT_TRUE(app->Until([this] { return Door(*app, "DoorA")->isOpening; }, 1));
    Put(0, 16);
    EXPECT_TRUE(app->Until([this] { return Door(*app, "DoorB")->isOpening; }, 1));
}

}  // namespace
