// The save records' files: the exact compact text, reading back what was written, bad files read as
// empty with one clear line, fields of the wrong kind, uneven arrays and the loot lists.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "kits/shooter/save/SaveFile.h"
#include "tests/support/TestApp.h"

using namespace MGInventory;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

namespace {

// These tests drive SaveFile from both ends: records go out through Write and their bytes are
// compared with literal JSON, or raw text is planted with Put and read back through Read. Both
// ways share one temporary data folder and one log capture, new for each test, so a record left by
// one test can't be read by the next. The log is part of the contract: a good, missing or partly
// wrong file leaves it empty, and an unreadable one adds a single line.
class SaveRecords : public ::testing::Test {
  public:
    // Members are built before this body runs, so the temporary folder already has its path when
    // the data folder is pointed at it.
    SaveRecords() { engine::DataFolder::Set(folder.path()); }
    // This body runs before the members are destroyed, so the data folder lets go of the temporary
    // path while it still exists.
    ~SaveRecords() override { engine::DataFolder::Reset(); }

    // Writes the bytes as they are, past SaveFile::Write, which is how malformed text gets onto
    // the disk. An existing file of that name is truncated, and the temporary stream closes at the
    // end of its statement, so the file is complete before the path is returned.
    std::filesystem::path Put(const std::string& name, const std::string& text) {
        const auto path = folder.path() / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Binary mode keeps line ends untranslated, so the comparison is byte for byte. A file that
    // can't be opened gives an empty string.
    static std::string Contents(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testing_support::TempFolder folder;
    engine::LogCapture log;
};

TEST_F(SaveRecords, ThePlayerFileHoldsItsKeysInOrderWithIntsFloatsAndVectorsInTheirForms) {
    PlayerStatsData player;
    player.health = 87;
    player.useConsumeSystem = true;
    player.hydratation = 64;
    player.hydratationSubstractionRate = 3;
    player.thirstDamage = 1;
    player.hydratationTimer = 12.3f;
    player.satiety = 70;
    player.satietySubstractionRate = 0.1f;
    player.hungerDamage = 2;
    player.satietyTimer = -0.5f;
    player.playerPosition = {1.5f, 0.91f, -2};
    player.playerRotation = {0, 0.7071068f, 0, 0.7071068f};
    // The last component comes out as 0.9949874, one digit shorter than this literal, because both
    // decimals round to the same float.
    player.camRotation = {0.1f, 0, 0, 0.99498744f};
    player.targetDirection = {0, 90};
    player.mouseAbsolute = {12.25f, -3};
    player.smoothMouse = {1e-7f, 0};
    const auto path = SaveFile::PathOf("KitRange", SaveFile::kPlayer);
    // The name is the scene, an underscore and the kind of record, with no extension.
    EXPECT_EQ(path.filename(), "KitRange_playerData");
    ASSERT_TRUE(SaveFile::Write(path, player));
    // Comparing the whole text pins the key order, the lack of spaces and the number forms
    // together: whole floats lose their decimal point (-2, 90), and a tiny one takes an exponent
    // (1e-07).
    EXPECT_EQ(Contents(path),
              R"({"health":87,"useConsumeSystem":true,"hydratation":64,"hydratationSubstractionRate":3,)"
              R"("thirstDamage":1,"hydratationTimer":12.3,"satiety":70,"satietySubstractionRate":0.1,)"
              R"("hungerDamage":2,"satietyTimer":-0.5,"playerPosition":{"x":1.5,"y":0.91,"z":-2},)"
              R"("playerRotation":{"x":0,"y":0.7071068,"z":0,"w":0.7071068},)"
              R"("camRotation":{"x":0.1,"y":0,"z":0,"w":0.9949874},"targetDirection":{"x":0,"y":90},)"
              R"("mouseAbsolute":{"x":12.25,"y":-3},"smoothMouse":{"x":1e-07,"y":0}})");
    const auto back = SaveFile::Read<PlayerStatsData>(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->health, 87);
    EXPECT_TRUE(back->useConsumeSystem);
    EXPECT_EQ(back->hydratationTimer, 12.3f);
    EXPECT_EQ(back->satietySubstractionRate, 0.1f);
    EXPECT_EQ(back->playerRotation.y, 0.7071068f);
    EXPECT_EQ(back->smoothMouse.x, 1e-7f);
    EXPECT_TRUE(log.lines().empty());
}

// Builds one long item list out of awkward floats, saves it, and compares the bits after reading.
// The non-finite entry sits last so that the bitwise loop can leave it out, and negative zero gets
// a second save of its own.
TEST_F(SaveRecords, FloatsReadBackToTheSameFloatAndNonFiniteOnesAsZero) {
    LevelData items;
    std::uint32_t bits = 0x12345678u;
    // Covers both zeros, magnitudes near the two ends of the float range, and a whole number too
    // long for a float's precision. Each value is stored with its negation beside it.
    for (float value :
         {0.0f, -0.0f, 1.0f, 0.1f, 1e-45f, 1.17549435e-38f, 3.4028235e38f, -123456.789f, 16777217.0f})
        items.itemPos.push_back({value, -value, value * 0.5f});
    for (int i = 0; i < 2000; ++i) {
        // The start value is fixed and unsigned arithmetic wraps, so every run tries the same 2000
        // bit patterns.
        bits = bits * 1664525u + 1013904223u;
        float value = 0;
        // Copying the bytes turns the pattern into a float without converting its value, so very
        // small and very large magnitudes come up as well.
        std::memcpy(&value, &bits, sizeof value);
        // Infinities and NaNs read back as 0 and would fail the bitwise comparison, so they are
        // skipped here and checked separately below.
        if (!std::isfinite(value)) continue;
        items.itemPos.push_back({value, value, value});
    }
    // The four item arrays must be equally long, since reading cuts them all to the shortest.
    // Without these fills no position would come back.
    items.itemRot.assign(items.itemPos.size(), Quaternion());
    items.itemName.assign(items.itemPos.size(), "Stone");
    items.itemStackSize.assign(items.itemPos.size(), 1);
    // One entry mixes NaN, infinity and a plain 2, to show that only the bad components become 0
    // and their neighbour survives.
    items.itemPos.push_back(
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 2});
    items.itemRot.emplace_back();
    items.itemName.emplace_back("Plank");
    items.itemStackSize.push_back(1);
    const auto path = SaveFile::PathOf("KitYard", SaveFile::kItemsLevel);
    ASSERT_TRUE(SaveFile::Write(path, items));
    const auto back = SaveFile::Read<LevelData>(path);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->itemPos.size(), items.itemPos.size());
    // Bit for bit, but for negative zero, which is 0.
    auto same = [](float read, float written) {
        // Negative zero equals 0, so it is replaced by positive zero here. The memcmp below would
        // otherwise see the differing sign bit.
        const float expected = written == 0 ? 0.0f : written;
        return std::memcmp(&read, &expected, sizeof(float)) == 0;
    };
    // Stops one short of the end, because the last entry holds the NaN and the infinity.
    for (std::size_t i = 0; i + 1 < items.itemPos.size(); ++i) {
        ASSERT_TRUE(same(back->itemPos[i].x, items.itemPos[i].x)) << items.itemPos[i].x;
        ASSERT_TRUE(same(back->itemPos[i].y, items.itemPos[i].y)) << items.itemPos[i].y;
    }
    // The other arrays shrink to one entry along with this one, to keep the lengths equal.
    items.itemPos.assign(1, {-0.0f, 0, 0});
    items.itemRot.resize(1);
    items.itemName.resize(1);
    items.itemStackSize.resize(1);
    ASSERT_TRUE(SaveFile::Write(path, items));
    // The sign bit has to be asked for directly, since -0.0f == 0 is true and a plain comparison
    // would pass either way.
    EXPECT_FALSE(std::signbit(SaveFile::Read<LevelData>(path)->itemPos[0].x));
    // back still holds the first read, so its last entry is the one with NaN, infinity and 2,
    // although the file has been rewritten since.
    EXPECT_EQ(back->itemPos.back().x, 0);
    EXPECT_EQ(back->itemPos.back().y, 0);
    EXPECT_EQ(back->itemPos.back().z, 2);
}

TEST_F(SaveRecords, EveryListRecordReadsBackAsWritten) {
    CharactersData characters;
    characters.npcName = {"Assaulter", "Friend"};
    characters.npcPos = {{1, 2, 3}, {4, 5, 6}};
    characters.npcRot = {{}, {0, 1, 0, 0}};
    characters.npcCurrentTarget = {{}, {}};
    characters.npcLookAtTarget = {{7, 8, 9}, {0, 0, 1}};
    // The zombie arrays have a length of their own: one zombie next to two NPCs is a consistent
    // record.
    characters.zombiePos = {{-1, 0, 2}};
    characters.zombieRot = {{}};
    characters.zombieIsWorried = {true};
    ASSERT_TRUE(SaveFile::Write(SaveFile::PathOf("KitYard", SaveFile::kCharacters), characters));
    const auto c = SaveFile::Read<CharactersData>(SaveFile::PathOf("KitYard", SaveFile::kCharacters));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->npcName, characters.npcName);
    EXPECT_EQ(c->npcLookAtTarget[0], Vector3(7, 8, 9));
    EXPECT_EQ(c->npcRot[1].y, 1);
    EXPECT_EQ(c->zombieIsWorried, std::vector<bool>{true});

    // Entry i of each list describes the same item: the Medkit is a stack of 2 at grid position
    // (0, 0).
    InventoryData inventory{{"Rifle", "Medkit", "Rifle ammo"}, {1, 2, 30}, {{100, 0}, {0, 0}, {3, 1}}, 0};
    const auto inventoryPath = SaveFile::PathOf("KitRange", SaveFile::kInventory);
    ASSERT_TRUE(SaveFile::Write(inventoryPath, inventory));
    EXPECT_EQ(Contents(inventoryPath),
              R"({"itemNames":["Rifle","Medkit","Rifle ammo"],"stackSize":[1,2,30],)"
              R"("itemGridPos":[{"x":100,"y":0},{"x":0,"y":0},{"x":3,"y":1}],"activeWeaponIndex":0})");
    const auto i = SaveFile::Read<InventoryData>(inventoryPath);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->itemNames, inventory.itemNames);
    EXPECT_EQ(i->stackSize, inventory.stackSize);
    EXPECT_EQ(i->itemGridPos[0], Vector2(100, 0));
    EXPECT_EQ(i->activeWeaponIndex, 0);

    // The quotes and the line break have to be escaped in the JSON and come back unchanged in the
    // name.
    LevelData items{{{1, 0.5f, 2}}, {{0, 0, 0, 1}}, {"Grenade \"big\"\n"}, {2}};
    ASSERT_TRUE(SaveFile::Write(SaveFile::PathOf("KitRange", SaveFile::kPersistenceItems), items));
    const auto l = SaveFile::Read<LevelData>(SaveFile::PathOf("KitRange", SaveFile::kPersistenceItems));
    ASSERT_TRUE(l);
    EXPECT_EQ(l->itemName, items.itemName);
    EXPECT_EQ(l->itemStackSize, std::vector<int>{2});

    // A default record still writes every key, with empty arrays and -1 as the active weapon. It
    // goes to the same path as the full inventory, so the exact text also shows that nothing of
    // the longer file remains.
    const InventoryData empty;
    ASSERT_TRUE(SaveFile::Write(inventoryPath, empty));
    EXPECT_EQ(Contents(inventoryPath),
              R"({"itemNames":[],"stackSize":[],"itemGridPos":[],"activeWeaponIndex":-1})");
    EXPECT_TRUE(log.lines().empty());
}

// Element i of the names and of the counts belongs to box i, and inside an element each entry ends
// with a bar. For box 0, "Rifle ammo|Medkit|" pairs with "30|1|" to give 30 and 1.
TEST_F(SaveRecords, TheLootListsGiveEachBoxItsTitlesAndCounts) {
    const LootBoxData loot{
        "Crate|Crate|Locker|", {"Rifle ammo|Medkit|", "", "Grenade|"}, {"30|1|", "", "2|"}};
    const auto path = SaveFile::PathOf("KitRange", SaveFile::kLootbox);
    ASSERT_TRUE(SaveFile::Write(path, loot));
    EXPECT_EQ(Contents(path),
              R"({"lootBoxSceneNames":"Crate|Crate|Locker|",)"
              R"("itemNames":["Rifle ammo|Medkit|","","Grenade|"],"stackSize":["30|1|","","2|"]})");
    const auto back = SaveFile::Read<LootBoxData>(path);
    ASSERT_TRUE(back);
    // The bar at the end adds no empty fourth title, and the repeated Crate is kept, since there
    // is one title per box.
    EXPECT_EQ(SplitBars(back->lootBoxSceneNames), (std::vector<std::string>{"Crate", "Crate", "Locker"}));

    // Flattens the entries into one string, so that a single comparison covers titles, counts and
    // order. An entry without a count shows as "own".
    auto described = [](const std::vector<LootEntry>& entries) {
        std::string text;
        for (const LootEntry& e : entries)
            text += e.title + "=" + (e.count ? std::to_string(*e.count) : std::string("own")) + ";";
        return text;
    };
    EXPECT_EQ(described(LootElement(*back, 0, LootCounts::Save)), "Rifle ammo=30;Medkit=1;");
    EXPECT_EQ(described(LootElement(*back, 1, LootCounts::Save)), "");
    EXPECT_EQ(described(LootElement(*back, 2, LootCounts::Save)), "Grenade=2;");
    // Index 3 is one past the last box and gives no entries.
    EXPECT_EQ(described(LootElement(*back, 3, LootCounts::Persistence)), "");

    // Three names meet two counts: "x" is no number and becomes 0, Food has no count and keeps its
    // own. The -1 is where the modes part: Save passes it on, while Persistence takes it to mean
    // the item's own count.
    const LootBoxData odd{"Locker|", {"Grenade|Medkit|Food|"}, {"x|-1|"}};
    EXPECT_EQ(described(LootElement(odd, 0, LootCounts::Save)), "Grenade=0;Medkit=-1;Food=own;");
    EXPECT_EQ(described(LootElement(odd, 0, LootCounts::Persistence)), "Grenade=0;Medkit=own;Food=own;");
    // A box without any counts keeps every item's own.
    const LootBoxData noCounts{"Crate|", {"Medkit|"}, {}};
    EXPECT_EQ(described(LootElement(noCounts, 0, LootCounts::Save)), "Medkit=own;");
}

// Each bad text is planted under the same file name, must read as no value with one log line, and
// must still be on the disk afterwards. The end of the test saves over the last of them.
TEST_F(SaveRecords, ABadFileReadsAsEmptyWithOneLineAndStaysUntilTheNextSave) {
    // Well-formed JSON whose filler alone is kMaxBytes long, so with the text around it the file
    // is over the limit.
    const std::string big = R"({"itemNames":[")" + std::string(SaveFile::kMaxBytes, 'a') + R"("]})";
    struct Case {
        const char* what;
        std::string text;
    };
    // The array, the number and the text are valid JSON, so parsing is not enough: the top level
    // has to be an object. The deep nesting is there because a parser that recurses per bracket
    // could run out of stack.
    const Case cases[] = {
        {"not JSON", "health=100"},
        {"cut short", R"({"health":100,"useCons)"},
        {"an array", R"([{"health":100}])"},
        {"a number", "100"},
        {"a text", R"("KitRange")"},
        {"empty", ""},
        {"bad UTF-8", "{\"itemNames\":[\"\xff\xfe\"]}"},
        {"over 1 MiB", big},
        {"deep nesting", std::string(200000, '[') + std::string(200000, ']')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared on every pass, so that the exact comparison below counts this case's line alone.
        log.Clear();
        const auto path = Put("KitYard_inventoryData", c.text);
        EXPECT_FALSE(SaveFile::Read<InventoryData>(path));
        // The message names the file without its folder, which keeps it the same wherever the
        // temporary folder lies.
        EXPECT_EQ(log.texts(),
                  std::vector<std::string>{"KitYard_inventoryData: unreadable save record, read as empty"});
        EXPECT_TRUE(std::filesystem::exists(path));
    }
    log.Clear();
    // No player file was written in this test. A missing file also gives no value, but unlike an
    // unreadable one it logs nothing.
    EXPECT_FALSE(SaveFile::Read<PlayerStatsData>(folder.path() / "KitYard_playerData"));
    EXPECT_TRUE(log.lines().empty());
    // The next save replaces the bad file whole.
    const auto path = folder.path() / "KitYard_inventoryData";
    ASSERT_TRUE(SaveFile::Write(path, InventoryData{{"Knife"}, {1}, {{104, 0}}, -1}));
    ASSERT_TRUE(SaveFile::Read<InventoryData>(path));
    EXPECT_EQ(SaveFile::Read<InventoryData>(path)->itemNames, std::vector<std::string>{"Knife"});
    // A scene name that would leave the data folder names no file.
    EXPECT_TRUE(SaveFile::PathOf("../KitYard", SaveFile::kPlayer).empty());
    // PathOf answers a refused name with an empty path, and Write returns false for it, so the two
    // can be chained without a check between them.
    EXPECT_FALSE(SaveFile::Write(SaveFile::PathOf("../KitYard", SaveFile::kPlayer), PlayerStatsData{}));
}

// A wrong field costs only itself, not the record. Arrays that describe the same things are cut to
// a common length, while a wrong element inside that length keeps its place with a default value,
// so later entries stay aligned.
TEST_F(SaveRecords, FieldsOfTheWrongKindTakeTheirDefaultsAndUnevenArraysReadToTheShortest) {
    // Nothing is converted: the text "100" is not an int, 1 is not a bool, and 64.5 is not cut to
    // 64. 3000000000 is beyond a 32-bit int and 1e300 beyond a float, and both give 0 instead of
    // wrapping or becoming infinite. The unknown key is passed over.
    const auto player =
        Put("P_playerData", R"({"health":"100","useConsumeSystem":1,"hydratation":64.5,)"
                            R"("thirstDamage":3000000000,"satiety":55,"satietyTimer":"x",)"
                            R"("playerPosition":{"x":1,"y":"2","z":3},"playerRotation":[0,0,0,1],)"
                            R"("camRotation":{"x":0,"y":0,"z":0},"smoothMouse":{"x":1,"y":2},)"
                            R"("unknown":true,"satietySubstractionRate":1e300})");
    const auto p = SaveFile::Read<PlayerStatsData>(player);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->health, 0);
    EXPECT_FALSE(p->useConsumeSystem);
    EXPECT_EQ(p->hydratation, 0);
    EXPECT_EQ(p->thirstDamage, 0);
    EXPECT_EQ(p->satiety, 55);
    EXPECT_EQ(p->satietyTimer, 0);
    EXPECT_EQ(p->satietySubstractionRate, 0);
    // One bad component drops the whole vector: the result is not (1, 0, 3).
    EXPECT_EQ(p->playerPosition, Vector3());
    EXPECT_EQ(p->playerRotation.w, 1);
    // The saved object has no w, and the rotation still reads with w at 1.
    EXPECT_EQ(p->camRotation.w, 1);
    EXPECT_EQ(p->smoothMouse, Vector2(1, 2));

    // The lengths are 3, 2 and 3, so two entries remain and the 7 among the names is cut off. The
    // text "2" lies inside that length and becomes a stack of 0.
    const auto inventory =
        Put("P_inventoryData", R"({"itemNames":["Rifle","Medkit",7],"stackSize":[1,"2"],)"
                               R"("itemGridPos":[{"x":100,"y":0},{"x":1,"y":1},{"x":2,"y":2}],)"
                               R"("activeWeaponIndex":"0"})");
    const auto i = SaveFile::Read<InventoryData>(inventory);
    ASSERT_TRUE(i);
    EXPECT_EQ(i->itemNames, (std::vector<std::string>{"Rifle", "Medkit"}));
    EXPECT_EQ(i->stackSize, (std::vector<int>{1, 0}));
    EXPECT_EQ(i->itemGridPos.size(), 2u);
    // The default is -1, so a text "0" doesn't select the first weapon.
    EXPECT_EQ(i->activeWeaponIndex, -1);

    // The single npcPos cuts the NPC arrays to one entry. npcCurrentTarget is absent, yet that NPC
    // remains, so this array doesn't take part in the cut. The zombies are cut separately from 3
    // to 2, and "yes" reads as false.
    const auto characters =
        Put("P_charactersData", R"({"npcName":["Assaulter","Friend"],"npcPos":[{"x":1,"y":0,"z":1}],)"
                                R"("npcRot":[{"x":0,"y":0,"z":0,"w":1},{"x":0,"y":0,"z":0,"w":1}],)"
                                R"("npcLookAtTarget":[{"x":0,"y":0,"z":0},{"x":0,"y":0,"z":0}],)"
                                R"("zombiePos":[{"x":0,"y":0,"z":0},{"x":1,"y":0,"z":0}],)"
                                R"("zombieRot":[{"x":0,"y":0,"z":0,"w":1},{"x":0,"y":0,"z":0,"w":1}],)"
                                R"("zombieIsWorried":[true,"yes",false]})");
    const auto c = SaveFile::Read<CharactersData>(characters);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->npcName, std::vector<std::string>{"Assaulter"});
    EXPECT_EQ(c->npcLookAtTarget.size(), 1u);
    EXPECT_EQ(c->zombieIsWorried, (std::vector<bool>{true, false}));

    // itemRot is absent and counts as an array of length 0, so no item is left.
    const auto items =
        Put("P_itemsLevelData", R"({"itemPos":[{"x":0,"y":0,"z":0}],"itemName":["Medkit","Food"],)"
                                R"("itemStackSize":[1,1]})");
    const auto l = SaveFile::Read<LevelData>(items);
    ASSERT_TRUE(l);
    EXPECT_TRUE(l->itemName.empty());
    EXPECT_TRUE(log.lines().empty());
}

}  // namespace
