// The character shop: a character is bought only with enough coins and then stays bought in the
// preferences and the file; a bought one is worn and the shop goes back; a shop with fewer pictures
// than characters still shows every button; and the next round's ball wears the chosen design.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/actors/PlayerController.h"
#include "games/colourgate/menus/CharacterArt.h"
#include "games/colourgate/menus/CharacterManager.h"
#include "games/colourgate/menus/LevelManager.h"
#include "tests/games/colourgate/menus/MenuTest.h"

using namespace colourgate_menus;
using testing_support::TestApp;

namespace {

// The record must be loaded before its coins can be set. SaveCoin then stores the amount, so the
// shop finds the same number whichever copy it reads.
void Coins(int coins) {
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::savedGame->coins = coins;
    SaveLoad::SaveCoin();
}

// A character shows as bought when its picture is visible and the lock panel is hidden; both are
// needed. A button that does not exist counts as not unlocked.
bool ShowsUnlocked(std::string_view button) {
    SceneObject* object = SceneObject::Find(button);
    return object && ChildOf(object, "PlayerImage")->activeSelf() &&
           !ChildOf(object, "LockPanel")->activeSelf();
}

}  // namespace

// The price on the button is 40 and there are 30 coins, so the press is accepted but must change
// nothing: not the coins, the lock or the character worn.
TEST(Shop, ACharacterCostingMoreThanTheCoinsStaysLocked) {
    TestApp app;
    Coins(30);
    Open(app, "OB_SelectCharacter");
    EXPECT_EQ(TextOf("CoinText"), "30");
    EXPECT_EQ(ChildOf(SceneObject::Find("ShopButton5"), "LockPanel/Text")->GetComponent<Text>()->text, "40");
    ASSERT_TRUE(app.Press("ShopButton5"));
    EXPECT_EQ(SaveLoad::savedGame->coins, 30);
    EXPECT_FALSE(SaveLoad::CheckIsCharacterUnlocked("5"));
    EXPECT_FALSE(ShowsUnlocked("ShopButton5"));
    EXPECT_EQ(SaveLoad::GetCurrentCharId(), "1");
}

TEST(Shop, BuyingPaysTheCoinsUnlocksInPrefsAndFileAndWearsIt) {
    TestApp app;
    Coins(45);
    Open(app, "OB_SelectCharacter");
    ASSERT_TRUE(app.Press("ShopButton5"));
    // 45 coins less the price of 40 leave 5, and the record, the preferences and the label must
    // all agree on it.
    EXPECT_EQ(SaveLoad::savedGame->coins, 5);
    EXPECT_EQ(Prefs::GetInt("Coin"), 5);
    EXPECT_EQ(TextOf("CoinText"), "5");
    EXPECT_TRUE(SaveLoad::CheckIsCharacterUnlocked("5"));
    EXPECT_EQ(SaveLoad::GetCurrentCharId(), "5");
    EXPECT_TRUE(ShowsUnlocked("ShopButton5"));
    EXPECT_TRUE(InScene("OB_SelectCharacter")) << "a purchase stays in the shop";
    // The restart comes before the file is read, so the purchase must have been saved by the press
    // itself. Character "5" is at index 4.
    app.Restart();
    const auto stored = SaveLoad::LoadGameInfo("Orbshift");
    ASSERT_TRUE(stored.has_value());
    EXPECT_TRUE((*stored->charInfos)[4].isUnlocked);
    EXPECT_EQ(stored->coins, 5);
}

TEST(Shop, ABoughtCharacterIsWornAndTheShopGoesBack) {
    TestApp app;
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::UnlockCharacter("3");
    // The shop goes back to the stored scene, so one has to be set before the button is pressed.
    // Unlocking the character directly leaves the coins out of this test.
    SaveLoad::SaveLastScene("OB_StartMenu");
    Open(app, "OB_SelectCharacter");
    EXPECT_TRUE(ShowsUnlocked("ShopButton3"));
    ASSERT_TRUE(app.Press("ShopButton3"));
    EXPECT_EQ(SaveLoad::GetCurrentCharId(), "3");
    ASSERT_TRUE(app.Until([] { return InScene("OB_StartMenu"); }, 1.0f));
}

TEST(Shop, FewerPicturesThanCharactersLeaveTheLastButtonsWithoutAPicture) {
    TestApp app;
    SaveLoad::LoadSavedGame(10, 5);
    SaveLoad::UnlockCharacter("20");
    // The scene is loaded without Open, because Open runs two frames at once and the buttons would
    // be built before the list of pictures is cut to ten.
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_SelectCharacter"));
    CharacterManager::Instance()->characterSprites.resize(10);
    app.Frames(2);
    // The shop's buttons are held by LevelManager too, and there must be one for each of the 30
    // characters, however few pictures exist.
    ASSERT_EQ(LevelManager::Instance()->buttons().size(), 30u);
    // Button 10 takes the last picture, at index 9. Button 20 would need index 19, which is past
    // the end, so it must have no picture and yet still show as unlocked.
    EXPECT_NE(ChildOf(SceneObject::Find("ShopButton10"), "PlayerImage")->GetComponent<Image>()->sprite,
              nullptr);
    SceneObject* twenty = SceneObject::Find("ShopButton20");
    EXPECT_TRUE(ShowsUnlocked("ShopButton20"));
    EXPECT_EQ(ChildOf(twenty, "PlayerImage")->GetComponent<Image>()->sprite, nullptr);
}

TEST(Shop, TheNextRoundsBallWearsTheChosenDesign) {
    TestApp app;
    Coins(100);
    SaveLoad::SaveLastScene("OB_StartMenu");
    Open(app, "OB_SelectCharacter");
    ASSERT_TRUE(app.Press("ShopButton7"));
    // The purchase is asserted first, since the ball's design below means nothing if the character
    // was not chosen.
    ASSERT_EQ(SaveLoad::GetCurrentCharId(), "7");
    ASSERT_TRUE(Scenes::LoadSceneNow("OB_Game"));
    app.Frames(2);
    Transform* base = PlayerController::Instance()->transform()->Find("Base");
    ASSERT_NE(base, nullptr);
    // Character "7" wears design 6, as ids start at 1 and designs at 0.
    EXPECT_EQ(base->sceneObject()->GetComponent<SpriteRenderer>()->sprite, CharacterArt::Design(6));
}
