/*
 * Maps a sample record to binary XML and back through the data contract classes and compares both
 * directions with a byte layout written by hand. On the way out, Write names each member and the
 * writer yields the bytes; on the way in, NbfxReader parses the bytes to an element tree and Read
 * pulls members from it by name and namespace. The write and read helpers must agree on those
 * names. A failed member read is kept in the reader, so it is checked once after the last member.
 * The remaining tests feed reordered, incomplete and bad input.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/formats/DataContract.h"
#include "engine/formats/DataContractReader.h"
#include "engine/formats/DataContractWriter.h"
#include "engine/formats/NbfxReader.h"
#include "tests/engine/formats/TestBytes.h"

using namespace engine::formats;
using engine::formats::testing::Bytes;
using engine::formats::testing::Hex;

namespace {

// The numbers 1 and 5 do not appear in the bytes: an enum travels as its name, which kModeNames
// turns back into a value when reading.
enum class Mode { Normal = 1, Cave = 5 };
constexpr std::array<std::pair<std::string_view, Mode>, 2> kModeNames{
    {{"NormalMode", Mode::Normal}, {"CaveMode", Mode::Cave}}};

struct Level {
    std::optional<std::string> id;
    std::int32_t value = 0;
    bool locked = false;
};

struct Character {
    std::optional<std::string> id;
    bool selected = false;
    bool unlocked = false;
    std::int32_t price = 0;
};

// An unset optional is written as a nil element, which is distinct from an empty string or array.
// flag and mode start at true and Cave, so a member absent from the input can be told from one
// read as false or NormalMode.
struct Record {
    std::int32_t price = 0;
    std::optional<std::string> name;
    std::optional<std::vector<Level>> levels;
    std::optional<std::vector<Level>> cave;
    bool flag = true;
    Mode mode = Mode::Cave;
    // The inner optional allows a nil entry in the array; levels has none, so a nil entry there is
    // an error.
    std::optional<std::vector<std::optional<Character>>> chars;
    std::optional<std::string> empty;
};

const std::string kGlobal = DataContractNamespace("");
// This namespace is the global one with the dotted name appended, 40 plus 23 characters, which is
// the length byte 3F in the sample.
const std::string kLevels = DataContractNamespace("Lumora.Modules.Orbshift");

// Called once for each array entry. The order here does not reach the output: the sample has _id,
// _isLocked, _value.
void WriteLevel(DataContractWriter& w, const Level& level) {
    w.String("_id", level.id);
    w.Int("_value", level.value);
    w.Bool("_isLocked", level.locked);
}

void ReadLevel(DataContractReader& r, Level& level) {
    r.String("_id", level.id);
    r.Int("_value", level.value);
    r.Bool("_isLocked", level.locked);
}

void WriteCharacter(DataContractWriter& w, const Character& c) {
    w.String("id", c.id);
    w.Bool("isUnlocked", c.unlocked);
    w.Int("price", c.price);
    w.Bool("isSelected", c.selected);
}

void ReadCharacter(DataContractReader& r, Character& c) {
    r.String("id", c.id);
    r.Bool("isUnlocked", c.unlocked);
    r.Int("price", c.price);
    r.Bool("isSelected", c.selected);
}

// Members are mapped in declaration order; the writer sorts them.
std::vector<std::uint8_t> Write(const Record& record) {
    auto w = DataContractWriter::Root("Rec", kGlobal);
    w.Int("price", record.price);
    w.String("name", record.name);
    w.Array("levels", "LevelItem", kLevels, record.levels, WriteLevel);
    w.Array("cave", "LevelItem", kLevels, record.cave, WriteLevel);
    w.Bool("flag", record.flag);
    // The name must match one in kModeNames exactly, or Read will refuse what was written here.
    w.Enum("mode", record.mode == Mode::Normal ? "NormalMode" : "CaveMode");
    w.Array("chars", "CharacterInfo", kGlobal, record.chars, WriteCharacter);
    w.String("empty", record.empty);
    // ToBytes is called on an rvalue and may use up the writer, so w must not be touched after
    // this.
    return std::move(w).ToBytes();
}

// Fails at the first of three stages: bytes that do not parse, a root of another name or
// namespace, or a member that cannot be mapped. The error text of that stage is passed on
// unchanged.
Result<Record> Read(std::span<const std::uint8_t> bytes) {
    const auto document = NbfxReader::Read(bytes);
    if (!document) return Result<Record>::Fail(document.error());
    auto root = DataContractReader::Root(*document, "Rec", kGlobal);
    if (!root) return Result<Record>::Fail(root.error());
    Record record;
    root->Int("price", record.price);
    auto& r = *root;
    r.String("name", record.name);
    r.Array("levels", "LevelItem", kLevels, record.levels, ReadLevel);
    r.Array("cave", "LevelItem", kLevels, record.cave, ReadLevel);
    r.Bool("flag", record.flag);
    r.Enum<Mode>("mode", record.mode, kModeNames);
    r.Array("chars", "CharacterInfo", kGlobal, record.chars, ReadCharacter);
    r.String("empty", record.empty);
    // The member calls above return nothing that is checked, so this test must come after the last
    // of them. It also catches errors from inside array entries.
    if (!r.ok()) return Result<Record>::Fail(r.error());
    return record;
}

// Covers each kind of absence: name and cave stay unset and become nil, the second character is a
// nil entry, and empty is present with no text.
Record Sample() {
    Record record;
    record.price = 165;
    record.levels = std::vector<Level>{{"100", 100, true}};
    record.flag = false;
    record.mode = Mode::Normal;
    record.chars = std::vector<std::optional<Character>>{Character{"30", false, false, 165}, std::nullopt};
    record.empty = "";
    return record;
}

// Members stand in name order. Each name is preceded by its length, and an odd value record also
// closes its element: 85 is false plus end, 87 true plus end. Integers take the narrowest signed
// form that fits, so 100 is 89 64, while 165 is above 127 and needs two bytes, 8B A5 00. The nil
// attribute uses 86, the form without an end, so those elements need their own 01.
const char* const kSample =
    "40 03 'Rec' 08 28 'http://schemas.datacontract.org/2004/07/' 09 01 'i' 29 "
    "'http://www.w3.org/2001/XMLSchema-instance'"
    " 40 04 'cave' 2E 03 'nil' 86 09 01 'a' 3F "
    "'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift' 01"
    " 40 05 'chars'"
    "  40 0D 'CharacterInfo' 40 02 'id' 99 02 '30' 40 0A 'isSelected' 85 40 0A 'isUnlocked' 85"
    "  40 05 'price' 8B A5 00 01"
    "  40 0D 'CharacterInfo' 2E 03 'nil' 86 01"
    " 01"
    " 40 05 'empty' 01"
    " 40 04 'flag' 85"
    " 40 06 'levels' 09 01 'a' 3F 'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift'"
    "  5E 09 'LevelItem' 5E 03 '_id' 99 03 '100' 5E 09 '_isLocked' 87 5E 06 '_value' 89 64 01"
    " 01"
    " 40 04 'mode' 99 0A 'NormalMode'"
    " 40 04 'name' 2E 03 'nil' 86 01"
    " 40 05 'price' 8B A5 00"
    " 01";

}  // namespace

TEST(DataContractWriter, LaysOutMembersNilsEnumsAndArraysAsTheSerializerDoes) {
    // Both sides go through Hex so that a mismatch prints as readable byte pairs.
    EXPECT_EQ(Hex(Write(Sample())), Hex(Bytes(kSample)));
}

// The text 1 and the integer 1 both become the single byte 83, so the bytes no longer tell which
// type was written; the reader has to go by the member it is asked for.
TEST(DataContractWriter, WritesTheOneCharacterTextsAsNumbers) {
    auto w = DataContractWriter::Root("R", kGlobal);
    w.String("s", std::string("1"));
    w.String("t", std::string("0"));
    w.Int("u", 1);
    EXPECT_EQ(
        Hex(std::move(w).ToBytes()),
        Hex(Bytes("40 01 'R' 08 28 'http://schemas.datacontract.org/2004/07/' 09 01 'i' 29 "
                  "'http://www.w3.org/2001/XMLSchema-instance' 40 01 's' 83 40 01 't' 81 40 01 'u' 83 01")));
}

TEST(DataContractReader, ReadsWhatTheWriterWrote) {
    const auto read = Read(Bytes(kSample));
    // Stops the test here on failure, because the next line dereferences the result.
    ASSERT_TRUE(read.ok()) << read.error();
    const Record& r = *read;
    EXPECT_EQ(r.price, 165);
    EXPECT_FALSE(r.name.has_value());
    EXPECT_FALSE(r.cave.has_value());
    ASSERT_TRUE(r.levels.has_value());
    ASSERT_EQ(r.levels->size(), 1u);
    EXPECT_EQ((*r.levels)[0].id, "100");
    EXPECT_EQ((*r.levels)[0].value, 100);
    EXPECT_TRUE((*r.levels)[0].locked);
    EXPECT_FALSE(r.flag);
    EXPECT_EQ(r.mode, Mode::Normal);
    ASSERT_EQ(r.chars->size(), 2u);
    EXPECT_EQ((*r.chars)[0]->id, "30");
    EXPECT_EQ((*r.chars)[0]->price, 165);
    EXPECT_FALSE((*r.chars)[1].has_value());
    // An unset optional does not equal an empty string, so this also proves that the member was
    // present.
    EXPECT_EQ(r.empty, "");
}

// Prefixes are only local names here: what has to match is the namespace they stand for. Numbers
// and booleans arrive as text, so 165 and true must be parsed.
TEST(DataContractReader, MatchesByNamespaceInAnyOrderAndSkipsWhatItDoesNotKnow) {
    // Members reversed, the level namespace under "d2p1" on the root and the global one under "g",
    // texts in other records, an unknown member, and "cave" left out.
    const auto read =
        Read(Bytes("41 01 'g' 03 'Rec' 09 01 'g' 28 'http://schemas.datacontract.org/2004/07/' 09 01 'i' 29 "
                   "'http://www.w3.org/2001/XMLSchema-instance' 09 04 'd2p1' 3F "
                   "'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift'"
                   " 64 05 'price' 98 03 '165' 01"
                   " 64 07 'unknown' 64 01 'x' 01 01"
                   " 64 04 'mode' 98 08 'CaveMode' 01"
                   " 64 06 'levels'"
                   "  41 04 'd2p1' 09 'LevelItem' 41 04 'd2p1' 06 '_value' 98 01 '7' 01"
                   "   41 04 'd2p1' 03 '_id' 98 01 '7' 01 41 04 'd2p1' 09 '_isLocked' 98 04 'true' 01 01"
                   "  40 09 'LevelItem' 08 05 'urn:z' 01"
                   " 01"
                   " 64 04 'flag' B4 01 01"
                   " 01"));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->price, 165);
    EXPECT_EQ(read->mode, Mode::Cave);
    EXPECT_TRUE(read->flag);
    // The input has two LevelItem elements, but the second is in urn:z and is passed over without
    // an error.
    ASSERT_EQ(read->levels->size(), 1u);
    EXPECT_EQ((*read->levels)[0].id, "7");
    EXPECT_EQ((*read->levels)[0].value, 7);
    EXPECT_TRUE((*read->levels)[0].locked);
    EXPECT_FALSE(read->cave.has_value());
    EXPECT_FALSE(read->chars.has_value());
}

// Absent differs from nil: the document holds only its root and reads without error, while a nil
// price is refused in the next test.
TEST(DataContractReader, LeavesMissingMembersAtTheCallersDefaults) {
    const auto read = Read(Bytes("40 03 'Rec' 08 28 'http://schemas.datacontract.org/2004/07/' 01"));
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->price, 0);
    EXPECT_TRUE(read->flag);
    EXPECT_EQ(read->mode, Mode::Cave);
    EXPECT_FALSE(read->levels.has_value());
}

// Each case puts one bad member into an otherwise valid root and looks for a fragment of the
// error, which gives the path down to the value, such as chars, entry 0, price.
TEST(DataContractReader, RefusesValuesItCannotMap) {
    struct Case {
        const char* members;
        const char* says;
    };
    // The eight-byte integer in the second case is 2147483648, one more than a signed 32-bit value
    // can hold.
    const Case cases[] = {
        {"40 05 'price' 98 03 'abc' 01", "member 'price' 'abc' is not an integer"},
        {"40 05 'price' 8F 00 00 00 80 00 00 00 00", "does not fit 32 bits"},
        {"40 04 'flag' 98 03 'yes' 01", "member 'flag' 'yes' is not a boolean"},
        {"40 04 'mode' 98 07 'BadMode' 01", "member 'mode' 'BadMode' is not a known name"},
        {"40 05 'price' 2E 03 'nil' 86 01", "member 'price' is nil"},
        {"40 04 'name' 40 01 'x' 01 01", "member 'name' holds elements"},
        {"40 06 'levels' 09 01 'a' 3F 'http://schemas.datacontract.org/2004/07/Lumora.Modules.Orbshift'"
         " 5E 09 'LevelItem' 2E 03 'nil' 86 01 01",
         "member 'levels' entry 0 is nil"},
        {"40 05 'chars' 40 0D 'CharacterInfo' 40 05 'price' 98 01 'x' 01 01 01",
         "member 'chars' entry 0 member 'price' 'x' is not an integer"},
    };
    for (const auto& c : cases) {
        // The root declares prefix i for the nil attributes but not prefix a, so the levels case
        // has to bring its own declaration. The final 01 closes the root.
        const std::string layout =
            std::string(
                "40 03 'Rec' 08 28 'http://schemas.datacontract.org/2004/07/' 09 01 'i' 29 "
                "'http://www.w3.org/2001/XMLSchema-instance' ") +
            c.members + " 01";
        const auto read = Read(Bytes(layout));
        ASSERT_FALSE(read.ok()) << c.members;
        EXPECT_NE(read.error().find(c.says), std::string::npos) << read.error();
    }
}

// The bytes parse without error and the name matches, so the refusal comes from the namespace
// alone.
TEST(DataContractReader, RefusesAnotherRootAsAnotherType) {
    const auto document = NbfxReader::Read(Bytes("40 03 'Rec' 08 04 'urn:' 01"));
    ASSERT_TRUE(document.ok());
    const auto root = DataContractReader::Root(*document, "Rec", kGlobal);
    ASSERT_FALSE(root.ok());
    EXPECT_NE(root.error().find("holds 'Rec' in 'urn:'"), std::string::npos) << root.error();
}
