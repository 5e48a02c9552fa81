// The colour-gate game as a player goes through it from its start menu: a mode and a level from the
// grid, the level finished and the next one open; a design bought and worn in the next round; the
// wheel spun; and the way to the hub leaving nothing of the game behind.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/course/GameController.h"
#include "games/colourgate/course/SectionTemplates.h"
#include "games/colourgate/menus/CharacterArt.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/LevelManager.h"
#include "games/colourgate/menus/WheelManager.h"
#include "games/colourgate/pool/TrashMan.h"
#include "games/colourgate/services/ServiceManager.h"
#include "tests/games/colourgate/course/RoundTest.h"
#include "tests/games/colourgate/menus/MenuTest.h"

using namespace colourgate_menus;
using testing_support::TestApp;

namespace {

// Presses a button, waits up to two seconds for its scene and then runs two frames, so the objects
// of the new scene have started before the caller uses them. The button must be open to a press in
// the current scene.
void Go(TestApp& app, std::string_view button, std::string_view scene) {
    ASSERT_TRUE(app.Press(button)) << button;
    ASSERT_TRUE(app.Until([&] { return InScene(scene); }, 2.0f)) << scene;
    app.Frames(2);
}

}  // namespace

// One app runs through the whole road without a restart, so each stop depends on what the earlier
// ones stored. The order matters: the level must be finished before the grid is looked at again,
// and the design bought before the next round starts.
TEST(Road, FromTheStartMenuThroughALevelTheShopAndTheWheelToTheHub) {
    TestApp app(At("2026-03-01T10:00:00Z"));
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_StartMenu"));
    app.Frames(2);

    Go(app, "buttonModes", "OB_SelectGameLevel");
    EXPECT_EQ(TextOf("LevelTitle"), "CHOOSE A MODE");
    ASSERT_TRUE(app.Press("buttonCave"));
    // Choosing a mode stays on the same scene name, so waiting for the scene would succeed at
    // once. The title is what shows that the mode has changed.
    ASSERT_TRUE(app.Until([] { return TextOf("LevelTitle") == "CAVE"; }, 2.0f));
    app.Frames(1);
    Go(app, "LevelButton1", "OB_GameCave");
    EXPECT_EQ(SaveLoad::GetActiveLevel(), 1);
    ASSERT_TRUE(app.Press("buttonStart"));
    GameController* round = GameController::Instance();
    // A finish line placed 0.4 above the ball ends the level through the game's own collision,
    // without playing the whole course.
    Instantiate(SectionTemplates::Get().finishLine.spawnObject,
                PlayerController::Instance()->transform()->position() + Vector3(0, 0.4f, 0),
                Quaternion::identity);
    ASSERT_TRUE(app.Until([&] { return round->gameState == GameState::OverFinished; }, 2.0f));
    // The round is over before its panel is up, so the panel is waited for separately; the home
    // button is pressed right after it.
    ASSERT_TRUE(app.Until(colourgate_rounds::GameOverShown, 2.0f));
    Go(app, "ButtonHome", "OB_StartMenu");

    Go(app, "buttonModes", "OB_SelectGameLevel");
    EXPECT_EQ(TextOf("LevelTitle"), "CAVE") << "the mode played last";
    EXPECT_EQ(TextOf("LevelCount"), "1/100");
    EXPECT_EQ(TextOf("CaveLevelText"), "1/100");
    LevelManager* levels = LevelManager::Instance();
    // Finishing level 1 moves each state on by one: index 0 is now finished, index 1 is next and
    // can be pressed, and index 2 is still closed.
    EXPECT_EQ(levels->buttons()[0]->GetComponent<Image>()->sprite, levels->unlockSprite);
    EXPECT_EQ(levels->buttons()[1]->GetComponent<Image>()->sprite, levels->activeSprite);
    EXPECT_TRUE(levels->buttons()[1]->GetComponent<Button>()->interactable);
    EXPECT_FALSE(levels->buttons()[2]->GetComponent<Button>()->interactable);
    Go(app, "buttonBack", "OB_StartMenu");

    SaveLoad::savedGame->coins = 100;
    // The coins are stored as well as set, because the menus read the record again on the way.
    // Character 4 costs 35, which leaves 65 of the 100.
    SaveLoad::SaveCoin();
    Go(app, "buttonShop", "OB_SelectCharacter");
    ASSERT_TRUE(app.Press("ShopButton4"));
    EXPECT_EQ(SaveLoad::savedGame->coins, 65);
    Go(app, "buttonBack", "OB_StartMenu");
    EXPECT_EQ(SaveLoad::savedGame->coins, 65) << "the purchase is in the file the menu read again";
    Go(app, "buttonPlay", "OB_Game");
    Transform* base = PlayerController::Instance()->transform()->Find("Base");
    // Character ids count from 1 and the designs from 0, so the fourth character wears design 3.
    EXPECT_EQ(base->sceneObject()->GetComponent<SpriteRenderer>()->sprite, CharacterArt::Design(3));
    ASSERT_TRUE(app.Press("buttonPause"));
    Go(app, "buttonMenu", "OB_StartMenu");

    Go(app, "buttonWheel", "OB_WheelPrize");
    WheelManager* wheel = WheelManager::Instance();
    // The coins are read before the spin, so that the prize can be checked as a difference.
    const int before = SaveLoad::savedGame->coins;
    ASSERT_TRUE(app.Press("buttonSpin"));
    ASSERT_TRUE(app.Until([&] { return wheel->spinState == SpinState::Finished; }, 20.0f));
    // Where the wheel stops is not fixed by the test. The sector is worked out from the final
    // angle, and the coins paid must match the sector the player sees.
    const WheelSector& sector =
        WheelManager::kSectors[WheelManager::SectorAt(wheel->wheelGO->transform()->eulerAngles().z)];
    EXPECT_EQ(SaveLoad::savedGame->coins, before + sector.coins);
    Go(app, "buttonHome", "OB_StartMenu");

    ASSERT_TRUE(app.Press("buttonHome"));
    ASSERT_TRUE(app.Until([] { return Scenes::GetActiveScene().buildIndex == 1; }, 2.0f));
    app.Frames(1);
    // Objects kept across the game's scenes would not go with a scene change by themselves, so
    // each one is searched for in the hub.
    EXPECT_EQ(FindFirst<TrashMan>(true), nullptr);
    EXPECT_EQ(FindFirst<ServiceManager>(true), nullptr);
    EXPECT_EQ(FindFirst<CharacterManager>(true), nullptr);
    EXPECT_EQ(SceneObject::FindWithTag("GameController"), nullptr) << "no game sound plays in the hub";
}
