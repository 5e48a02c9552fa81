/*
 * Pins down the bytes in which a GameInfo record is saved and what the reader accepts. The helpers
 * assemble the expected file without calling the writer, so a change in the writer's layout cannot
 * move the expectation along with it. The first two tests compare written bytes with that file and
 * with hand-spelled fragments. The next two send the writer's output and a differently arranged
 * document through Read. The last two feed it damaged input, which must be refused or give a
 * record that survives another write and read.
 */
#include <gtest/gtest.h>

#include <string>

#include "games/colourgate/save/GameInfo.h"
#include "games/colourgate/save/GameInfoContract.h"
#include "tests/engine/formats/TestBytes.h"

using namespace Lumora::Modules::Orbshift;
using engine::formats::testing::Bytes;
using engine::formats::testing::Hex;

namespace {

using ByteList = std::vector<std::uint8_t>;

// The lengths of these three texts appear as literal bytes in the spelled-out documents below:
// 0x28 (40), 0x3F (63) and 0x29 (41). Changing a text means changing its length byte there too.
const std::string kRecordNs = "http://schemas.datacontract.org/2004/07/";
const std::string kLevelNs = "http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift";
const std::string kInstanceNs = "http://www.w3.org/2001/XMLSchema-instance";

// The canonical records, spelled out one by one so that the expected file does not come from the writer.
void Append(ByteList& out, const ByteList& more) {
    out.insert(out.end(), more.begin(), more.end());
}

// The length goes into a single byte, which is enough because the longest text passed in is
// kLevelNs with 63 bytes.
void Name(ByteList& out, std::string_view text) {
    out.push_back(static_cast<std::uint8_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

// Leaves the element open. Either the text byte that follows closes it, or a separate 0x01 after
// its children does.
void Element(ByteList& out, std::string_view name) {
    out.push_back(0x40);
    Name(out, name);
}

// The byte 0x5E stands for the prefix "a" by itself, the one LevelTable declares for the level
// namespace, so no prefix is spelled out.
void PrefixedElement(ByteList& out, std::string_view name) {
    out.push_back(0x5E);
    Name(out, name);
}

// An integer as the last text of its element.
void IntText(ByteList& out, int value) {
    // The shortest form has to win, as the writer is compared byte for byte: 0 and 1 are one byte,
    // 20 becomes 89 14, and 165 no longer fits a signed byte and becomes 8B A5 00.
    if (value == 0) return out.push_back(0x81);
    if (value == 1) return out.push_back(0x83);
    if (value >= -128 && value <= 127) return Append(out, {0x89, static_cast<std::uint8_t>(value)});
    // Holds 16 bits, low byte first. The largest value the expected file needs is the price 165;
    // the 32-bit form is checked further down with a literal for 70000.
    Append(out,
           {0x8B, static_cast<std::uint8_t>(value & 0xFF), static_cast<std::uint8_t>((value >> 8) & 0xFF)});
}

void StringText(ByteList& out, std::string_view text) {
    // A lone "0" or "1" shares its byte with the number, so the id "1" is just 83 while "2" is 99
    // 01 32.
    if (text == "0") return out.push_back(0x81);
    if (text == "1") return out.push_back(0x83);
    out.push_back(0x99);
    Name(out, text);
}

void BoolText(ByteList& out, bool value) {
    out.push_back(value ? 0x87 : 0x85);
}

ByteList LevelEntry(int n) {
    ByteList out;
    PrefixedElement(out, "LevelItem");
    PrefixedElement(out, "_id");
    StringText(out, std::to_string(n));
    PrefixedElement(out, "_isLocked");
    BoolText(out, true);
    PrefixedElement(out, "_value");
    IntText(out, n);
    // Closes the LevelItem itself; its three members were already closed by their text bytes.
    out.push_back(0x01);
    return out;
}

ByteList CharacterEntry(int number, bool unlocked) {
    ByteList out;
    Element(out, "CharacterInfo");
    Element(out, "id");
    StringText(out, std::to_string(number));
    Element(out, "isSelected");
    BoolText(out, false);
    Element(out, "isUnlocked");
    BoolText(out, unlocked);
    Element(out, "price");
    // Prices climb by 5 from 20, so character 22 costs 125 and still takes one byte, 23 costs 130
    // and needs two, and 30 costs 165.
    IntText(out, 20 + 5 * (number - 1));
    out.push_back(0x01);
    return out;
}

ByteList LevelTable(std::string_view member) {
    ByteList out;
    Element(out, member);
    // Declares the prefix "a" on the table element, where it covers the entries; the member's own
    // name stays in the root's default namespace.
    Append(out, {0x09, 0x01, 'a'});
    Name(out, kLevelNs);
    for (int n = 1; n <= 100; ++n) Append(out, LevelEntry(n));
    out.push_back(0x01);
    return out;
}

ByteList IntMember(std::string_view member, int value) {
    ByteList out;
    Element(out, member);
    IntText(out, value);
    return out;
}

// A first start's file with 10 lives in the endless mode and 5 in the level modes.
ByteList FreshFile() {
    ByteList out;
    Element(out, "GameInfo");
    out.push_back(0x08);
    Name(out, kRecordNs);
    // Declares the prefix "i", which the nil attribute of a null member needs. The declaration is
    // there even though no member of this file is null.
    Append(out, {0x09, 0x01, 'i'});
    Name(out, kInstanceNs);
    // From here the members follow in alphabetical order, not in the order of the constructor's
    // arguments.
    Append(out, IntMember("bonusLevelLives", 0));
    Append(out, IntMember("bonusNormalLives", 0));
    Append(out, LevelTable("caveLevels"));
    Append(out, LevelTable("challengeLevels"));
    Element(out, "charInfos");
    for (int number = 1; number <= 30; ++number) Append(out, CharacterEntry(number, number == 1));
    out.push_back(0x01);
    Append(out, IntMember("coins", 0));
    Element(out, "currentCharId");
    StringText(out, "1");
    Append(out, IntMember("currentMission", 0));
    Append(out, LevelTable("flyLevels"));
    Append(out, IntMember("highScore", 0));
    Element(out, "lastGameMode");
    StringText(out, "NormalMode");
    Append(out, IntMember("levelLives", 5));
    Append(out, IntMember("normalLives", 10));
    Append(out, LevelTable("reservedLevels"));
    Append(out, LevelTable("splitLevels"));
    Append(out, IntMember("timesPlay", 0));
    out.push_back(0x01);
    return out;
}

GameInfo FreshRecord() {
    // The arguments are 30 characters, 100 levels for each of the five tables, then 10 lives for
    // the endless mode and 5 for the level modes.
    return GameInfo(30, 100, 100, 100, 100, 100, 10, 5);
}

// The record with one level table and the character table replaced, for small documents.
GameInfo SmallRecord() {
    // The values are picked to reach different encodings: 1 and 100 as level values, 165 as a
    // price and 70000 as a score take the one-byte, 8-bit, 16-bit and 32-bit forms. The tables
    // left unset are written as nil.
    GameInfo record;
    record.coins = 300;
    record.highScore = 70000;
    record.lastGameMode = GameMode::CaveMode;
    record.charInfos = std::vector<CharacterInfo>{CharacterInfo("30", 165)};
    record.caveLevels = std::vector<LevelItem>{LevelItem("1", 1, true), LevelItem("100", 100, false)};
    return record;
}

ByteList Document(std::string_view members) {
    // Wraps the members in the same root and namespace declarations that FreshFile starts with,
    // and ends with the 01 that closes the root.
    return Bytes(
        "40 08 'GameInfo' 08 28 'http://schemas.datacontract.org/2004/07/' 09 01 'i' 29 "
        "'http://www.w3.org/2001/XMLSchema-instance' " +
        std::string(members) + " 01");
}

}  // namespace

TEST(GameInfoContract, WritesTheFreshRecordInTheCanonicalLayout) {
    const ByteList written = GameInfoContract::Write(FreshRecord());
    const ByteList expected = FreshFile();
    // The size adds up by hand: a level table takes 4359 bytes plus its name, 21854 for all five;
    // the characters take 1779 and the remaining members with the root take 255.
    EXPECT_EQ(written.size(), 23888u);
    ASSERT_EQ(written.size(), expected.size());
    EXPECT_EQ(written, expected);
    const ByteList start = Bytes(
        "40 08 47 61 6d 65 49 6e 66 6f 08 28 'http://schemas.datacontract.org/2004/07/' 09 01 69 29 "
        "'http://www.w3.org/2001/XMLSchema-instance' 40 0F 'bonusLevelLives' 81 40 10 'bonusNormalLives' 81 "
        "40 0A 'caveLevels' 09 01 61 3F");
    // Reading start.size() bytes from written stays within bounds because the sizes were asserted
    // equal above.
    EXPECT_TRUE(std::equal(start.begin(), start.end(), written.begin())) << Hex(written).substr(0, 600);
}

TEST(GameInfoContract, WritesLevelItemsCharactersAndNullTablesByteForByte) {
    const ByteList written = GameInfoContract::Write(SmallRecord());
    // Finds the fragment as one unbroken run anywhere in the file, so the order of members is left
    // to the test above.
    const auto holds = [&](const ByteList& part) {
        return std::search(written.begin(), written.end(), part.begin(), part.end()) != written.end();
    };
    EXPECT_TRUE(holds(Bytes("5E 09 'LevelItem' 5E 03 '_id' 83 5E 09 '_isLocked' 87 5E 06 '_value' 83 01")));
    EXPECT_TRUE(holds(
        Bytes("5E 09 'LevelItem' 5E 03 '_id' 99 03 '100' 5E 09 '_isLocked' 85 5E 06 '_value' 89 64 01")));
    EXPECT_TRUE(
        holds(Bytes("40 0D 'CharacterInfo' 40 02 'id' 99 02 '30' 40 0A 'isSelected' 85 40 0A 'isUnlocked' 85 "
                    "40 05 'price' 8B A5 00 01")));
    // A missing level table still declares its entries' namespace.
    EXPECT_TRUE(
        holds(Bytes("40 09 'flyLevels' 2E 03 'nil' 86 09 01 'a' 3F "
                    "'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift' 01")));
    // 70000 is 0x11170, hence 70 11 01 00 with the low byte first.
    EXPECT_TRUE(holds(Bytes("40 09 'highScore' 8D 70 11 01 00")));
    EXPECT_TRUE(holds(Bytes("40 0C 'lastGameMode' 99 08 'CaveMode'")));
}

TEST(GameInfoContract, ReadsBackWhatItWrote) {
    GameInfo odd = SmallRecord();
    // Null has to be stated in the file: were the member simply left out, the reader would fill in
    // its default "1" and the comparison would fail.
    odd.currentCharId.reset();
    // An empty table is not the same as a null one, and the round trip has to keep them apart.
    odd.challengeLevels = std::vector<LevelItem>{};
    odd.reservedLevels = std::vector<LevelItem>{LevelItem()};
    odd.charInfos->push_back(CharacterInfo());
    odd.charInfos->push_back(CharacterInfo("\xC3\xA9t\xC3\xA9 \xF0\x9F\x98\x80", -7, true));
    // Below -32768, so it takes the 32-bit form with a negative sign.
    odd.normalLives = -40000;
    odd.lastGameMode = GameMode::SplitMode;
    for (const GameInfo& record : {FreshRecord(), SmallRecord(), odd, GameInfo()}) {
        const auto read = GameInfoContract::Read(GameInfoContract::Write(record));
        ASSERT_TRUE(read.ok()) << read.error();
        EXPECT_TRUE(*read == record);
    }
}

TEST(GameInfoContract, ReadsTheRecordChoicesOtherWritersMake) {
    // An unmerged "1", the level namespace under "b" with PrefixElement b, an Element with the prefix
    // "d3p1", members out of order, and an element this record does not know.
    const ByteList variant = Document(
        "40 05 'coins' 98 02 '42' 01 "
        "40 0A 'unknownOne' 40 01 'x' 83 01 "
        "40 0A 'caveLevels' 09 01 'b' 3F 'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift' "
        "  5F 09 'LevelItem' 5F 06 '_value' 82 01 5F 03 '_id' 98 01 31 01 5F 09 '_isLocked' 86 01 01 "
        "01 "
        "40 09 'charInfos' "
        "  41 04 'd3p1' 0D 'CharacterInfo' 09 04 'd3p1' 28 'http://schemas.datacontract.org/2004/07/' "
        "    41 04 'd3p1' 05 'price' 8A A5 00 01 41 04 'd3p1' 02 'id' 98 02 '30' 01 "
        "    41 04 'd3p1' 0A 'isUnlocked' 87 "
        "  01 "
        "01 "
        "40 0C 'lastGameMode' 98 07 'FlyMode' 01");
    // In this document the even text bytes 82, 86, 8A and 98 leave their element open and need a
    // 01 after them, while their odd neighbours close it at once. The reader also has to take
    // coins from the characters "42".
    const auto read = GameInfoContract::Read(variant);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->coins, 42);
    EXPECT_EQ(read->lastGameMode, GameMode::FlyMode);
    ASSERT_TRUE(read->caveLevels.has_value());
    EXPECT_EQ(*read->caveLevels, (std::vector<LevelItem>{LevelItem("1", 1, true)}));
    ASSERT_TRUE(read->charInfos.has_value());
    ASSERT_EQ(read->charInfos->size(), 1u);
    const CharacterInfo& character = read->charInfos->front();
    EXPECT_EQ(character.id, "30");
    EXPECT_EQ(character.price, 165);
    EXPECT_TRUE(character.isUnlocked);
    EXPECT_FALSE(character.isSelected);
    // Members the file does not hold keep the reader's defaults.
    EXPECT_EQ(read->currentCharId, "1");
    EXPECT_FALSE(read->challengeLevels.has_value());
}

TEST(GameInfoContract, TreatsOtherDocumentsAsDamage) {
    const ByteList fresh = GameInfoContract::Write(FreshRecord());
    // Several cases sit right beside valid input: nil is allowed for a whole table but not for an
    // entry in it, and 9999999999 is a proper number that exceeds an int's 2147483647.
    const struct {
        const char* what;
        ByteList bytes;
    } cases[] = {
        {"truncated", ByteList(fresh.begin(), fresh.begin() + fresh.size() / 2)},
        {"empty", {}},
        {"another root", Bytes("40 05 'Other' 08 28 'http://schemas.datacontract.org/2004/07/' 01")},
        {"root in another namespace", Bytes("40 08 'GameInfo' 08 03 'urn' 01")},
        {"dictionary element", Document("42 02 81")},
        {"unknown mode", Document("40 0C 'lastGameMode' 99 04 'Nope'")},
        {"integer out of range", Document("40 05 'coins' 99 0A '9999999999'")},
        {"nil level entry", Document("40 0A 'caveLevels' 09 01 'a' 3F "
                                     "'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift' "
                                     "5E 09 'LevelItem' 2E 03 'nil' 86 01 01")},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(GameInfoContract::Read(c.bytes).ok()) << c.what;
    }
}

TEST(GameInfoContract, ReadsEveryDamagedCopyAsDamageOrARecord) {
    GameInfo record = SmallRecord();
    record.currentCharId.reset();
    const ByteList good = GameInfoContract::Write(record);
    int records = 0;
    for (std::size_t length = 0; length < good.size(); ++length) {
        // Adds 1 for a prefix that is accepted. The last byte of the file closes the root, so the
        // sum has to stay 0.
        records += GameInfoContract::Read(ByteList(good.begin(), good.begin() + length)).ok();
    }
    EXPECT_EQ(records, 0) << "a cut file never ends its root element";
    for (std::size_t at = 0; at < good.size(); ++at) {
        for (const std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            ByteList changed = good;
            changed[at] ^= flip;
            const auto read = GameInfoContract::Read(changed);
            // A changed byte may still give a valid record: the price byte A5 with its lowest bit
            // flipped is A4, a price of 164. Such a record must come back equal after being
            // written again.
            if (!read.ok()) continue;
            const auto again = GameInfoContract::Read(GameInfoContract::Write(*read));
            EXPECT_TRUE(again.ok() && *again == *read) << at;
        }
    }
}
