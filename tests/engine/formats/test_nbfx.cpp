/*
 * Checks the binary XML writer and reader against byte layouts written by hand. The writer must
 * produce one canonical spelling of an element tree, while the reader must accept other valid
 * spellings and turn them into the same names, namespaces and text. One typed document serves both
 * directions and is also the base for the truncation and byte change sweep. The refusal tests look
 * for a fragment of the error, so they also check that the input failed for the expected reason.
 */
#include <gtest/gtest.h>

#include "engine/formats/NbfxReader.h"
#include "engine/formats/NbfxWriter.h"
#include "tests/engine/formats/TestBytes.h"

using namespace engine::formats;
using engine::formats::testing::Bytes;
using engine::formats::testing::Hex;

namespace {

NbfxElement Make(std::string prefix, std::string name, std::string ns) {
    NbfxElement element;
    element.prefix = std::move(prefix);
    element.localName = std::move(name);
    element.namespaceUri = std::move(ns);
    return element;
}

// Uses prefix p without declaring it, so a leaf is only valid below an element that does, as the
// root of TypedDocument does.
NbfxElement Leaf(std::string name, NbfxText text) {
    NbfxElement element = Make("p", std::move(name), "urn:x");
    element.Add(std::move(text));
    return element;
}

// An element with a prefixed namespace declaration, every integer width, booleans, strings and
// attributes in their short, letter and long forms.
NbfxElement TypedDocument() {
    NbfxElement root = Make("p", "Root", "urn:x");
    root.namespaces.push_back({"p", "urn:x"});
    root.Add(Leaf("a", {std::int64_t{0}}));
    root.Add(Leaf("b", {false}));
    root.Add(Leaf("c", {std::int64_t{-2}}));
    root.Add(Leaf("d", {std::int64_t{300}}));
    root.Add(Leaf("e", {std::int64_t{70000}}));
    root.Add(Leaf("f", {std::int64_t{5000000000}}));
    root.Add(Leaf("g", {std::string("hi")}));
    root.Add(Leaf("h", {std::string("1")}));
    NbfxElement withAttributes = Make("p", "m", "urn:x");
    withAttributes.attributes.push_back({"", "n", "", {std::int64_t{1}}});
    withAttributes.attributes.push_back({"p", "o", "urn:x", {std::string("v")}});
    root.Add(std::move(withAttributes));
    // This element declares its own prefix, which is longer than one letter and so needs the long
    // element record with the prefix spelled out.
    NbfxElement longPrefix = Make("d2p1", "q", "urn:y");
    longPrefix.namespaces.push_back({"d2p1", "urn:y"});
    longPrefix.Add(NbfxText{true});
    root.Add(std::move(longPrefix));
    return root;
}

// A one-letter prefix is part of the record byte: 6D is an element with prefix p and 35 an
// attribute with it. Values are little-endian in the narrowest width: 300 is 2C 01 and 70000 is 70
// 11 01 00. Text in an attribute uses the even record, as in 82, because it has no end element to
// fold in; the same 1 as element text is 83.
const char* const kTypedDocument =
    "6D 04 'Root' 09 01 'p' 05 'urn:x'"
    " 6D 01 'a' 81"
    " 6D 01 'b' 85"
    " 6D 01 'c' 89 FE"
    " 6D 01 'd' 8B 2C 01"
    " 6D 01 'e' 8D 70 11 01 00"
    " 6D 01 'f' 8F 00 F2 05 2A 01 00 00 00"
    " 6D 01 'g' 99 02 'hi'"
    " 6D 01 'h' 83"
    " 6D 01 'm' 04 01 'n' 82 35 01 'o' 98 01 'v' 01"
    " 41 04 'd2p1' 01 'q' 09 04 'd2p1' 05 'urn:y' 87"
    " 01";

// The bytes live only for this call, so the element handed back must not point into them.
Result<NbfxElement> ReadLayout(std::string_view layout, const NbfxLimits& limits = {}) {
    const auto bytes = Bytes(layout);
    return NbfxReader::Read(bytes, limits);
}

}  // namespace

TEST(NbfxWriter, WritesTheCanonicalRecordsOfATypedDocument) {
    EXPECT_EQ(Hex(NbfxWriter::Write(TypedDocument())), Hex(Bytes(kTypedDocument)));
}

TEST(NbfxWriter, PicksUtf16WhenItIsShorterAndWidensLengths) {
    NbfxElement root = Make("", "t", "");
    root.Add(NbfxText{std::string("\xE6\x97\xA5\xE6\x9C\xAC")});  // two CJK characters: 6 bytes, 2 units
    // B7 is followed by a length in bytes, not units: two units make 04.
    EXPECT_EQ(Hex(NbfxWriter::Write(root)), Hex(Bytes("40 01 't' B7 04 E5 65 2C 67")));

    NbfxElement single = Make("", "t", "");
    single.Add(NbfxText{std::string("\xE6\x97\xA5")});  // 3 / 2 is not more than 1 unit: UTF-8 stays
    EXPECT_EQ(Hex(NbfxWriter::Write(single)), Hex(Bytes("40 01 't' 99 03 E6 97 A5")));

    NbfxElement wide = Make("", "t", "");
    wide.Add(NbfxText{std::string(300, 'x')});
    const auto bytes = NbfxWriter::Write(wide);
    // The element header takes 3 bytes, then the text record and its two-byte length take 3 more.
    // There is no closing 01, because 9B already includes the end; the length 2C 01 is 300, too
    // large for one byte.
    ASSERT_EQ(bytes.size(), 3u + 3u + 300u);
    EXPECT_EQ(bytes[3], 0x9B);
    EXPECT_EQ(bytes[4], 0x2C);
    EXPECT_EQ(bytes[5], 0x01);
}

// An empty string writes no record, so the writer cannot simply fold the end into the last text in
// the list. Here x is followed by an empty text and still has to carry the end as 99. When no text
// writes a record, a separate 01 closes the element.
TEST(NbfxWriter, FoldsTheEndIntoTheLastTextThatWritesARecord) {
    NbfxElement root = Make("", "t", "");
    root.Add(NbfxText{std::string("x")});
    root.Add(NbfxText{std::string()});
    EXPECT_EQ(Hex(NbfxWriter::Write(root)), Hex(Bytes("40 01 't' 99 01 'x'")));

    NbfxElement empty = Make("", "t", "");
    empty.Add(NbfxText{std::string()});
    EXPECT_EQ(Hex(NbfxWriter::Write(empty)), Hex(Bytes("40 01 't' 01")));
}

// Name lengths use seven bits per byte with the high bit meaning that more follows: 200 is 72 plus
// 128, giving C8 and then 01.
TEST(NbfxWriter, WritesLongNamesWithMultiByteLengths) {
    const auto bytes = NbfxWriter::Write(Make("", std::string(200, 'n'), ""));
    ASSERT_EQ(bytes.size(), 1u + 2u + 200u + 1u);
    EXPECT_EQ(bytes[1], 0xC8);
    EXPECT_EQ(bytes[2], 0x01);
    EXPECT_EQ(bytes.back(), 0x01);
}

// Children are looked up by namespace and not by prefix, so this shows that declarations were
// resolved. Text gives each value in its string form, whatever record held it.
TEST(NbfxReader, ReadsTheTypedDocumentBackWithResolvedNamespaces) {
    const auto read = ReadLayout(kTypedDocument);
    ASSERT_TRUE(read.ok()) << read.error();
    const NbfxElement& root = *read;
    EXPECT_EQ(root.namespaceUri, "urn:x");
    EXPECT_EQ(root.FindChild("urn:x", "c")->Text(), "-2");
    EXPECT_EQ(root.FindChild("urn:x", "f")->Text(), "5000000000");
    EXPECT_EQ(root.FindChild("urn:x", "b")->Text(), "false");
    EXPECT_EQ(root.FindChild("urn:x", "h")->Text(), "1");
    const NbfxElement* m = root.FindChild("urn:x", "m");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->FindAttribute("", "n")->value.ToString(), "1");
    EXPECT_EQ(m->FindAttribute("urn:x", "o")->value.ToString(), "v");
    EXPECT_EQ(root.FindChild("urn:y", "q")->Text(), "true");
    // Writing the tree again gives the same bytes, so the reader must keep prefixes, declarations
    // and value types, not just the text.
    EXPECT_EQ(Hex(NbfxWriter::Write(root)), Hex(Bytes(kTypedDocument)));
}

// Even text records leave the end to a separate 01 and odd ones include it, and both must read
// alike. In the zz case the prefix is used before its declaration, so names can be resolved only
// after the whole start tag is read. In the split case an empty record, a zero-length one and a 5
// are joined into one text.
TEST(NbfxReader, AcceptsEveryFormAWriterMayChoose) {
    struct Case {
        const char* name;
        const char* layout;
    };
    // Each document is <r xmlns="urn:x"><v>5</v></r> in another spelling.
    const Case cases[] = {
        {"merged end element", "40 01 'r' 08 05 'urn:x' 40 01 'v' 89 05 01"},
        {"separate end element", "40 01 'r' 08 05 'urn:x' 40 01 'v' 88 05 01 01"},
        {"long element records", "41 00 01 'r' 08 05 'urn:x' 41 00 01 'v' 88 05 01 01"},
        {"prefixed elements", "5F 01 'r' 09 01 'b' 05 'urn:x' 5F 01 'v' 89 05 01"},
        {"other prefix, declared after an attribute",
         "41 02 'zz' 01 'r' 04 01 'k' 98 00 09 02 'zz' 05 'urn:x' 41 02 'zz' 01 'v' 99 01 '5' 01"},
        {"declaration on the child",
         "40 01 'r' 08 05 'urn:x' 41 01 'q' 01 'v' 09 01 'q' 05 'urn:x' 8B 05 00 01"},
        {"UTF-16 text", "40 01 'r' 08 05 'urn:x' 40 01 'v' B7 02 35 00 01"},
        {"32-bit text length", "40 01 'r' 08 05 'urn:x' 40 01 'v' 9D 01 00 00 00 '5' 01"},
        {"comments", "02 01 'c' 40 01 'r' 08 05 'urn:x' 02 00 40 01 'v' 02 00 89 05 01 02 00"},
        {"split text", "40 01 'r' 08 05 'urn:x' 40 01 'v' A8 98 00 89 05 01"},
    };
    for (const auto& c : cases) {
        const auto read = ReadLayout(c.layout);
        ASSERT_TRUE(read.ok()) << c.name << ": " << read.error();
        const NbfxElement* v = read->FindChild("urn:x", "v");
        ASSERT_NE(v, nullptr) << c.name;
        EXPECT_EQ(v->Text(), "5") << c.name;
    }
}

// Values are given in XML text form, so infinity is INF and the bytes 01 02 03 become base64 AQID.
TEST(NbfxReader, GivesEachTextRecordItsTextForm) {
    struct Case {
        const char* record;
        const char* text;
    };
    // In the identifiers the first three groups are stored little-endian, so 33 22 11 00 reads as
    // 00112233, while the last eight bytes keep their order. The final case is a surrogate pair,
    // 3D D8 00 DE, which must become one character of four UTF-8 bytes.
    const Case cases[] = {
        {"81", "0"},
        {"83", "1"},
        {"87", "true"},
        {"B5 00", "false"},
        {"8B FE FF", "-2"},
        {"8F FF FF FF FF FF FF FF 7F", "9223372036854775807"},
        {"B3 FF FF FF FF FF FF FF FF", "18446744073709551615"},
        {"91 00 00 C0 3F", "1.5"},
        {"93 00 00 00 00 00 00 F0 7F", "INF"},
        {"9F 03 01 02 03", "AQID"},
        {"A9", ""},
        {"B1 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF", "00112233-4455-6677-8899-aabbccddeeff"},
        {"AD 33 22 11 00 55 44 77 66 88 99 AA BB CC DD EE FF",
         "urn:uuid:00112233-4455-6677-8899-aabbccddeeff"},
        {"B7 04 3D D8 00 DE", "\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        // No closing 01 is added, because each record in the table is an odd one that ends the
        // element itself.
        const auto read = ReadLayout(std::string("40 01 'v' ") + c.record);
        ASSERT_TRUE(read.ok()) << c.record << ": " << read.error();
        EXPECT_EQ(read->Text(), c.text) << c.record;
    }
}

// Dictionary records hold a number that refers to a string table outside the document, so the
// reader has nothing to resolve them with. Records 44 and 5D, and 0C and 25, are the two ends of
// the one-letter prefix ranges, so a range check that is off by one shows up here.
TEST(NbfxReader, RefusesDictionaryAndArrayRecordsAsDamage) {
    struct Case {
        const char* layout;
        const char* says;
    };
    const Case cases[] = {
        {"42 02 01", "dictionary record 0x42"},
        {"43 01 'a' 02 01", "dictionary record 0x43"},
        {"44 02 01", "dictionary record 0x44"},
        {"5D 02 01", "dictionary record 0x5D"},
        {"40 01 'r' 06 02 86 01", "dictionary record 0x06"},
        {"40 01 'r' 07 01 'a' 02 86 01", "dictionary record 0x07"},
        {"40 01 'r' 0A 02 01", "dictionary record 0x0A"},
        {"40 01 'r' 0B 01 'a' 02 01", "dictionary record 0x0B"},
        {"40 01 'r' 0C 02 86 01", "dictionary record 0x0C"},
        {"40 01 'r' 25 02 86 01", "dictionary record 0x25"},
        {"40 01 'r' AB 02", "dictionary record 0xAB"},
        {"40 01 'r' BC 00 02 01", "dictionary record 0xBC"},
        {"40 01 'r' 04 01 'k' AA 02 01", "dictionary record 0xAA"},
        {"40 01 'r' 03 40 01 'a' 01 8D 01 00 00 00 00 00 00 00 01", "array record"},
    };
    for (const auto& c : cases) {
        const auto read = ReadLayout(c.layout);
        ASSERT_FALSE(read.ok()) << c.layout;
        EXPECT_NE(read.error().find(c.says), std::string::npos) << c.layout << " -> " << read.error();
    }
}

// An empty input and a second root are refused, as are lengths that disagree with the data. A
// declared length must be tested against the bytes that remain before it is used.
TEST(NbfxReader, RefusesMalformedDocuments) {
    struct Case {
        const char* layout;
        const char* says;
    };
    // In the third case the name claims 5 bytes and only 2 are left. FF FF FF FF is -1 as a signed
    // length, while FF FF FF 7F is 2147483647 with 3 bytes left, so adding it to a position could
    // overflow. For UTF-16, 01 is half a unit and 00 DC is a low surrogate with no partner. An
    // attribute may not use 87, since that record would also end an element.
    const Case cases[] = {
        {"", "no element"},
        {"40 01 'r' 01 40 01 's' 01", "content after the root"},
        {"40 05 'r' 01", "runs past the end"},
        {"40 01 'r' 99 10 'abc'", "runs past the end"},
        {"40 01 'r' 9D FF FF FF FF", "negative length"},
        {"40 01 'r' 9D FF FF FF 7F 'abc'", "runs past the end"},
        {"40 FF FF FF FF 7F", "bad or truncated length"},
        {"40 01 'r'", "truncated"},
        {"40 01 'r' 40 01 's' 89", "truncated"},
        {"5E 01 'r' 01", "undeclared prefix 'a'"},
        {"40 01 'r' 2E 03 'nil' 86 01", "undeclared prefix 'i'"},
        {"40 01 FF 01", "invalid UTF-8"},
        {"40 01 'r' B7 01 41", "invalid UTF-16"},
        {"40 01 'r' B7 02 00 DC", "invalid UTF-16"},
        {"40 01 'r' 04 01 'k' 87 01", "attribute value"},
        {"40 01 'r' 97 00 00 00 00 00 00 00 00", "unsupported text record 0x97"},
        {"40 01 'r' A4 01", "unsupported text record 0xA4"},
        {"40 01 'r' B5 02", "a boolean of 2"},
        {"40 01 'r' 7F", "unexpected record 0x7F"},
        {"01", "unexpected record 0x01"},
    };
    for (const auto& c : cases) {
        const auto read = ReadLayout(c.layout);
        ASSERT_FALSE(read.ok()) << c.layout;
        EXPECT_NE(read.error().find(c.says), std::string::npos) << c.layout << " -> " << read.error();
    }
}

TEST(NbfxReader, BoundsDepthAndSize) {
    auto nested = [](int depth) {
        std::string layout;
        for (int i = 0; i < depth; ++i) layout += "40 01 'e' ";
        for (int i = 0; i < depth; ++i) layout += "01 ";
        return layout;
    };
    // The first number is the size limit in bytes and the second the depth limit. The root counts
    // as level 1 and the limit is inclusive, so 10 levels pass and 11 fail.
    const NbfxLimits limits{1 << 20, 10};
    EXPECT_TRUE(ReadLayout(nested(10), limits).ok());
    const auto deep = ReadLayout(nested(11), limits);
    ASSERT_FALSE(deep.ok());
    EXPECT_NE(deep.error().find("nested deeper than 10"), std::string::npos);
    // Runs with the default limits, which must also stop this depth; following it by recursion
    // could exhaust the stack.
    EXPECT_FALSE(ReadLayout(nested(100000)).ok());

    // The document is 4 bytes, one over the limit, and is otherwise valid, so size is the only
    // ground for refusal.
    const auto big = ReadLayout("40 01 'r' 01", NbfxLimits{3, 64});
    ASSERT_FALSE(big.ok());
    EXPECT_NE(big.error().find("4 bytes is more than the limit of 3"), std::string::npos);
}

// The root's end is the very last byte, so each shorter prefix is incomplete and has to fail, the
// empty one included.
TEST(NbfxReader, EveryTruncationAndByteChangeIsReadOrRefusedWithoutHarm) {
    const auto valid = Bytes(kTypedDocument);
    for (std::size_t length = 0; length < valid.size(); ++length) {
        EXPECT_FALSE(NbfxReader::Read(std::span(valid).first(length)).ok()) << "length " << length;
    }
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // Copied afresh for each position, so only one byte differs from the valid document at a
        // time.
        auto changed = valid;
        for (int value = 0; value < 256; ++value) {
            changed[at] = static_cast<std::uint8_t>(value);
            const auto read = NbfxReader::Read(changed);
            if (read.ok()) {
                // A changed byte may still give a valid document. The bytes need not match then,
                // but whatever the reader accepts, the writer must be able to write in a form the
                // reader accepts again.
                EXPECT_TRUE(NbfxReader::Read(NbfxWriter::Write(*read)).ok());
            }
        }
    }
}
