// The fight's rules on a small arena of its own: what a digger's hit pays and when it dies, the
// arrows' flight, pool order and rewards, the two sides' end tests, the fight's start, and the wall's
// blocks, chest and spare shovel reacting to shovels.
#include <gtest/gtest.h>

#include "engine/physics3d/Physics3D.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/WorldText.h"
#include "games/miningmerge/Block.h"
#include "games/miningmerge/Chest.h"
#include "games/miningmerge/Enemies.h"
#include "games/miningmerge/ManageLevel.h"
#include "games/miningmerge/ObjectPooler.h"
#include "games/miningmerge/SmoothCameraFollow.h"
#include "games/miningmerge/Weapon.h"
#include "tests/games/miningmerge/MiningTestSupport.h"

using namespace digfuse_test;
using namespace engine;
using testing_support::TestApp;

namespace {

// Sets up the smallest scene the fight's rules can run in: a board, both sides and the interface,
// with no game scene opened. Tests place units through the helpers and call the fight's methods
// directly, so each blow or shot happens when the test chooses. The raw pointers are borrowed from
// the scene and the fixture never deletes them.
class Arena : public ::testing::Test {
  protected:
    void SetUp() override {
        app = std::make_unique<TestApp>(AtHub());
        app->Frames(2);
        board = SceneObject::Create("GameController")->AddComponent<Digfuse::GameController>();
        // Units and arrows look at this flag to tell whether the fight is on, so it must be up
        // before any test deals damage. The end tests are then seen to bring it down.
        board->game_run = true;
        side = SceneObject::Create("Players")->AddComponent<Digfuse::Players>();
        enemies = SceneObject::Create("Enemies")->AddComponent<Digfuse::Enemies>();
        ui = SceneObject::Create("UiManager")->AddComponent<Digfuse::UiManager>();
        // The offset is deliberately not zero: a label that lost the template's local position
        // when hung on a unit would fail the comparison in the first test.
        label = Template::Define("CoinText", [] {
            SceneObject* go = SceneObject::Create("CoinText");
            go->transform()->SetLocalPosition(Vector3(0.3f, 1.2f, 0));
            go->AddComponent<WorldText>();
            return go;
        });
    }

    // Builds a digger and enters it in one side's active list, which is what the end tests count.
    // A unit left out of that list would not keep its side alive.
    Digfuse::Monster* Shovel(const std::string& name, int health, Vector3 at, bool enemy = false) {
        SceneObject* go = SceneObject::Create(name);
        go->tag = "Shovel";
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>()->SetSize(Vector3(0.5f, 0.5f, 0.5f));
        // Kinematic keeps the shovel where it was placed until the fight's start releases it, so
        // frames can pass without it falling.
        go->AddComponent<Body3D>()->SetIsKinematic(true);
        auto* unit = go->AddComponent<Digfuse::Monster>();
        unit->health = health;
        unit->is_enemy = enemy;
        unit->text_pref = label;
        (enemy ? enemies->list_active_monsters : side->list_active_monsters).emplace_back(unit);
        return unit;
    }

    // Puts the archer under a holder at the given position and gives it a pool of hidden arrows.
    // The numbers are chosen to be told apart: a hit takes 7 of 30 health and pays 4 coins, so a
    // total shows which of them was used.
    Digfuse::Warrior* Archer(const std::string& name, Vector3 at, bool enemy, int arrows = 3) {
        SceneObject* holder = SceneObject::Create(name + "Holder");
        holder->transform()->SetPosition(at);
        SceneObject* go = SceneObject::Create(name, holder->transform());
        auto* unit = go->AddComponent<Digfuse::Warrior>();
        unit->is_enemy = enemy;
        unit->damage = 7;
        unit->health = 30;
        unit->hit_coin = 4;
        unit->text_pref = label;
        for (int i = 0; i < arrows; ++i) {
            SceneObject* arrow = SceneObject::Create("Arrow" + std::to_string(i), go->transform());
            arrow->AddComponent<Digfuse::Weapon>();
            // Arrows begin hidden. A test can therefore take an active arrow as proof of a shot.
            arrow->SetActive(false);
            unit->arrows.emplace_back(arrow);
        }
        (enemy ? enemies->list_active_warriors : side->list_active_warriors).emplace_back(unit);
        return unit;
    }

    std::unique_ptr<TestApp> app;
    Digfuse::GameController* board = nullptr;
    Digfuse::Players* side = nullptr;
    Digfuse::Enemies* enemies = nullptr;
    Digfuse::UiManager* ui = nullptr;
    Template label;
};

TEST_F(Arena, AHitPaysItsDamageUpToTwoHundredThenAHundredAndTheDiggerDiesAtExactlyZero) {
    Digfuse::Monster* unit = Shovel("Digger", 551, Vector3(0, 5, 0));
    // This archer is not hit. It keeps the player's side from being empty when the digger dies, so
    // the fight goes on and only the digger's own death is tested.
    Archer("Archer", Vector3(3, 0, 0), false);
    app->Frames(1);
    // Each pair is the damage and the running total after it. From 551 health, 150 pays 150 and
    // leaves 401; 200 pays 200, making 350, and leaves 201; 201 is over the limit and pays only
    // 100, making 450, and leaves exactly 0.
    const std::pair<int, int> hits[] = {{150, 150}, {200, 350}, {201, 450}};
    for (auto [damage, total] : hits) {
        unit->decrease_health(damage);
        EXPECT_EQ(ui->total_coin_in_level, total) << damage;
    }
    EXPECT_EQ(unit->health, 0);
    EXPECT_FALSE(unit->active);
    EXPECT_FALSE(unit->sceneObject()->activeSelf());
    EXPECT_TRUE(side->list_active_monsters.empty());
    EXPECT_TRUE(board->game_run) << "an archer still stands on the player's side";
    // The label is the template's, over the unit, gone after a second.
    Digfuse::Monster* other = Shovel("Other", 50, Vector3(2, 5, 0));
    app->Frames(1);
    // A small blow that the unit survives, so the label hangs on a living parent and can be
    // examined before its second is up.
    other->decrease_health(10);
    ASSERT_EQ(other->transform()->childCount(), 1);
    Transform* shown = other->transform()->GetChild(0);
    EXPECT_EQ(shown->GetComponent<WorldText>()->text, "10$");
    EXPECT_EQ(shown->localPosition(), Vector3(0.3f, 1.2f, 0));
    app->Seconds(1.1f);
    EXPECT_EQ(other->transform()->childCount(), 0);
    EXPECT_TRUE(Logged(*app, "coins"));
}

// No frame runs between the blows and the checks, so dying, leaving the list and ending the fight
// must all happen inside decrease_health. The archer is alone on its side, which makes its death
// the end of the fight.
TEST_F(Arena, AWarriorDiesAtExactlyZeroAndTheLastUnitEndsTheFightOnce) {
    Digfuse::Warrior* archer = Archer("Archer", Vector3(0, 0, 0), false);
    app->Frames(1);
    // 29 of 30 leaves 1 health, the last value at which the unit still stands; the next blow of 1
    // reaches zero.
    archer->decrease_health(29);
    EXPECT_TRUE(archer->active);
    archer->decrease_health(1);
    EXPECT_FALSE(archer->active);
    EXPECT_EQ(archer->current_anim, "die");
    EXPECT_FALSE(board->game_run);
    EXPECT_TRUE(Logged(*app, "warr remove"));
    EXPECT_TRUE(Logged(*app, "you lose"));
    EXPECT_EQ(app->log().Count("you lose"), 1);
}

// Checks that the end is decided once. The enemy side empties first and clears game_run; the
// player's side emptying afterwards finds the fight already over and must not turn the win into a
// loss.
TEST_F(Arena, TheEnemySideEmptyFirstCheersWithoutAPanelAndThePlayersSideEmptyLaterChangesNothing) {
    SceneObject* lose = SceneObject::Create("lose_panel");
    lose->SetActive(false);
    ui->lose_panel = Ref<SceneObject>(lose);
    Digfuse::Warrior* mine = Archer("Mine", Vector3(0, 0, 0), false);
    Digfuse::Warrior* theirs = Archer("Theirs", Vector3(5, 0, 0), true);
    app->Frames(1);
    theirs->decrease_health(30);
    EXPECT_FALSE(board->game_run);
    EXPECT_TRUE(Logged(*app, "you win"));
    EXPECT_EQ(mine->current_anim, "win");
    mine->decrease_health(30);
    // Two seconds is longer than the 1.5 second delay of the lose panel, so a loss that had been
    // wrongly started would have shown itself by now.
    app->Seconds(2);
    EXPECT_FALSE(Logged(*app, "you lose")) << "the first end test to run wins";
    EXPECT_FALSE(lose->activeSelf());
}

TEST_F(Arena, ArchersShootOnlyOnceTheFightStartedAndTheirArrowsGoInTurn) {
    Digfuse::Warrior* archer = Archer("Archer", Vector3(0, 0, 0), false);
    Archer("Theirs", Vector3(3.5f, 0, 0), true);
    app->Frames(1);
    // Both ways into a shot are tried before the start. Neither may launch an arrow or move the
    // index on, or the first real shot would not use arrow 0.
    archer->fight_arrow();
    archer->active_arrow();
    EXPECT_FALSE(Logged(*app, "start follow")) << "no arrow before the fight";
    EXPECT_EQ(archer->current_arrow_index, 0);
    side->choose_enemy_for_fight_start();
    std::vector<int> used;
    // Four shots with three arrows show the index wrapping to 0. The target survives them all: 4
    // hits of 7 take 28 of its 30 health, so the fight does not end midway.
    for (int i = 0; i < 4; ++i) {
        // The index is read before the shot, since firing moves it on to the next arrow.
        used.push_back(archer->current_arrow_index);
        archer->fight_arrow();
        // Ten frames are more than an arrow needs for this distance, so arrow 0 has landed and
        // gone back before its second turn.
        app->Frames(10);
    }
    EXPECT_EQ(used, (std::vector<int>{0, 1, 2, 0}));
    EXPECT_EQ(app->log().Count("start follow"), 4);
}

TEST_F(Arena, AnArrowThreeAndAHalfAwayLandsInAboutSixFramesAndHitsAndPays) {
    Digfuse::Warrior* archer = Archer("Archer", Vector3(0, 0, 0), false);
    Digfuse::Warrior* theirs = Archer("Theirs", Vector3(3.5f, 0, 0), true);
    app->Frames(1);
    side->choose_enemy_for_fight_start();
    archer->fight_arrow();
    auto* arrow = archer->arrows[0]->GetComponent<Digfuse::Weapon>();
    EXPECT_TRUE(arrow->is_active);
    EXPECT_EQ(archer->target.get(), theirs->transform());
    // The flight is bracketed, not fixed to one frame: after 5 frames the target still has 30
    // health, and by frame 7 it has 30 - 7 = 23.
    app->Frames(5);
    EXPECT_EQ(theirs->health, 30);
    app->Frames(2);
    EXPECT_EQ(theirs->health, 23);
    EXPECT_FALSE(arrow->is_active);
    EXPECT_FALSE(arrow->sceneObject()->activeSelf());
    // A landed arrow must return to its starting place as well as hide, because the same object is
    // fired again when its turn comes.
    EXPECT_EQ(arrow->transform()->position(), arrow->first_pos);
    EXPECT_EQ(ui->total_coin_in_level, 4) << "a player's arrow pays its own reward";
}

TEST_F(Arena, AnArrowInAFightThatEndsHitsNothingAndOneOnTheDeadPaysWithoutDamage) {
    Digfuse::Warrior* archer = Archer("Archer", Vector3(0, 0, 0), false);
    Digfuse::Monster* digger = Shovel("TheirDigger", 20, Vector3(3.5f, 0, 0), true);
    // A second enemy, so that the digger's death leaves someone on that side and the fight is
    // still running while the arrow is in the air.
    Archer("Theirs", Vector3(-3.5f, 0, 0), true);
    app->Frames(1);
    side->choose_enemy_for_fight_start();
    archer->fight_arrow();
    // The target dies after the arrow has left. The arrow keeps its aim, and on landing it pays
    // its 4 coins but takes nothing more, so health stays at 0 and does not go to -7.
    digger->decrease_health(20);
    // Taken after the killing blow, so whatever that blow itself paid is left out and the
    // difference is the arrow's reward alone.
    const int paid = ui->total_coin_in_level;
    app->Frames(8);
    EXPECT_EQ(digger->health, 0) << "no damage on the dead";
    EXPECT_EQ(ui->total_coin_in_level, paid + 4);

    archer->fight_arrow();
    auto* arrow = archer->arrows[1]->GetComponent<Digfuse::Weapon>();
    // Ends the fight with the second arrow in flight. One frame is enough for the arrow to notice
    // and put itself away; the ten that follow outlast a full flight and show that no late hit
    // comes.
    board->game_run = false;
    app->Frames(1);
    EXPECT_FALSE(arrow->is_active);
    EXPECT_FALSE(arrow->sceneObject()->activeSelf());
    app->Frames(10);
    Digfuse::Warrior* target = enemies->list_active_warriors[0].get();
    EXPECT_EQ(target->health, 30);
}

// With no enemy in either list the archer has no target. It must cheer and leave the arrow hidden
// instead of firing at nothing.
TEST_F(Arena, WithNoOneLeftToShootAnArcherStopsAndCheers) {
    Digfuse::Warrior* archer = Archer("Archer", Vector3(0, 0, 0), false);
    app->Frames(1);
    side->choose_enemy_for_fight_start();
    archer->fight_arrow();
    EXPECT_TRUE(Logged(*app, "finish game, warrior -> player"));
    EXPECT_EQ(archer->current_anim, "win");
    EXPECT_FALSE(archer->arrows[0]->activeSelf());
}

TEST_F(Arena, TheFightReleasesEveryShovelWhichFallsThroughTheOthers) {
    Physics3D::SetGravity(Vector3(0, -9.81f, 0));
    SceneObject* floor = SceneObject::Create("Floor");
    // The floor is 1 thick and centred at -0.5, which puts its top at y = 0. A shovel's box is 0.5
    // high, so it comes to rest with its centre at 0.25.
    floor->transform()->SetPosition(Vector3(0, -0.5f, 0));
    floor->AddComponent<BoxCollider>()->SetSize(Vector3(10, 1, 10));
    Digfuse::Monster* low = Shovel("Low", 40, Vector3(0, 1, 0));
    Digfuse::Monster* high = Shovel("High", 40, Vector3(0, 2, 0));
    SceneObject* bar = SceneObject::Create("Bar", high->transform());
    // The bar starts hidden, so that its being shown afterwards can only come from the fight's
    // start.
    bar->SetActive(false);
    high->canvas_parrent = Ref<SceneObject>(bar);
    app->Frames(1);
    side->choose_enemy_for_fight_start();
    EXPECT_TRUE(side->fightStarted());
    EXPECT_FALSE(low->GetComponent<Body3D>()->isKinematic());
    EXPECT_FALSE(high->GetComponent<Body3D>()->isKinematic());
    EXPECT_TRUE(bar->activeSelf());
    app->Seconds(2);
    EXPECT_NEAR(low->transform()->position().y, 0.25f, 0.05f);
    // Had the two shovels collided, the upper one would have come to rest on the lower, near 0.75.
    // Both at 0.25 means they share the same place on the floor.
    EXPECT_NEAR(high->transform()->position().y, 0.25f, 0.05f) << "shovels never collide";
}

TEST_F(Arena, ManageLevelHandsTheScenesUnitsToTheEnemySide) {
    Digfuse::Warrior* a = Archer("A", Vector3(0, 0, 0), false);
    // The helper has already entered the archer on the player's side. Both lists are emptied so
    // that the single entry found later must have come from ManageLevel.
    enemies->list_active_warriors.clear();
    side->list_active_warriors.clear();
    auto* level = SceneObject::Create("ManageLevel")->AddComponent<Digfuse::ManageLevel>();
    level->list_warrior.emplace_back(a);
    app->Frames(1);
    ASSERT_EQ(enemies->list_active_warriors.size(), 1u);
    EXPECT_EQ(enemies->list_active_warriors[0].get(), a);
    EXPECT_TRUE(enemies->list_active_monsters.empty());
}

// Adds what a breaking block reaches for: the camera that follows the dig, a pool of bursts and a
// texture to pass on to them. The tests call OnContactBegin themselves, so the result doesn't
// depend on physics finding a contact.
class Wall : public Arena {
  protected:
    void SetUp() override {
        // The base must go first: it creates the app in whose scene the camera and the pool are
        // made.
        Arena::SetUp();
        camera = SceneObject::Create("cam")->AddComponent<Digfuse::SmoothCameraFollow>();
        pool = SceneObject::Create("Pool")->AddComponent<Digfuse::ObjectPooler>();
        pool->objectToPool = Template::Define("TestBurst", [] {
            SceneObject* go = SceneObject::Create("Burst");
            go->AddComponent<ParticleSystem>();
            return go;
        });
        pool->amountToPool = 2;
        texture = std::make_shared<Texture2D>(2, 2);
    }

    // Makes a block with its own crack overlay. The overlay is a separate root object and not a
    // child of the block, so hiding the block doesn't hide it; the break has to do that too.
    Digfuse::Block* MakeBlock(float health, Vector3 at) {
        SceneObject* go = SceneObject::Create("Block");
        go->transform()->SetPosition(at);
        go->AddComponent<BoxCollider>();
        Material look;
        look.mainTexture = texture;
        go->AddComponent<MeshRenderer>(look);
        auto* block = go->AddComponent<Digfuse::Block>();
        block->SetHealth(health);
        block->BlockSound = "Stone";
        SceneObject* overlay = SceneObject::Create("Crack");
        auto* crack = overlay->AddComponent<Digfuse::CrackEffect>();
        crack->Model = Ref<MeshRenderer>(overlay->AddComponent<MeshRenderer>(Material{}));
        crack->materials.resize(5);
        block->crackEffect = Ref<Digfuse::CrackEffect>(crack);
        return block;
    }

    // Fills in just the two fields that say who touched. The other fields keep their defaults.
    static Collision Touch(Digfuse::Monster* shovel) {
        Collision c;
        c.sceneObject = shovel->sceneObject();
        c.transform = shovel->transform();
        return c;
    }

    Digfuse::SmoothCameraFollow* camera = nullptr;
    Digfuse::ObjectPooler* pool = nullptr;
    std::shared_ptr<Texture2D> texture;
};

TEST_F(Wall, AWeakShovelCracksABlockAndTheNextHitBreaksIt) {
    Digfuse::Block* block = MakeBlock(20.0f, Vector3(0, -3, 0));  // block number 4
    Digfuse::Monster* shovel = Shovel("Shovel", 15, Vector3(0, -2, 0));
    Digfuse::Monster* second = Shovel("Second", 15, Vector3(0.5f, -2, 0));
    app->Frames(1);
    // The block goes from 20 to 20 - 15 = 5, and 5 / 20 gives the crack value of 0.25. The shovel
    // is charged 10, not its full 15, and those 10 are paid as coins.
    block->OnContactBegin(Touch(shovel));
    EXPECT_EQ(shovel->health, 5);
    EXPECT_EQ(ui->total_coin_in_level, 10);
    EXPECT_FLOAT_EQ(block->NowHealth, 5.0f);
    EXPECT_FLOAT_EQ(block->CrackValue, 0.25f);
    EXPECT_EQ(block->crackEffect->CrackValue, 4);
    EXPECT_TRUE(block->sceneObject()->activeSelf());
    // The camera is given its target by the break, not by the first touch, so a cracked block must
    // leave it empty.
    EXPECT_EQ(camera->FirstShovel.get(), nullptr);

    // The second shovel's 15 is more than the 5 left. The break hides block and overlay, points
    // the camera at the block and takes a burst from the pool, placed at the block and wearing its
    // texture.
    block->OnContactBegin(Touch(second));
    EXPECT_FALSE(block->sceneObject()->activeSelf());
    EXPECT_FALSE(block->crackEffect->sceneObject()->activeSelf());
    EXPECT_EQ(camera->FirstShovel.get(), block->transform());
    SceneObject* burst = pool->pooledObjects[0].get();
    EXPECT_TRUE(burst->activeSelf());
    EXPECT_EQ(burst->transform()->position(), Vector3(0, -3, 0));
    EXPECT_EQ(burst->GetComponent<ParticleSystem>()->material.GetTexture(Material::kMainTex), texture);
}

TEST_F(Wall, BlocksOfNoStrengthBreakAtOnceAndOtherTouchesAreIgnored) {
    Digfuse::Block* empty = MakeBlock(0.0f, Vector3(0, -3, 0));
    Digfuse::Block* exact = MakeBlock(15.0f, Vector3(2, -3, 0));
    Digfuse::Monster* shovel = Shovel("Shovel", 15, Vector3(0, -2, 0));
    // This object is not given the Shovel tag, so even a block with no strength must ignore its
    // touch.
    SceneObject* stone = SceneObject::Create("Stone");
    app->Frames(1);
    Collision c;
    c.sceneObject = stone;
    empty->OnContactBegin(c);
    EXPECT_TRUE(empty->sceneObject()->activeSelf()) << "only shovels dig";
    empty->OnContactBegin(Touch(shovel));
    EXPECT_FALSE(empty->sceneObject()->activeSelf());
    EXPECT_EQ(shovel->health, 15);
    // The same shovel is used again. The empty block cost it nothing, so it still brings 15
    // against 15 and leaves exactly 0, which counts as broken.
    exact->OnContactBegin(Touch(shovel));
    EXPECT_FLOAT_EQ(exact->NowHealth, 0.0f);
    EXPECT_FALSE(exact->sceneObject()->activeSelf()) << "exactly zero breaks";
}

TEST_F(Wall, AChestRewardsItsFirstShovelOnly) {
    SceneObject* go = SceneObject::Create("Chest");
    auto* chest = go->AddComponent<Digfuse::Chest>();
    Digfuse::Monster* first = Shovel("First", 10, Vector3(0, 0, 0));
    app->Frames(1);
    EXPECT_FALSE(ui->IsWin);
    chest->OnContactBegin(Touch(first));
    EXPECT_TRUE(chest->OneTime);
    EXPECT_TRUE(ui->IsWin);
    // Cleared by hand so that a second payout would be visible; otherwise the flag left by the
    // first touch would hide it.
    ui->IsWin = false;
    chest->OnContactBegin(Touch(first));
    EXPECT_FALSE(ui->IsWin) << "the chest pays out once";
}

}  // namespace
