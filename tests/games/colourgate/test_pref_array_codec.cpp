/*
 * Checks how string and bool arrays are packed into preference texts and how those texts are
 * unpacked again. A string array becomes Base64, a "|" and the joined strings; a bool array is
 * Base64 alone. The tests run from exact stored texts through damaged and refused values to absent
 * keys, using the log to tell these apart: damage gives an empty array and one line, an absent key
 * an empty array and no line. The last test covers the Base64 decoder by itself.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/Prefs.h"
#include "games/colourgate/save/Base64.h"
#include "games/colourgate/save/PrefArrayCodec.h"

using namespace Lumora::Modules::Orbshift;
using engine::Prefs;

namespace {

using Strings = std::vector<std::optional<std::string>>;

Strings Numbers(int count) {
    Strings ids;
    for (int n = 1; n <= count; ++n) ids.push_back(std::to_string(n));
    return ids;
}

// Drops the optional layer to match what decoding returns. It dereferences without a check, so the
// input must not hold null entries.
std::vector<std::string> Plain(const Strings& values) {
    std::vector<std::string> out;
    for (const auto& value : values) out.push_back(*value);
    return out;
}

// log_ is constructed before the constructor's body runs and destroyed after the destructor's
// body, so it exists during both resets.
class PrefArrayCodecTest : public ::testing::Test {
  protected:
    PrefArrayCodecTest() { engine::Statics::ResetAll(); }
    ~PrefArrayCodecTest() override { engine::Statics::ResetAll(); }

    engine::LogCapture log_;
};

}  // namespace

TEST_F(PrefArrayCodecTest, EncodesStringArraysAsTheStoreHoldsThem) {
    // In "a|b" the separator turns up inside a value. Decoding has to split at the first "|" and
    // then cut by the stored lengths, not by further separators.
    const struct {
        Strings values;
        std::string stored;
    } cases[] = {
        {{"1", "2"}, "AwEB|12"},
        {{}, "Aw==|"},
        {{"", "a|b"}, "AwAD|a|b"},
        {Numbers(30),
         "AwEBAQEBAQEBAQICAgICAgICAgICAgICAgICAgICAg==|123456789101112131415161718192021222324252627282930"},
        // UTF-16 units: one for "é", two for the emoji.
        {{"\xC3\xA9", "\xF0\x9F\x98\x80"}, "AwEC|\xC3\xA9\xF0\x9F\x98\x80"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrefArrayCodec::EncodeStringArray("K", c.values), c.stored);
        EXPECT_EQ(PrefArrayCodec::DecodeStringArray("K", c.stored), Plain(c.values)) << c.stored;
    }
    EXPECT_TRUE(log_.lines().empty());

    // 136 Base64 characters ending in a single "=" hold 101 bytes, one more than there are
    // strings. With the "|" and the 192 digits of 1 to 100 that makes 329.
    const std::string hundred = *PrefArrayCodec::EncodeStringArray("K", Numbers(100));
    EXPECT_EQ(hundred.size(), 329u);
    EXPECT_EQ(hundred.find('|'), 136u);
    EXPECT_EQ(hundred.substr(132, 4), "AgM=");
}

TEST_F(PrefArrayCodecTest, EncodesBoolArraysAsTheStoreHoldsThem) {
    std::vector<bool> firstOfThirty(30, false);
    firstOfThirty[0] = true;
    std::vector<bool> lastNinetySix(100, true);
    for (int i = 0; i < 4; ++i) lastNinetySix[i] = false;
    // The lengths show eight flags to a byte after five fixed bytes: no flags give 5 bytes, 30
    // give 9 and 100 give 18, the last byte being partly used.
    const struct {
        std::vector<bool> values;
        std::string stored;
    } cases[] = {
        {{}, "AgAAAAA="},
        {firstOfThirty, "Ah4AAAABAAAA"},
        {std::vector<bool>(100, true), "AmQAAAD///////////////8P"},
        {lastNinetySix, "AmQAAADw//////////////8P"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PrefArrayCodec::EncodeBoolArray(c.values), c.stored);
        EXPECT_EQ(PrefArrayCodec::DecodeBoolArray("K", c.stored), c.values) << c.stored;
    }
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(PrefArrayCodecTest, ReadsDamagedValuesAsEmptyWithTheirLine) {
    const std::string corrupt = "Corrupt preference file for K";
    // Two cases hold the other kind of array and get a line of their own instead of the corrupt
    // one. The emoji case has the lengths of {"1", "2"}, one unit each, so the cut would fall
    // inside its surrogate pair.
    const struct {
        const char* stored;
        bool asStrings;
        std::string line;
    } cases[] = {
        {"Aw|1", true, corrupt},
        {"no separator", true, corrupt},
        {"AwI=|1", true, corrupt},
        {"A!==|1", true, corrupt},
        {"    |1", true, corrupt},
        {"AgAAAAA=|", true, "K is not a string array"},
        // Half of a surrogate pair is no text.
        {"AwEB|\xF0\x9F\x98\x80", true, corrupt},
        {"AwEB|\xFF\xFE", true, corrupt},
        {"AQ==", false, corrupt},
        {"AwEB|12", false, corrupt},
        {"AwEBAQE=", false, "K is not a boolean array"},
        {"Av////8=", false, corrupt},
        {"AgkAAAAB", false, corrupt},
        {"Ag=A", false, corrupt},
    };
    for (const auto& c : cases) {
        // Clearing for each case lets the comparison below demand exactly one line.
        log_.Clear();
        if (c.asStrings) {
            EXPECT_TRUE(PrefArrayCodec::DecodeStringArray("K", c.stored).empty()) << c.stored;
        } else {
            EXPECT_TRUE(PrefArrayCodec::DecodeBoolArray("K", c.stored).empty()) << c.stored;
        }
        EXPECT_EQ(log_.texts(), std::vector<std::string>{c.line}) << c.stored;
    }
}

TEST_F(PrefArrayCodecTest, RefusesStringArraysItCannotStoreAndKeepsTheOldValue) {
    ASSERT_TRUE(PrefArrayCodec::SetStringArray("K", Strings{"old"}));
    // The third value tells the ways of counting apart: it has 254 code points but 128 + 64 + 4 +
    // 60 = 256 UTF-16 units, one over the limit. The zero characters in it must not end the count
    // early.
    const struct {
        Strings values;
        std::string line;
    } cases[] = {
        {{"a", std::nullopt}, "Can't save null entries in the string array when setting K"},
        {{std::string(256, 'x')}, "Strings cannot be longer than 255 characters when setting K"},
        {{std::string(128, 'x') + std::string(64, '\0') + "\xF0\x9F\x98\x80\xF0\x9F\x98\x80" +
          std::string(60, 'y')},
         "Strings cannot be longer than 255 characters when setting K"},
    };
    for (const auto& c : cases) {
        log_.Clear();
        EXPECT_FALSE(PrefArrayCodec::SetStringArray("K", c.values));
        EXPECT_EQ(log_.texts(engine::LogLevel::Error), std::vector<std::string>{c.line});
        // A refused write leaves the stored array as it was, neither emptied nor shortened.
        EXPECT_EQ(PrefArrayCodec::GetStringArray("K"), std::vector<std::string>{"old"});
    }
    // 255 units is the longest string accepted.
    EXPECT_TRUE(PrefArrayCodec::SetStringArray("K", Strings{std::string(255, 'x')}));
}

TEST_F(PrefArrayCodecTest, ReadsAnAbsentKeyAsEmptyWithoutALine) {
    EXPECT_TRUE(PrefArrayCodec::GetStringArray("absent").empty());
    EXPECT_TRUE(PrefArrayCodec::GetBoolArray("absent").empty());
    EXPECT_TRUE(log_.lines().empty());
    PrefArrayCodec::SetBoolArray("flags", {true, false, true});
    EXPECT_EQ(Prefs::GetString("flags"), "AgMAAAAF");
    EXPECT_EQ(PrefArrayCodec::GetBoolArray("flags"), (std::vector<bool>{true, false, true}));
}

TEST(Base64, DecodesOnlyWellFormedText) {
    EXPECT_EQ(Base64::Decode("AQID"), (std::vector<std::uint8_t>{1, 2, 3}));
    // Blanks and line breaks are skipped wherever they stand, even between the characters of one
    // group.
    EXPECT_EQ(Base64::Decode(" AQ\r\nI= "), (std::vector<std::uint8_t>{1, 2}));
    // Empty text is valid and gives an empty list, which differs from the nullopt returned for
    // malformed text.
    EXPECT_EQ(Base64::Decode(""), std::vector<std::uint8_t>{});
    // Covers a short group, too much padding, padding before the end, the URL alphabet's "-" and
    // "_", and a second text after the padding.
    for (const char* bad : {"AQI", "A===", "====", "AQ=I", "AQ-_", "AQ==AQ=="}) {
        EXPECT_FALSE(Base64::Decode(bad).has_value()) << bad;
    }
}
