// Carrying and pushing: stacked characters add force and weight down the stack, counted boxes free
// only under enough push and hand it along a row, falling boxes, counted platforms, the builders'
// shapes, scaling riders, and what a character leaving through the door lets go of.
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "games/platformer/carry/BoxCountController.h"
#include "games/platformer/carry/BoxGenerator.h"
#include "games/platformer/carry/CarryController.h"
#include "games/platformer/carry/PlatformCountController.h"
#include "games/platformer/carry/PlatformGenerator.h"
#include "games/platformer/carry/StickyPlatform.h"
#include "games/platformer/characters/PlayerController.h"
#include "games/platformer/characters/PlayerInteractController.h"
#include "games/platformer/physics/WeightController.h"
#include "games/platformer/platforms/SelfMovableObject.h"
#include "games/platformer/stage/PuzzlePieces.h"
#include "tests/games/platformer/PuzzleTestSupport.h"

using namespace engine;
using namespace Tandemtrek;
using tandemtrek_test::Character;
using tandemtrek_test::Manager;
using tandemtrek_test::Put;
using testing_support::TestApp;

namespace {

// Reads the count shown on the piece, found among its children. A piece without a WorldText gives
// an empty string, so the comparison fails with a readable message and nothing is dereferenced.
std::string Label(const ObjectWithCount* counted) {
    const auto* text = counted->GetComponentInChildren<WorldText>(true);
    return text != nullptr ? text->text : "";
}

// The tests expect this collider to be on while the box's count is above 0 or the box is in the
// air, and off once enough push frees it.
bool BlockOn(const BoxCountController* box) {
    return box->carryController->PlayerBlock->enabled();
}

// The index must belong to a spawned character: Character returns null outside the range and the
// result is used unchecked.
WeightController* Weight(int index) {
    return Character(index)->GetComponent<WeightController>();
}

class Carrying : public ::testing::Test {
  protected:
    // Builds the yard first, then the test's pieces, then the characters, which appear at x -10,
    // well left of the pieces. Pointers that `pieces` sets by reference are filled by the time
    // this returns. It may be called again within one test, and everything from the earlier scene
    // is then gone.
    void Start(int characters, std::function<void()> pieces) {
        // The old app has to be destroyed before the next is constructed; assigning alone would
        // build the new one while the old one was still alive.
        app.reset();
        app = std::make_unique<TestApp>(tandemtrek_test::Fixture([pieces, characters] {
            tandemtrek_test::PuzzleYard();
            pieces();
            tandemtrek_test::Characters(characters, Vector3(-10, 2.5f, 0));
        }));
        app->Frames(2);
    }
    // Character `index` on the head of `below`.
    void Stack(int index, int below) {
        // Feet are 0.45 below a character's centre, so 0.92 puts the rider's feet 0.47 above the
        // centre of the one below and lets it settle there. Unlike Put, this leaves the rider's
        // velocity as it was.
        const Vector3 p = Character(below)->transform()->position();
        Character(index)->transform()->SetPosition(p + Vector3(0, 0.92f, 0));
    }
    std::unique_ptr<TestApp> app;
};

TEST_F(Carrying, AStackPushesACountedBoxWithItsWholeForceAndGivesItBackStepByStep) {
    BoxCountController* box = nullptr;
    // The box needs a force of 3 and spans x 4.5 to 5.5, so the character put at x 4 starts just
    // left of it and walks into it.
    Start(3, [&box] { box = Pieces::Box(nullptr, Vector3(5, 2.5f, 0), 1, 1, 3); });
    Put(0, 4.0f);
    app->Key(KeyCode::RightArrow, true);
    app->Seconds(0.5f);
    // The label shows the push still missing: 3 needed less 1 from A alone is 2.
    EXPECT_EQ(Label(box), "2");
    EXPECT_NEAR(box->transform()->position().x, 5.0f, 0.05f);

    Stack(1, 0);
    app->Seconds(0.5f);
    EXPECT_TRUE(Character(1)->CarryController->IsBeingCarried());
    // A now pushes with its own 1 plus the 1 of B, which leaves 3 - 2 = 1 on the label.
    EXPECT_EQ(Weight(0)->force, 2);
    EXPECT_EQ(Weight(0)->weight, 2);
    EXPECT_EQ(Label(box), "1");
    EXPECT_NEAR(box->transform()->position().x, 5.0f, 0.05f);

    Stack(2, 1);
    app->Seconds(0.3f);
    // Sums build up down the stack: C has 1, B has 1 + 1 = 2 and A has 1 + 2 = 3, which is just
    // what the box asks for.
    EXPECT_EQ(Weight(0)->force, 3);
    EXPECT_EQ(Weight(1)->force, 2);
    EXPECT_EQ(Label(box), "0");
    EXPECT_FALSE(BlockOn(box));
    const float before = box->transform()->position().x;
    app->Seconds(0.5f);
    EXPECT_GT(box->transform()->position().x, before + 1.0f) << "the box moves with A";
    EXPECT_NEAR(Character(2)->transform()->position().x, Character(0)->transform()->position().x, 0.1f)
        << "the stack rides along";

    // C steps off: exactly its force and weight come back off B and A.
    Put(2, -6);
    app->Seconds(0.3f);
    EXPECT_FALSE(Character(2)->CarryController->IsBeingCarried());
    EXPECT_EQ(Character(2)->transform()->parent(), Manager()->transform()) << "back under its own parent";
    EXPECT_EQ(Weight(1)->force, 1);
    EXPECT_EQ(Weight(1)->weight, 1);
    EXPECT_EQ(Weight(0)->force, 2);
    EXPECT_EQ(Weight(0)->weight, 2);
    EXPECT_EQ(Label(box), "1");
    Put(1, -8);
    app->Seconds(0.3f);
    EXPECT_EQ(Weight(0)->force, 1);
    EXPECT_EQ(Weight(0)->weight, 1);
    EXPECT_EQ(Label(box), "2");
    app->Key(KeyCode::RightArrow, false);
}

TEST_F(Carrying, EqualPushesFromBothSidesKeepTheFullCount) {
    BoxCountController* box = nullptr;
    Start(2, [&box] { box = Pieces::Box(nullptr, Vector3(5, 2.5f, 0), 1, 1, 1); });
    // Both push with force 1 while controlled in turn; the one not controlled pushes 0, so
    // compare the sums the box sees in one frame with both set to push.
    Put(0, 4.1f);
    // 4.1 and 5.9 are both 0.9 from the box's centre at x 5, so the two characters stand as mirror
    // images on either side.
    Put(1, 5.9f);
    Character(1)->Controller->EnableControl(true);
    app->Frames(3);
    EXPECT_EQ(box->CurrentTotalForce, 0);
    EXPECT_EQ(Label(box), "1");
    EXPECT_TRUE(BlockOn(box));
}

TEST_F(Carrying, ARowOfTwoAndFourPushedWithTwoFreesTheFirstOnlyAndHolds) {
    BoxCountController* first = nullptr;
    BoxCountController* second = nullptr;
    Start(2, [&first, &second] {
        // The boxes are one unit wide and stand at x 5 and 6, so they touch at 5.5 and the first
        // can press straight on the second.
        first = Pieces::Box(nullptr, Vector3(5, 2.5f, 0), 1, 1, 2);
        second = Pieces::Box(nullptr, Vector3(6, 2.5f, 0), 1, 1, 4);
    });
    Put(0, 4.0f);
    Stack(1, 0);
    app->Key(KeyCode::RightArrow, true);
    app->Seconds(2);
    EXPECT_EQ(Label(first), "0");
    EXPECT_FALSE(BlockOn(first));
    // The second box receives the whole force of 2, not what is left after the first box's count:
    // 4 - 2 = 2. With only the remainder it would still show 4.
    EXPECT_EQ(Label(second), "2");
    EXPECT_TRUE(BlockOn(second));
    EXPECT_LT(second->transform()->position().x - 6.0f, 0.05f) << "the row does not move";
    EXPECT_LT(first->transform()->position().x - 5.0f, 0.05f);
    app->Key(KeyCode::RightArrow, false);
}

TEST_F(Carrying, ABlockedBoxCreepsLessThanFiveHundredthsInTwoSeconds) {
    BoxCountController* box = nullptr;
    // The position is that of the leftmost tile, so a box two tiles wide still has its left side
    // at x 4.5 and the same starting place works.
    Start(1, [&box] { box = Pieces::Box(nullptr, Vector3(5, 2.5f, 0), 2, 1, 2); });
    Put(0, 4.0f);
    app->Key(KeyCode::RightArrow, true);
    app->Seconds(2);
    EXPECT_EQ(Label(box), "1");
    EXPECT_LT(std::abs(box->transform()->position().x - 5.0f), 0.05f);
    app->Key(KeyCode::RightArrow, false);
}

TEST_F(Carrying, ABoxPushedOffALedgeFallsStraightAndKeepsItsWidth) {
    BoxCountController* box = nullptr;
    Start(1, [&box] {
        // The ledge's top is at y 4 and its right end at x 6. The box rests on it with its centre
        // at 4.5 and is clear of the edge once that centre passes x 6.5.
        SceneObject* ledge = tandemtrek_test::Block("Ledge", Vector2(0, 2), Vector2(6, 4));
        ledge->layer = kGroundLayer;
        box = Pieces::Box(nullptr, Vector3(4, 4.5f, 0), 1, 1, 1);
    });
    // Taken before the first fall, as the reference for the exact comparisons below.
    const float width = box->thisCollider->size().x;
    Put(0, 3.0f, 4.0f);
    app->Key(KeyCode::RightArrow, true);
    ASSERT_TRUE(app->Until([box] { return !box->gravityController->IsGrounded(); }, 3));
    // In the air the block is on: nobody pushes it sideways any more.
    app->Frames(2);
    EXPECT_TRUE(BlockOn(box));
    EXPECT_TRUE(box->isShrink);
    // Both conditions are awaited together, since touching the ground and leaving the shrunk state
    // need not fall in the same frame.
    ASSERT_TRUE(app->Until([box] { return box->gravityController->IsGrounded() && !box->isShrink; }, 3));
    app->Key(KeyCode::RightArrow, false);
    EXPECT_EQ(box->thisRigidbody->velocity().x, 0.0f) << "sideways motion stops on landing";
    EXPECT_EQ(box->thisCollider->size().x, width);

    // Fifty more falls from a height leave the width bit-equal.
    for (int i = 0; i < 50; ++i) {
        // x 10 is beyond the ledge, so the box drops to the floor at y 2, where its centre rests
        // at 2.5. Clearing the velocity makes each fall start alike.
        box->transform()->SetPosition(Vector3(10, 4.5f, 0));
        box->thisRigidbody->SetVelocity(Vector2::zero);
        // The shrunk state must be seen first; otherwise the next wait could succeed at once,
        // before the fall had begun.
        ASSERT_TRUE(app->Until([box] { return box->isShrink; }, 2));
        ASSERT_TRUE(app->Until([box] { return !box->isShrink; }, 2));
    }
    // Compared exactly on purpose: a restore that lost even a rounding step per fall would add up
    // over the fifty rounds.
    EXPECT_EQ(box->thisCollider->size().x, width);
}

TEST_F(Carrying, ACountedPlatformTravelsUnderEnoughWeightAndReturnsOnlyWhenAllowed) {
    for (const bool canReturn : {false, true}) {
        Start(2, [canReturn] {
            Pieces::CountedPlatform(nullptr, Vector3(4, 3, 0), Vector3(4, 6, 0), 3, 2, canReturn);
        });
        auto* platform = FindFirst<PlatformCountController>();
        // Valid for this pass of the loop only, as the next Start destroys the scene it belongs
        // to.
        auto* move = platform->moveController.get();
        // The platform's top is half a unit above its position, so feet at y 3.5 stand on it. One
        // rider of weight 1 leaves 2 - 1 = 1 on the label, and the platform must stay put.
        Put(0, 4.5f, 3.5f);
        app->Seconds(0.5f);
        EXPECT_EQ(Label(platform), "1");
        EXPECT_FALSE(move->isMoving);
        Put(1, 5.6f, 3.5f);
        app->Frames(3);
        EXPECT_EQ(Label(platform), "0");
        ASSERT_TRUE(app->Until([move] { return move->IsAt(move->Pos2()); }, 3));
        // The upper end at 6, plus 0.5 to the platform's top, plus 0.45 from feet to centre, gives
        // 6.95.
        EXPECT_NEAR(Character(0)->transform()->position().y, 6.95f, 0.05f) << "riders came along";
        Put(0, -4);
        Put(1, -6);
        app->Seconds(3);
        // With both riders gone, three seconds are enough for the way back, so the platform is at
        // its start if it may return and still at the far end if not.
        EXPECT_EQ(move->IsAt(move->Pos1()), canReturn) << canReturn;
        EXPECT_EQ(move->IsAt(move->Pos2()), !canReturn) << canReturn;
    }
}

TEST_F(Carrying, ACharacterLeavingThroughTheDoorGivesBackItsWeightAndDropsItsRiders) {
    BoxCountController* box = nullptr;
    Start(3, [&box] { box = Pieces::Box(nullptr, Vector3(5, 2.5f, 0), 1, 1, 3); });
    // A rides the box; B rides A.
    Character(0)->transform()->SetPosition(Vector3(5, 3.0f + 0.45f, 0));
    app->Seconds(0.3f);
    Stack(1, 0);
    app->Seconds(0.3f);
    ASSERT_TRUE(Character(0)->CarryController->IsBeingCarried());
    ASSERT_TRUE(Character(1)->CarryController->IsBeingCarried());
    EXPECT_TRUE(Character(1)->CarryController->IsBeingCarriedByPlayer());
    // The box's own 3, plus 1 from A and 1 from B, whose weight reaches the box through A.
    EXPECT_EQ(box->weight, 3 + 2);
    // Called directly, with no door in the scene. The checks that follow run before another frame,
    // so weight and riders have to be released within this call.
    Character(0)->InteractController->PassThroughDoor();
    EXPECT_EQ(box->weight, 3) << "the box has its own weight back";
    EXPECT_FALSE(Character(1)->CarryController->IsBeingCarried());
    EXPECT_EQ(Character(1)->transform()->parent(), Manager()->transform()) << "the rider stays in the stage";
    // A rider still parented under this container would be switched off along with it, which is
    // why B must be back under the manager first.
    EXPECT_FALSE(Character(0)->CarryController->CarryContainer()->sceneObject()->activeSelf());
    app->Seconds(0.5f);
    EXPECT_NEAR(Character(1)->transform()->position().y, 3.0f + 0.45f, 0.1f) << "fell onto the box";
}

TEST_F(Carrying, ARiderMovesWithTheCharacterItStandsOn) {
    Start(2, [] {});
    Put(0, 0);
    app->Frames(3);
    Stack(1, 0);
    app->Seconds(0.3f);
    app->Key(KeyCode::RightArrow, true);
    app->Seconds(1);
    app->Key(KeyCode::RightArrow, false);
    EXPECT_GT(Character(0)->transform()->position().x, 4.0f);
    EXPECT_NEAR(Character(1)->transform()->position().x, Character(0)->transform()->position().x, 0.05f);
}

TEST_F(Carrying, ScalingKeepsRidersTheirSizeAndStaysWithinItsLimits) {
    Start(2, [] {});
    Put(0, 0);
    app->Frames(3);
    Stack(1, 0);
    app->Seconds(0.3f);
    CarryController* carry = Character(0)->CarryController.get();
    // The arguments are the factor, the smallest and the largest scale: 1.0 times 1.1 is 1.1,
    // inside 0.5 to 2.
    carry->ChangeScale(1.1f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(Character(0)->transform()->localScale().x, 1.1f);
    EXPECT_FLOAT_EQ(carry->CarryContainer()->localScale().x, 1.1f);
    // The rider is shrunk by the inverse of its container's growth: 1.1 × (1 / 1.1) = 1, so its
    // size in the world is unchanged.
    EXPECT_FLOAT_EQ(Character(1)->transform()->localScale().x, 1.0f / 1.1f);
    EXPECT_NEAR(Character(1)->transform()->lossyScale().x, 1.0f, 1e-5f);
    // 1.1 × 10 = 11 is cut to the upper limit of 2; the next call gives 2 × 0.01 = 0.02, which is
    // raised to 0.5.
    carry->ChangeScale(10.0f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(Character(0)->transform()->localScale().x, 2.0f);
    carry->ChangeScale(0.01f, 0.5f, 2.0f);
    EXPECT_FLOAT_EQ(Character(0)->transform()->localScale().x, 0.5f);
    Character(0)->transform()->SetLocalScale(Vector3(0, 0, 1));
    carry->ChangeScale(1.1f, 0.5f, 2.0f);
    // A scale of zero is not lifted to the lower limit of 0.5; it stays as it is and is reported
    // in the log.
    EXPECT_EQ(Character(0)->transform()->localScale().x, 0.0f);
    EXPECT_TRUE(
        app->log().Contains("CarryController: Player 0 has a scale of 0.000000; its size is left alone"));
}

TEST_F(Carrying, AStackThatLoopsIsCutWithOneErrorLine) {
    Start(2, [] {});
    CarryController* a = Character(0)->CarryController.get();
    CarryController* b = Character(1)->CarryController.get();
    // Each character is made the other's carrier by hand, so a walk down the chain would never
    // reach an end by itself.
    a->currentCarrier = b;
    b->currentCarrier = a;
    a->AddForceAndWeight(1, 1);
    EXPECT_EQ(Weight(0)->weight, 2);
    EXPECT_EQ(Weight(1)->weight, 2) << "each once, no further sums";
    EXPECT_EQ(app->log().Count(
                  "CarryController: the carry chain under Player 0 loops or is too long; it is cut there"),
              1);
    // The loop is undone before the fixture tears the app down, so nothing that runs then can walk
    // it.
    a->currentCarrier = nullptr;
    b->currentCarrier = nullptr;
}

TEST(Builders, ABoxOfThreeByTwoFitsItsPartsToItsTiles) {
    TestApp app(tandemtrek_test::Fixture([] {
        Tandemtrek::DefineLayers();
        tandemtrek_test::Block("Floor", Vector2(-5, -1.5f), Vector2(40, -0.5f));
        Pieces::Box(nullptr, Vector3(0, 0, 0), 3, 2, 4);
        // Asks for 9 by 0 tiles to reach both limits: the width comes down to 5 and the height
        // goes up to 1.
        Pieces::Box(nullptr, Vector3(20, 0, 0), 9, 0, 1)->sceneObject()->name = "Clamped";
    }));
    app.Frames(5);
    // Relies on the search returning the 3 by 2 box, which was built first, and not the clamped
    // one.
    auto* box = FindFirst<BoxGenerator>();
    const auto* collider = box->GetComponent<BoxCollider2D>();
    EXPECT_EQ(collider->size(), Vector2(3, 2));
    // Tiles are centred on whole units from the box's position: x 0, 1, 2 has its middle at 1, and
    // y 0, 1 at 0.5.
    EXPECT_EQ(collider->offset(), Vector2(1, 0.5f));
    EXPECT_EQ(box->signRig->localPosition(), Vector3(1, 0.5f, 0));
    // The carrying strip is 0.1 short of the box at each side (3 - 0.2 = 2.8). With height 0.1 and
    // centre 1.45 it covers y 1.4 to 1.5, just under the box's top.
    EXPECT_NEAR(box->carryContainer->size().x, 2.8f, 1e-6f);
    EXPECT_NEAR(box->carryContainer->size().y, 0.1f, 1e-6f);
    EXPECT_NEAR(box->carryContainer->offset().x, 1.0f, 1e-6f);
    EXPECT_NEAR(box->carryContainer->offset().y, 1.45f, 1e-6f);
    // The block keeps the full width but stops 0.1 short of the top and the bottom: 2 - 0.2 = 1.8.
    EXPECT_NEAR(box->playerBlock->size().y, 1.8f, 1e-6f);
    EXPECT_EQ(box->playerBlock->size().x, 3.0f);
    EXPECT_EQ(box->playerBlock->offset(), Vector2(1, 0.5f));
    int shown = 0;
    for (int i = 0; i < box->tilesContainer->childCount(); ++i)
        shown += box->tilesContainer->GetChild(i)->sceneObject()->activeSelf() ? 1 : 0;
    // The box holds 5 × 5 = 25 tiles whatever its size and shows only those it needs, here 3 × 2 =
    // 6.
    EXPECT_EQ(box->tilesContainer->childCount(), 25);
    EXPECT_EQ(shown, 6);
    auto* clamped = app.Find("Clamped")->GetComponent<BoxGenerator>();
    EXPECT_EQ(clamped->boxWidth, 5);
    EXPECT_EQ(clamped->boxHeight, 1);
    // The message says "Box" because the clamping is reported during building, before the test
    // renames the object.
    EXPECT_TRUE(app.log().Contains("BoxGenerator: Box asks for a side of 9 tiles; 5 is used"));
}

TEST(Builders, APlatformOfFourFitsItsColliderToEachFacing) {
    // For a length of 4 the collider runs from -0.5 to 3.5 along the platform, so its middle is at
    // 1.5. It is 0.5 thick and lies wholly on the side the platform faces, hence the 0.25 whose
    // sign follows the direction.
    const struct {
        Direction dir;
        Vector2 size;
        Vector2 offset;
    } table[] = {{Direction::Up, {4, 0.5f}, {1.5f, 0.25f}},
                 {Direction::Down, {4, 0.5f}, {1.5f, -0.25f}},
                 {Direction::Right, {0.5f, 4}, {0.25f, 1.5f}},
                 {Direction::Left, {0.5f, 4}, {-0.25f, 1.5f}}};
    TestApp app(tandemtrek_test::Fixture([] {
        Pieces::Platform(nullptr, Vector3::zero, 4, Pieces::GroundPack());
        Pieces::Platform(nullptr, Vector3(0, 10, 0), 1, Pieces::GroundPack())->name = "Single";
        Pieces::Platform(nullptr, Vector3(0, 20, 0), 14, Pieces::GroundPack())->name = "Long";
    }));
    app.Frames(1);
    auto* platform = FindFirst<PlatformGenerator>();
    for (const auto& row : table) {
        platform->direction = row.dir;
        // Setting the direction is not enough by itself; this call refits the collider, the
        // containers and the sticky part to it.
        platform->ModifyPlatform();
        const auto* collider = platform->GetComponent<BoxCollider2D>();
        EXPECT_EQ(collider->size(), row.size) << static_cast<int>(row.dir);
        EXPECT_EQ(collider->offset(), row.offset) << static_cast<int>(row.dir);
        // Only platforms lying flat carry what stands on them; upright ones have the sticky part
        // switched off.
        EXPECT_EQ(platform->GetComponent<StickyPlatform>()->IsEnable,
                  row.dir == Direction::Up || row.dir == Direction::Down);
        int visible = 0;
        for (Transform* c : {platform->containerUp.get(), platform->containerDown.get(),
                             platform->containerLeft.get(), platform->containerRight.get()})
            visible += c->sceneObject()->activeSelf() ? 1 : 0;
        // Exactly one of the four containers shows, and the next check makes sure it is the one
        // for the current direction.
        EXPECT_EQ(visible, 1);
        EXPECT_TRUE(platform->Container()->sceneObject()->activeSelf());
    }
    // The loop ended facing Left, so the platform is turned back up before its upper tiles are
    // examined.
    platform->direction = Direction::Up;
    platform->ModifyPlatform();
    Transform* up = platform->containerUp.get();
    // Ten tiles exist for each length, and the checks below index them, so a wrong count has to
    // stop the test here.
    ASSERT_EQ(up->childCount(), 10);
    const auto sprite = [up](int i) { return up->GetChild(i)->GetComponent<SpriteRenderer>()->sprite; };
    EXPECT_EQ(sprite(0), Pieces::GroundPack()->Left);
    EXPECT_EQ(sprite(1), Pieces::GroundPack()->Center);
    EXPECT_EQ(sprite(2), Pieces::GroundPack()->Center);
    EXPECT_EQ(sprite(3), Pieces::GroundPack()->Right);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(up->GetChild(i)->sceneObject()->activeSelf(), i < 4) << i;
    EXPECT_EQ(up->GetChild(3)->position(), Vector3(3, 0, 0));

    auto* single = app.Find("Single")->GetComponent<PlatformGenerator>();
    // A platform of length 1 has both ends in one tile, so it takes the Single sprite, not Left or
    // Right.
    EXPECT_EQ(single->containerUp->GetChild(0)->GetComponent<SpriteRenderer>()->sprite,
              Pieces::GroundPack()->Single);
    // 14 is cut to 10, the number of tiles a container holds.
    EXPECT_EQ(app.Find("Long")->GetComponent<PlatformGenerator>()->platformLength, 10);
    EXPECT_TRUE(app.log().Contains("PlatformGenerator: Platform asks for a length of 14; 10 is used"));
}

}  // namespace
