/*
 * Checks NrbfWriter and NrbfReader against each other and against byte streams spelled out by
 * hand. Expected streams are hex text with quoted characters; Bytes turns them into bytes, and Hex
 * makes mismatches readable. Sound input comes from NrbfWriter::Serialize, given a class layout
 * and an object. Most damaged input comes from calling the writer's record methods one by one in
 * stream order, which lets ids clash or dangle. NrbfReader::Read then takes the bytes with the
 * expected layout, and many refusals are matched by a part of their error text.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/formats/NrbfReader.h"
#include "engine/formats/NrbfWriter.h"
#include "tests/engine/formats/TestBytes.h"

using namespace engine::formats;
using engine::formats::testing::Bytes;
using engine::formats::testing::Hex;

namespace {

// The name is 63 characters long, which is the length byte 3F in kHeader, so a change here has to
// be made there too.
const std::string kLibrary = "GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Member order counts: it is the order of the names, types and values in the stream, so
// UnlockedStages gets array id 3 and PassedStages id 4.
NrbfClassLayout ProgressLayout() {
    return {"GameProgressData",
            kLibrary,
            {{"UnlockedStages", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean)},
             {"PassedStages", NrbfMemberType::PrimitiveArray(NrbfPrimitiveType::Boolean)}}};
}

// The one member is an Int32 held in place, so nothing follows the root but the end record.
NrbfClassLayout HeartsLayout() {
    return {
        "Tandemtrek.PlayerData", kLibrary, {{"health", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)}}};
}

// A class that refers to itself, so a stream holds the same class more than once.
NrbfClassLayout NodeLayout() {
    // The members cover a value in place, a string that may be null, and a link to the same class.
    return {"Node",
            kLibrary,
            {{"value", NrbfMemberType::Primitive(NrbfPrimitiveType::Int32)},
             {"name", NrbfMemberType::String()},
             {"next", NrbfMemberType::OwnClass()}}};
}

NrbfObject Progress(const std::vector<bool>& unlocked, const std::vector<bool>& passed) {
    return {{{"UnlockedStages", NrbfPrimitiveArray::Of(unlocked)},
             {"PassedStages", NrbfPrimitiveArray::Of(passed)}}};
}

// The parameter type fixes the type stored in the primitive, which has to be the Int32 that
// HeartsLayout declares.
NrbfObject Hearts(std::int32_t health) {
    return {{{"health", NrbfPrimitive{health}}}};
}

NrbfObject Node(std::int32_t value, NrbfValue name, NrbfValue next) {
    return {{{"value", NrbfPrimitive{value}}, {"name", std::move(name)}, {"next", std::move(next)}}};
}

// These 86 bytes open both full streams. The header record takes 17: type 00, root id 1, header id
// -1 and version 1.0. The library record takes 69: type 0C, four bytes for id 2, one length byte
// and 63 characters.
const char* const kHeader =
    "00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00"
    " 0C 02 00 00 00 3F 'GameCode, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null' ";

// The class record (05) holds id 1, the member names, 07 07 for two primitive arrays, 01 01 for
// Boolean elements and library id 2. Its member values are only references (09) to ids 3 and 4.
// The arrays (0F) follow the root, each with its id, length 3, element type and a byte per flag,
// and 0B ends the message. In all 86 + 62 + 10 + 26 + 1 = 185 bytes.
const std::string kProgressStream = std::string(kHeader) +
                                    "05 01 00 00 00 10 'GameProgressData' 02 00 00 00 0E 'UnlockedStages'"
                                    " 0C 'PassedStages' 07 07 01 01 02 00 00 00"
                                    " 09 03 00 00 00 09 04 00 00 00"
                                    " 0F 03 00 00 00 03 00 00 00 01 01 01 00"
                                    " 0F 04 00 00 00 03 00 00 00 01 01 00 00"
                                    " 0B";

// 00 marks a primitive member and 08 an Int32, so the value 2 stands right after the library id
// with no reference. The text has to keep ending in a space and 0B, because the "no message end"
// case cuts off exactly three characters.
const std::string kHeartsStream = std::string(kHeader) +
                                  "05 01 00 00 00 15 'Tandemtrek.PlayerData' 01 00 00 00 06 'health' 00 08"
                                  " 02 00 00 00 02 00 00 00 0B";

// The progress class record with its two member types, written by hand for damaged streams.
void ProgressClass(NrbfWriter& w) {
    // Stops where the member values are due, so the caller's next records fill UnlockedStages and
    // then PassedStages. Ids 1 and 2 are spent on the root and the library, which leaves 3 and up
    // for the arrays.
    w.SerializationHeader(1, -1);
    w.BinaryLibrary(2, kLibrary);
    w.ClassWithMembersAndTypes(1, ProgressLayout(), 2);
}

NrbfPrimitiveArray Flags(std::size_t count) {
    return NrbfPrimitiveArray::Of(std::vector<bool>(count, true));
}

// Runs the calls on a fresh writer, takes its bytes and appends the tail, given in the same hex
// text as the streams above. The tail is for records that contradict themselves, such as an array
// length larger than the items that follow.
std::vector<std::uint8_t> Stream(const std::function<void(NrbfWriter&)>& write, std::string_view tail = "") {
    NrbfWriter w;
    write(w);
    auto bytes = w.Take();
    const auto more = Bytes(tail);
    bytes.insert(bytes.end(), more.begin(), more.end());
    return bytes;
}

}  // namespace

// The arrays share a length but differ in their flags, 1 1 0 and 1 0 0, so swapping them would
// show in the bytes.
TEST(NrbfWriter, WritesTheProgressStreamByteForByte) {
    const auto bytes =
        NrbfWriter::Serialize(ProgressLayout(), Progress({true, true, false}, {true, false, false}));
    // Has to stop the test on failure, since the lines below dereference the result.
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    EXPECT_EQ(bytes->size(), 185u);
    EXPECT_EQ(Hex(*bytes), Hex(Bytes(kProgressStream)));
}

TEST(NrbfWriter, WritesTheHeartsStreamByteForByte) {
    const auto bytes = NrbfWriter::Serialize(HeartsLayout(), Hearts(2));
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // 86 bytes of header and library, 44 of class record, 4 for the health value and 1 for the
    // end.
    EXPECT_EQ(bytes->size(), 135u);
    EXPECT_EQ(Hex(*bytes), Hex(Bytes(kHeartsStream)));
}

// The root carries the full class record; the inner node gets a short one (01) with its own id 4
// and id 1, the object whose class it repeats. The string 'a' is written inside the root (06, id
// 3), while the inner node is only referenced there (09) and follows the root. Its two nulls stay
// separate 0A records instead of one run.
TEST(NrbfWriter, WritesRepeatedClassesAsClassWithIdAndStringsInPlace) {
    const auto inner = std::make_shared<const NrbfObject>(Node(8, NrbfNull{}, NrbfNull{}));
    const auto bytes = NrbfWriter::Serialize(NodeLayout(), Node(7, std::string("a"), inner));
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    EXPECT_EQ(Hex(*bytes), Hex(Bytes(std::string(kHeader) +
                                     "05 01 00 00 00 04 'Node' 03 00 00 00 05 'value' 04 'name' 04 'next'"
                                     " 00 01 04 08 04 'Node' 02 00 00 00 02 00 00 00"
                                     " 07 00 00 00 06 03 00 00 00 01 'a' 09 04 00 00 00"
                                     " 01 04 00 00 00 01 00 00 00 08 00 00 00 0A 0A"
                                     " 0B")));
}

TEST(NrbfWriter, RefusesObjectsThatDoNotMatchTheLayout) {
    // Three mismatches in turn: no member at all, a bool where the layout has an Int32, and a null
    // where it has a primitive.
    EXPECT_FALSE(NrbfWriter::Serialize(HeartsLayout(), NrbfObject{}).ok());
    EXPECT_FALSE(NrbfWriter::Serialize(HeartsLayout(), NrbfObject{{{"health", NrbfPrimitive{true}}}}).ok());
    EXPECT_FALSE(NrbfWriter::Serialize(HeartsLayout(), NrbfObject{{{"health", NrbfNull{}}}}).ok());
    // Arrays of unequal length are a matter for the record built on the stream, not for the format.
    EXPECT_TRUE(NrbfWriter::Serialize(ProgressLayout(), Progress({true}, {})).ok());
    NrbfObject mixed = Progress({true}, {true});
    // Pushes an Int32 behind the Boolean already in the array, so checking only the first item
    // would not be enough.
    std::get<NrbfPrimitiveArray>(mixed.members[0].value).items.push_back(NrbfPrimitive{std::int32_t{1}});
    EXPECT_FALSE(NrbfWriter::Serialize(ProgressLayout(), mixed).ok());
}

// Reads the same constants the writer is compared with, so both sides are held to fixed bytes and
// not merely to each other.
TEST(NrbfReader, ReadsBothStreams) {
    const auto progress = NrbfReader::Read(Bytes(kProgressStream), ProgressLayout());
    ASSERT_TRUE(progress.ok()) << progress.error();
    EXPECT_EQ(progress->PrimitiveArray<bool>("UnlockedStages"), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(progress->PrimitiveArray<bool>("PassedStages"), (std::vector<bool>{true, false, false}));

    const auto hearts = NrbfReader::Read(Bytes(kHeartsStream), HeartsLayout());
    ASSERT_TRUE(hearts.ok()) << hearts.error();
    EXPECT_EQ(hearts->Primitive<std::int32_t>("health"), 2);
    // Asking for the wrong type gives no value; the Int32 2 is not converted to true.
    EXPECT_EQ(hearts->Primitive<bool>("health"), std::nullopt);
}

TEST(NrbfReader, ReadsNullsStringsAndNestedObjectsOfTheOneClass) {
    const auto nulls = NrbfReader::Read(Stream([](NrbfWriter& w) {
                                            ProgressClass(w);
                                            // One record stands for two nulls and fills both
                                            // members, so no arrays follow.
                                            w.ObjectNullMultiple256(2);
                                            w.MessageEnd();
                                        }),
                                        ProgressLayout());
    ASSERT_TRUE(nulls.ok()) << nulls.error();
    // The typed getter gives no value for a null member, while Find shows that the member is there
    // and holds an explicit null.
    EXPECT_EQ(nulls->PrimitiveArray<bool>("UnlockedStages"), std::nullopt);
    EXPECT_TRUE(std::holds_alternative<NrbfNull>(*nulls->Find("PassedStages")));

    // Built from the tail up, since each node takes a pointer to a finished one: 1 'x', then 2
    // without a name, then 3 'z'.
    const auto third = std::make_shared<const NrbfObject>(Node(3, std::string("z"), NrbfNull{}));
    const auto chain =
        Node(1, std::string("x"), std::make_shared<const NrbfObject>(Node(2, NrbfNull{}, third)));
    const auto bytes = NrbfWriter::Serialize(NodeLayout(), chain);
    ASSERT_TRUE(bytes.ok());
    const auto read = NrbfReader::Read(*bytes, NodeLayout());
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(std::get<std::string>(*read->Find("name")), "x");
    const auto& second = std::get<NrbfObjectPtr>(*read->Find("next"));
    EXPECT_EQ(second->Primitive<std::int32_t>("value"), 2);
    const auto& last = std::get<NrbfObjectPtr>(*second->Find("next"));
    EXPECT_EQ(std::get<std::string>(*last->Find("name")), "z");
    // Writing what was read must give the same bytes, which covers the ids and the record order as
    // well as the values.
    EXPECT_EQ(Hex(*NrbfWriter::Serialize(NodeLayout(), *read)), Hex(*bytes));
}

TEST(NrbfReader, IgnoresBytesAfterTheMessageEnd) {
    auto bytes = Bytes(kHeartsStream);
    // 05 opens a class record elsewhere, but nothing is parsed once the end record has been read.
    bytes.push_back(0x05);
    EXPECT_TRUE(NrbfReader::Read(bytes, HeartsLayout()).ok());
}

TEST(NrbfReader, CanTakeTheLibraryUnderAnyNameButNeverAnotherClass) {
    NrbfClassLayout other = HeartsLayout();
    // Class and members still agree with HeartsLayout, so the first refusal below comes from the
    // library name alone.
    other.libraryName = "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";
    const auto bytes = NrbfWriter::Serialize(other, Hearts(2));
    ASSERT_TRUE(bytes.ok());
    EXPECT_FALSE(NrbfReader::Read(*bytes, HeartsLayout()).ok()) << "the name is checked unless asked not to";
    NrbfLimits anyName;
    anyName.anyLibraryName = true;
    const auto read = NrbfReader::Read(*bytes, HeartsLayout(), anyName);
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read->Primitive<std::int32_t>("health"), 2);
    // The option lifts only the library check: 'Tandemtrek.PlayerData' is still not
    // 'GameProgressData'.
    EXPECT_FALSE(NrbfReader::Read(*bytes, ProgressLayout(), anyName).ok());
}

TEST(NrbfReader, RefusesEveryOtherStreamAsDamage) {
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* says;
        // A case with a hearts class has to name HeartsLayout if it is to get past the check of
        // the class name.
        NrbfClassLayout layout = ProgressLayout();
    };
    // The plain hex cases at the end break the stream's framing. The unexpected record stands at
    // offset 86, right after kHeader. The length FF FF FF FF 0F, at seven bits a byte, comes to
    // 4294967295, more than a signed 32-bit length can hold. The one-byte string C0 is refused
    // because that byte cannot occur in UTF-8.
    const Case cases[] = {
        {"another class name", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             w.BinaryLibrary(2, kLibrary);
             auto layout = ProgressLayout();
             // Only the last letter differs, so the length of the name gives nothing away.
             layout.className = "GameProgressDatb";
             w.ClassWithMembersAndTypes(1, layout, 2);
         }),
         "class 'GameProgressDatb' is not 'GameProgressData'"},
        {"another library", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             // The stream stops here, so the name has to be refused when the library record is
             // read, before any class appears.
             w.BinaryLibrary(2, "Other, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
         }),
         "library 'Other"},
        {"another member name", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             w.BinaryLibrary(2, kLibrary);
             auto layout = HeartsLayout();
             layout.members[0].name = "wealth";
             w.ClassWithMembersAndTypes(1, layout, 2);
         }),
         "member 'wealth' is not 'health'", HeartsLayout()},
        {"another member type", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             w.BinaryLibrary(2, kLibrary);
             auto layout = HeartsLayout();
             // Int64 is type 9 where the layout asks for Int32, type 8. The class record alone
             // shows it, so no value follows.
             layout.members[0].type = NrbfMemberType::Primitive(NrbfPrimitiveType::Int64);
             w.ClassWithMembersAndTypes(1, layout, 2);
         }),
         "member 'health' has primitive type 9", HeartsLayout()},
        {"huge array length",
         Stream(
             [](NrbfWriter& w) {
                 // The tail claims 2147483647 elements (FF FF FF 7F) but holds one flag and the
                 // end byte.
                 ProgressClass(w);
                 w.MemberReference(3);
                 w.MemberReference(4);
                 w.ArraySinglePrimitive(3, Flags(1));
             },
             "0F 04 00 00 00 FF FF FF 7F 01 01 0B"),
         "array 4 of 2147483647 runs past the end"},
        {"reference to nothing", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             w.MemberReference(3);
             // Arrays 3 and 4 both exist, so array 4 goes unused as well, yet the dangling id is
             // what gets reported.
             w.MemberReference(5);
             w.ArraySinglePrimitive(3, Flags(1));
             w.ArraySinglePrimitive(4, Flags(1));
             w.MessageEnd();
         }),
         "a reference to id 5, which the stream does not hold"},
        {"id defined twice", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             w.MemberReference(3);
             w.MemberReference(4);
             w.ArraySinglePrimitive(3, Flags(1));
             // No end record follows, so the clash has to be caught at this second definition.
             w.ArraySinglePrimitive(3, Flags(1));
         }),
         "id 3 is defined twice"},
        {"library id reused", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             // Id 2 is taken by the library, so the reference does lead somewhere, but not to an
             // array.
             w.MemberReference(2);
             w.MemberReference(4);
             w.ArraySinglePrimitive(4, Flags(1));
             w.MessageEnd();
         }),
         "id 2 does not hold member 'UnlockedStages'"},
        {"one array for both members", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             w.MemberReference(3);
             // Sharing is refused although the array would suit both members: one id may be used
             // by one member only.
             w.MemberReference(3);
             w.ArraySinglePrimitive(3, Flags(1));
             w.MessageEnd();
         }),
         "id 3 is used twice"},
        {"an object nobody uses", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             w.MemberReference(3);
             w.MemberReference(4);
             w.ArraySinglePrimitive(3, Flags(1));
             w.ArraySinglePrimitive(4, Flags(1));
             // Both members are already served, so this is a well-formed object that nothing
             // refers to.
             w.BinaryObjectString(5, "stray");
             w.MessageEnd();
         }),
         "id 5 is never used"},
        {"array of another element type", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             w.MemberReference(3);
             w.MemberReference(4);
             // A reference says nothing of the element type, so the mismatch shows only when id 3
             // is matched with its member.
             w.ArraySinglePrimitive(3, NrbfPrimitiveArray::Of(std::vector<std::int32_t>{1}));
             w.ArraySinglePrimitive(4, Flags(1));
             w.MessageEnd();
         }),
         "id 3 does not hold member 'UnlockedStages'"},
        {"an inline string for an array", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             w.BinaryObjectString(3, "x");
         }),
         "record type 6 cannot hold member 'UnlockedStages'"},
        {"a run of nulls too long", Stream([](NrbfWriter& w) {
             ProgressClass(w);
             // Two members are left to fill, so a run of 2 would fit and 3 goes one past the last.
             w.ObjectNullMultiple256(3);
         }),
         "a run of 3 nulls does not fit"},
        {"an array before the root", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             w.BinaryLibrary(2, kLibrary);
             w.ArraySinglePrimitive(3, Flags(1));
         }),
         "comes before the root object"},
        {"a root of another id", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             w.BinaryLibrary(2, kLibrary);
             // The header names 1 as the root. The class is not the expected one either, so the id
             // is checked ahead of the class name.
             w.ClassWithMembersAndTypes(5, HeartsLayout(), 2);
         }),
         "the first object has id 5"},
        {"a class before its library", Stream([](NrbfWriter& w) {
             w.SerializationHeader(1, -1);
             w.ClassWithMembersAndTypes(1, HeartsLayout(), 2);
         }),
         "a class record before its library"},
        {"another record type", Bytes(std::string(kHeader) + "02 01 00 00 00"), "record type 2 at offset 86"},
        {"header id", Bytes("00 01 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"), "header id 0 is not -1"},
        {"major version", Bytes("00 01 00 00 00 FF FF FF FF 02 00 00 00 00 00 00 00"), "major version 2"},
        {"no header", Bytes("0C 02 00 00 00"), "does not start with a header"},
        {"no root", Bytes("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0B"),
         "ends before the root object"},
        {"no message end", Bytes(std::string(kHeartsStream).substr(0, kHeartsStream.size() - 3)), "truncated",
         HeartsLayout()},
        {"over-long string length",
         Bytes("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0C 02 00 00 00 FF FF FF FF 0F"),
         "bad or truncated string length"},
        {"invalid UTF-8", Bytes("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0C 02 00 00 00 01 C0"),
         "invalid UTF-8"},
    };
    for (const auto& c : cases) {
        const auto read = NrbfReader::Read(c.bytes, c.layout);
        ASSERT_FALSE(read.ok()) << c.name;
        // Being refused is not enough: without the text, a case could fail for another reason and
        // hide a lost check.
        EXPECT_NE(read.error().find(c.says), std::string::npos) << c.name << ": " << read.error();
    }
}

TEST(NrbfReader, RefusesCyclesDeepChainsAndTheRootAsAMember) {
    const auto cycle = Stream([](NrbfWriter& w) {
        w.SerializationHeader(1, -1);
        w.BinaryLibrary(2, kLibrary);
        w.ClassWithMembersAndTypes(1, NodeLayout(), 2);
        w.MemberPrimitive(std::int32_t{0});
        w.ObjectNull();
        w.ObjectNull();
        // Nodes 3 and 4 point at each other while the root's next is null. Each id is used exactly
        // once, so the check for double use passes, and the pair is caught because no path from
        // the root reaches it.
        w.ClassWithId(3, 1);
        w.MemberPrimitive(std::int32_t{0});
        w.ObjectNull();
        w.MemberReference(4);
        w.ClassWithId(4, 1);
        w.MemberPrimitive(std::int32_t{0});
        w.ObjectNull();
        w.MemberReference(3);
        w.MessageEnd();
    });
    const auto loop = NrbfReader::Read(cycle, NodeLayout());
    ASSERT_FALSE(loop.ok());
    EXPECT_NE(loop.error().find("objects outside the tree"), std::string::npos) << loop.error();

    const auto self = Stream([](NrbfWriter& w) {
        w.SerializationHeader(1, -1);
        w.BinaryLibrary(2, kLibrary);
        w.ClassWithMembersAndTypes(1, NodeLayout(), 2);
        w.MemberPrimitive(std::int32_t{0});
        w.ObjectNull();
        // The root counts as used already, so a single reference to id 1 is the second use.
        w.MemberReference(1);
        w.MessageEnd();
    });
    const auto selfRead = NrbfReader::Read(self, NodeLayout());
    ASSERT_FALSE(selfRead.ok());
    EXPECT_NE(selfRead.error().find("id 1 is used twice"), std::string::npos) << selfRead.error();

    NrbfValue next = NrbfNull{};
    // 40 nodes under one root make a chain of 41, past the default depth of 32. The writer accepts
    // it, and the reader does too once its depth limit is 41.
    for (int i = 0; i < 40; ++i) next = std::make_shared<const NrbfObject>(Node(i, NrbfNull{}, next));
    const auto deep = NrbfWriter::Serialize(NodeLayout(), Node(99, NrbfNull{}, next));
    ASSERT_TRUE(deep.ok());
    const auto deepRead = NrbfReader::Read(*deep, NodeLayout());
    ASSERT_FALSE(deepRead.ok());
    EXPECT_NE(deepRead.error().find("nested deeper than 32"), std::string::npos) << deepRead.error();
    EXPECT_TRUE(NrbfReader::Read(*deep, NodeLayout(), NrbfLimits{1 << 16, 41}).ok());
}

TEST(NrbfReader, RefusesInputsAboveTheSizeLimit) {
    // The first limit is the input size in bytes, the second the nesting depth. The stream is
    // valid, so its 135 bytes are the only reason to refuse it.
    const auto read = NrbfReader::Read(Bytes(kHeartsStream), HeartsLayout(), NrbfLimits{100, 32});
    ASSERT_FALSE(read.ok());
    EXPECT_NE(read.error().find("135 bytes is more than the limit of 100"), std::string::npos);
}

TEST(NrbfReader, EveryTruncationAndByteChangeIsDamageOrAValidRecord) {
    const std::pair<std::string, NrbfClassLayout> streams[] = {{kProgressStream, ProgressLayout()},
                                                               {kHeartsStream, HeartsLayout()}};
    for (const auto& [text, layout] : streams) {
        const auto valid = Bytes(text);
        // Runs from empty input to one byte short. The end record is the last byte, so every one
        // of these prefixes lacks it.
        for (std::size_t length = 0; length < valid.size(); ++length) {
            EXPECT_FALSE(NrbfReader::Read(std::span(valid).first(length), layout).ok())
                << "length " << length;
        }
        for (std::size_t at = 0; at < valid.size(); ++at) {
            // Copied afresh for each position, so at most one byte differs from the valid stream.
            auto changed = valid;
            for (int value = 0; value < 256; ++value) {
                changed[at] = static_cast<std::uint8_t>(value);
                const auto read = NrbfReader::Read(changed, layout);
                // Some changes do no harm, such as a different health number, so a successful read
                // is no error in itself.
                if (!read.ok()) continue;
                // Whatever reads must be a record of the layout that writes and reads again.
                const auto rewritten = NrbfWriter::Serialize(layout, *read);
                ASSERT_TRUE(rewritten.ok()) << "at " << at << " value " << value;
                EXPECT_TRUE(NrbfReader::Read(*rewritten, layout).ok());
            }
        }
    }
}
