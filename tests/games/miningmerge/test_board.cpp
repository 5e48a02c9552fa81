// The merge board through the real camera rays: the fresh board, purchases into the first free slot,
// drags that move, merge, snap back or settle on the last accepted slot, and the board rebuilt from
// the saved values.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::TestApp;

namespace {

// Written in the Shown() form: the index is the slot, so a level 1 monster stands on slot 2 and a
// level 1 warrior on slot 12, with thirteen slots empty. Tests that move something edit a copy of
// it.
const std::vector<int> kFresh = {0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1, 0, 0};

// The player's side holds exactly the units shown, each once.
void ExpectSideMatchesBoard() {
    // Units are matched by pointer, so a slot pointing at a different unit of the same level would
    // still fail. The two counters are kept for the size checks after the loop.
    int monsters = 0;
    int warriors = 0;
    for (const auto& entry : Board()->list_cadres) {
        const Digfuse::Cadre* slot = entry.get();
        if (slot->has_din) {
            ++monsters;
            const auto& list = Side()->list_active_monsters;
            EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                    [&](const auto& m) { return m.get() == slot->active_monster.get(); }),
                      1)
                << slot->sceneObject()->name;
            EXPECT_TRUE(slot->active_monster->sceneObject()->activeSelf());
        }
        if (slot->has_warrior) {
            ++warriors;
            const auto& list = Side()->list_active_warriors;
            EXPECT_EQ(std::count_if(list.begin(), list.end(),
                                    [&](const auto& w) { return w.get() == slot->active_warrior.get(); }),
                      1)
                << slot->sceneObject()->name;
        }
    }
    // Finding each slot's unit once does not rule out extra entries, such as a unit merged away
    // but still listed. Equal sizes do, and they also fail if two slots share one unit.
    EXPECT_EQ(Side()->list_active_monsters.size(), static_cast<std::size_t>(monsters));
    EXPECT_EQ(Side()->list_active_warriors.size(), static_cast<std::size_t>(warriors));
}

TEST(Board, AFreshBoardHoldsOneOfEachAndTheFirstPurchaseGoesToSlotZeroWithItsBurst) {
    TestApp app(AtHub());
    OpenBoard(app);
    EXPECT_EQ(Shown(), kFresh);
    // The free list starts in slot order, without the occupied slots 2 and 12.
    EXPECT_EQ(FreeSlots(), (std::vector<int>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14}));
    ExpectSideMatchesBoard();
    for (int i = 0; i < 15; ++i) {
        // One model per level: ten monster levels and nine warrior levels. Shown() relies on this,
        // as it reads the level from the index of the active model plus one.
        EXPECT_EQ(Slot(i)->list_dinosaurs.size(), 10u);
        EXPECT_EQ(Slot(i)->list_warriors.size(), 9u);
        EXPECT_FALSE(Slot(i)->GetComponent<MeshRenderer>()->enabled()) << "highlight starts off";
    }
    // This calls the board directly, so no coins are involved. The purchase takes the front of the
    // free list, slot 0, which leaves slot 1 in front for the next one.
    Board()->add_monster_to_scene();
    EXPECT_TRUE(Slot(0)->has_din);
    EXPECT_TRUE(Slot(0)->effect_one->isPlaying());
    EXPECT_EQ(FreeSlots().front(), 1);
    // The two sides are scaled differently: the level 1 monster model is enlarged to 1.7 while the
    // level 1 warrior model keeps a scale of one.
    EXPECT_EQ(Slot(0)->list_dinosaurs[0]->transform()->localScale(), Vector3(1.7f, 1.7f, 1.7f));
    EXPECT_EQ(Slot(12)->list_warriors[0]->transform()->localScale(), Vector3::one);
}

TEST(Board, ADraggedMonsterMovesOntoAFreeSlotAndTheFreedSlotJoinsTheListsEnd) {
    TestApp app(AtHub());
    OpenBoard(app);
    DragSlot(app, 2, 7);
    std::vector<int> expected = kFresh;
    expected[2] = 0;
    expected[7] = 1;
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Saved(), expected);
    // Slot 7 leaves the middle of the list and slot 2 goes to the back, behind 14. Purchases take
    // the front, so a slot just vacated is refilled after the ones that were already waiting.
    const std::vector<int> free = FreeSlots();
    EXPECT_EQ(free.back(), 2);
    EXPECT_EQ(std::count(free.begin(), free.end(), 7), 0);
    ExpectSideMatchesBoard();
    // The origin's holder is back on its stand and the moved unit stands on its new slot.
    EXPECT_LT((Slot(2)->dinosaur_parent->transform()->position() - Slot(2)->pos->position()).magnitude(),
              1e-4f);
    // Once the release is handled, the drag state and the target's highlight must both be off, or
    // the next press would start from a stale drag.
    EXPECT_FALSE(Board()->can_move);
    EXPECT_FALSE(Slot(7)->GetComponent<MeshRenderer>()->enabled());
}

TEST(Board, TwoEqualUnitsMergeIntoTheNextLevelOnTheTarget) {
    TestApp app(AtHub());
    // Two pairs, one per side: monsters of level 2 on slots 0 and 1, warriors of level 3 on slots
    // 5 and 6.
    OpenBoard(app, [] { SaveBoard({2, 2, 0, 0, 0, -3, -3, 0, 0, 0, 0, 0, 0, 0, 0}); });
    DragSlot(app, 0, 1);
    // Dragged from the higher index to the lower one, so the result on slot 5 shows that the
    // target keeps the merged unit, whichever way the drag runs.
    DragSlot(app, 6, 5);
    const std::vector<int> expected = {0, 3, 0, 0, 0, -4, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Saved(), expected);
    EXPECT_EQ(Slot(1)->monster_type, Digfuse::monster_type_enum::level_3);
    EXPECT_EQ(Slot(5)->warrior_type, Digfuse::warrior_type_enum::level_4);
    const std::vector<int> free = FreeSlots();
    // Each merge frees just its origin, and the origins join the end in the order of the drags: 0
    // first, then 6.
    EXPECT_EQ(std::vector<int>(free.end() - 2, free.end()), (std::vector<int>{0, 6}));
    EXPECT_TRUE(Slot(1)->effect_two->isPlaying());
    ExpectSideMatchesBoard();
}

TEST(Board, OverRefusedSlotsTheHighlightStaysAndTheReleaseSettlesOnTheLastAcceptedSlot) {
    TestApp app(AtHub());
    // Slot 0: the dragged monster L2; 1: monster L3; 2: warrior L2; 3 free.
    OpenBoard(app, [] { SaveBoard({2, 3, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}); });
    // The path's first entry is the slot pressed and the rest are the slots passed over, the last
    // being where the finger lifts. The expected levels cover slots 0 to 3, the only ones the
    // paths touch.
    struct Case {
        const char* what;
        std::vector<int> path;
        std::vector<int> after;
    };
    // In the last case slot 3 is accepted, then the level 3 monster on 1 and the warrior on 2 are
    // refused. Lifting over slot 2 therefore puts the unit on 3, giving {0, 3, -2, 2}. In the
    // other three no new slot was accepted, so the unit goes home.
    const Case cases[] = {
        {"back on its own slot", {0, 1, 0}, {2, 3, -2, 0}},
        {"over a higher level, then released there", {0, 1}, {2, 3, -2, 0}},
        {"over a warrior of the same level", {0, 2}, {2, 3, -2, 0}},
        {"free slot, then refused slots", {0, 3, 1, 2}, {0, 3, -2, 2}},
    };
    for (const Case& c : cases) {
        // Each case needs the same start, and a case may leave the board changed. The scene is
        // loaded again because the board takes its units from the saved keys when it loads.
        SaveBoard({2, 3, -2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        Scenes::LoadScene(kGameScene);
        app.Frames(3);
        const Vector2 start = SlotOnScreen(c.path.front());
        // SlotOnScreen measures y from the top while the pointer feed measures it from the bottom,
        // hence the subtraction. The move comes before the press so that the press already lands
        // on the slot.
        Input::FeedPointerMove(0, Vector2(start.x, static_cast<float>(Screen::height()) - start.y));
        Input::FeedPointerDown(0, Vector2(start.x, static_cast<float>(Screen::height()) - start.y));
        app.Frames(1);
        // Starts at 1 because path[0] was the press. The frames after each move let the board cast
        // its ray there, otherwise an intermediate slot would be skipped.
        for (std::size_t i = 1; i < c.path.size(); ++i) {
            const Vector2 p = SlotOnScreen(c.path[i]);
            Input::FeedPointerMove(0, Vector2(p.x, static_cast<float>(Screen::height()) - p.y));
            app.Frames(2);
        }
        // Taken while the finger is still down, so the comparison below isolates what the release
        // itself writes.
        const std::vector<int> before = Saved();
        const Vector2 end = SlotOnScreen(c.path.back());
        Input::FeedPointerUp(0, Vector2(end.x, static_cast<float>(Screen::height()) - end.y));
        app.Frames(2);
        const std::vector<int> shown = Shown();
        EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 4), c.after) << c.what;
        // Level 2 still on slot 0 marks the cases that end in a snap-back; the free slot case
        // leaves 0 there and does save.
        if (c.after[0] == 2) {
            EXPECT_EQ(Saved(), before) << c.what << ": a snap-back saves nothing";
        }
        for (int i = 0; i < 4; ++i) EXPECT_FALSE(Slot(i)->GetComponent<MeshRenderer>()->enabled()) << c.what;
        ExpectSideMatchesBoard();
    }
}

TEST(Board, AReleaseOverTheGroundSettlesOnTheLastAcceptedSlotAndTheHolderFollowsTheFinger) {
    TestApp app(AtHub());
    OpenBoard(app);
    const Vector2 from = SlotOnScreen(2);
    const Vector2 free = SlotOnScreen(3);
    const float h = static_cast<float>(Screen::height());
    Input::FeedPointerMove(0, Vector2(from.x, h - from.y));
    Input::FeedPointerDown(0, Vector2(from.x, h - from.y));
    app.Frames(1);
    Input::FeedPointerMove(0, Vector2(free.x, h - free.y));
    // Slot 3 must be seen for a frame before the finger leaves the board, since that is what makes
    // it the last accepted slot.
    app.Frames(1);
    EXPECT_TRUE(Slot(3)->GetComponent<MeshRenderer>()->enabled()) << "the accepted slot lights up";
    // Off the board, over bare ground: the holder (and the unit's kinematic body) follows the ray.
    Input::FeedPointerMove(0, Vector2(from.x, h - 520));
    app.Frames(2);
    const Vector3 held = Slot(2)->dinosaur_parent->transform()->position();
    // The holder has gone more than one unit beyond slot 12 towards smaller z, so it follows the
    // ray even where there is no slot under it, and it stays at ground height.
    EXPECT_LT(held.z, Digfuse::SlotPosition(12).z - 1.0f);
    EXPECT_NEAR(held.y, 0.0f, 0.01f);
    EXPECT_TRUE(Slot(3)->GetComponent<MeshRenderer>()->enabled());
    // Lifted at the same bare spot, where the ray meets no slot. The unit still lands on 3 rather
    // than returning to 2, because the accepted slot is remembered.
    Input::FeedPointerUp(0, Vector2(from.x, h - 520));
    app.Frames(2);
    EXPECT_EQ(Shown()[3], 1);
    EXPECT_EQ(Shown()[2], 0);
    EXPECT_EQ(Saved()[3], 1);
}

TEST(Board, TopLevelsMergeIntoOneTopLevelUnitAndLogEndUpgrate) {
    TestApp app(AtHub());
    // 10 and 9 are the highest levels of the two sides, matching the ten and nine models per slot,
    // so a merge has no next level to move to.
    OpenBoard(app, [] { SaveBoard({10, 10, 0, 0, 0, -9, -9, 0, 0, 0, 0, 0, 0, 0, 0}); });
    DragSlot(app, 0, 1);
    EXPECT_EQ(app.log().Count("end upgrate"), 1);
    // The log count is cumulative: one line from the monsters and a second from the warriors. Here
    // slot 6 is the target, so it keeps the -9 and slot 5 is emptied.
    DragSlot(app, 5, 6);
    EXPECT_EQ(app.log().Count("end upgrate"), 2);
    const std::vector<int> expected = {0, 10, 0, 0, 0, 0, -9, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(Shown(), expected);
    EXPECT_EQ(Saved(), expected);
    ExpectSideMatchesBoard();
}

TEST(Board, TheLoadReadsEachSlotsKeysAndLeavesBadLevelsNeitherFilledNorFree) {
    TestApp app(AtHub());
    OpenBoard(app, [] {
        // Clears the whole board first, so that only the keys set below can fill a slot or make it
        // invalid.
        SaveBoard({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        // Slot 0 gets both keys on purpose: warrior 3 and monster 5. Showing 5 proves which one
        // wins.
        Prefs::SetInt("warrior_type0", 3);
        Prefs::SetInt("monster_type0", 5);
        // Just past each range: 11 exceeds ten monster levels, 10 exceeds nine warrior levels, and
        // -1 lies below zero. The string on slot 4 tests a key stored with the wrong type.
        Prefs::SetInt("monster_type1", 11);
        Prefs::SetInt("warrior_type2", 10);
        Prefs::SetInt("monster_type3", -1);
        Prefs::SetString("monster_type4", "3");
    });
    const std::vector<int> shown = Shown();
    EXPECT_EQ(shown[0], 5) << "the monster key is read first";
    EXPECT_EQ(shown[1], 0);
    EXPECT_EQ(shown[2], 0);
    EXPECT_EQ(shown[3], 0);
    const std::vector<int> free = FreeSlots();
    // Slot 0 is absent because it is filled; 1 to 3 are absent because their levels were refused.
    // A slot with a bad level is thus not offered to purchases either.
    for (int bad : {0, 1, 2, 3}) EXPECT_EQ(std::count(free.begin(), free.end(), bad), 0) << bad;
    EXPECT_EQ(free.front(), 4) << "a key of another type reads as 0";
    EXPECT_TRUE(Logged(app, "slot 1 holds no valid level"));
    EXPECT_TRUE(Logged(app, "slot 2 holds no valid level"));
    EXPECT_TRUE(Logged(app, "slot 3 holds no valid level"));
    ExpectSideMatchesBoard();
}

TEST(Board, TheSlotsAreSetUpOnceWhateverRunsFirst) {
    TestApp app(AtHub());
    OpenBoard(app);
    for (int i = 0; i < 15; ++i) {
        // The board has already set its slots up by now, so this is a repeated call. If it built
        // the models again, the holders would have 20 and 18 children.
        Slot(i)->SetUp();
        EXPECT_EQ(Slot(i)->dinosaur_parent->transform()->childCount(), 10);
        EXPECT_EQ(Slot(i)->warriors_parent->transform()->childCount(), 9);
    }
}

TEST(Board, APurchaseWithNoModelsIsRefusedAndAFullBoardLogsListIsEmpty) {
    TestApp app(AtHub());
    OpenBoard(app);
    // Free slots remain at this point, so the refusal can only come from the missing models.
    Board()->Worriars.clear();
    Board()->add_warrior_to_scene();
    EXPECT_TRUE(Logged(app, "no warrior models"));
    // Emptying the list stands in for a full board: the purchase looks at the free list, not at
    // the slots, and the board still shows only its two units.
    Board()->list_empty_cadres.clear();
    Board()->add_monster_to_scene();
    EXPECT_TRUE(app.log().Contains("list is empty"));
    EXPECT_EQ(Shown(), kFresh);
}

}  // namespace
