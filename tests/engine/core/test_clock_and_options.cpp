/*
 * Feeds literal text to the parsers for dates, command lines and input scripts, and checks both
 * the values they accept and the input they refuse. The parsers report failure in their results:
 * an empty optional, an Error outcome, or a list of messages beside the actions that did parse.
 * Two smaller checks cover a clock fixed at a parsed moment and integer addition that stops at the
 * limits. Only the clock test needs a running engine.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/SafeMath.h"
#include "engine/runner/Options.h"
#include "engine/runner/Script.h"
#include "tests/support/TestApp.h"

using namespace engine;

TEST(ClockParse, Iso8601Forms) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;  // none: refused
    };
    // An offset is taken off to reach UTC, so 10:00 at +02:00 equals 08:00Z, and a time with no
    // zone is read as UTC. 2147483648 is 2^31, one more than a signed 32-bit count of seconds can
    // hold. 2028 is a leap year and 2027 is not, which decides the two 29 February rows.
    const Case cases[] = {
        {"1970-01-01", 0},
        {"2027-02-01T08:00:00Z", 1801468800},
        {"2027-02-01T08:00:00", 1801468800},
        {"2027-02-01 08:00", 1801468800},
        {"2027-02-01T10:00:00+02:00", 1801468800},
        {"2038-01-19T03:14:08Z", 2147483648LL},
        {"2027-13-01", std::nullopt},
        // Days the month does not have are refused, not rolled into the next month.
        {"2027-02-30", std::nullopt},
        {"2027-02-29", std::nullopt},
        {"2027-04-31T08:00:00Z", std::nullopt},
        {"2028-02-29", 1835395200},
        {"yesterday", std::nullopt},
        {"2027-02-01T08:00:00Q", std::nullopt},
        // Only years the nanosecond clock holds with room to spare.
        {"1678-01-01", -9214560000LL},
        {"2261-12-31T23:59:59Z", 9214646399LL},
        {"1677-12-31", std::nullopt},
        {"2262-01-01", std::nullopt},
        {"2262-04-11T23:47:17Z", std::nullopt},
        {"9999-12-31T23:59:59Z", std::nullopt},
        {"0000-01-01", std::nullopt},
    };
    for (const auto& c : cases) {
        const auto parsed = Clock::ParseIso8601(c.text);
        // A row without seconds expects a refusal and must leave the loop here, because the code
        // below dereferences both optionals.
        if (!c.seconds) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        // Casting to whole seconds keeps the comparison independent of the clock's finer tick.
        EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(parsed->time_since_epoch()).count(),
                  *c.seconds)
            << c.text;
    }
}

// 120 frames at 1/60 s are two seconds, so the clock ends at 1801468802. A fixed clock therefore
// still moves, but with the frames and not with the machine's own time, which makes dated runs
// repeatable.
TEST(ClockFixed, AdvancesWithAppTimeFromTheFixedMoment) {
    testing_support::BareEngine engine;
    Clock::FixAt(*Clock::ParseIso8601("2027-02-01T08:00:00Z"));
    EXPECT_EQ(Clock::UnixSeconds(), 1801468800);
    engine.Frames(120);
    EXPECT_EQ(Clock::UnixSeconds(), 1801468802);
}

TEST(CommandLine, ParsesEveryOptionAndRefusesBadOnes) {
    auto ok = ParseCommandLine({"--headless", "--scene", "Hub", "--frames", "60", "--seed", "7", "--ads", "nofill",
                                "--now", "2027-02-01T08:00:00Z", "--data-dir", "/tmp/x", "--log", "out.log"});
    // The options are optionals that are dereferenced below, so a failed parse has to end the test
    // here.
    ASSERT_EQ(ok.outcome, ParsedCommandLine::Outcome::Run);
    EXPECT_TRUE(ok.options.headless);
    EXPECT_EQ(*ok.options.scene, "Hub");
    EXPECT_EQ(*ok.options.frames, 60);
    EXPECT_EQ(*ok.options.seed, 7);
    EXPECT_EQ(*ok.options.ads, "nofill");
    EXPECT_EQ(ParseCommandLine({"--help"}).outcome, ParsedCommandLine::Outcome::Help);
    // Each row must be refused as a whole: an unknown option, a missing or negative value, a word
    // outside the accepted set, two run lengths at once, or a stray argument. The seconds rows
    // show that parsing as a number is not enough: infinity, NaN, a huge finite value and a
    // leading space are all errors. Dates must meet the calendar and range rules of the clock
    // parser.
    for (const auto& bad : std::vector<std::vector<std::string>>{{"--bogus", "1"},
                                                                 {"--frames"},
                                                                 {"--frames", "-3"},
                                                                 {"--ads", "maybe"},
                                                                 {"--now", "soon"},
                                                                 {"--now", "9999-12-31T23:59:59Z"},
                                                                 {"--seconds", "1", "--frames", "2"},
                                                                 {"--seconds", "inf"},
                                                                 {"--seconds", "nan"},
                                                                 {"--seconds", "1e308"},
                                                                 {"--seconds", " 5"},
                                                                 {"--now", "2027-02-30"},
                                                                 {"stray"}}) {
        EXPECT_EQ(ParseCommandLine(bad).outcome, ParsedCommandLine::Outcome::Error) << bad[0];
    }
}

TEST(ScriptLines, ParsesActionsAndReportsBadLines) {
    const auto parsed = ParseScript(
        "{\"at\":2,\"press\":\"buttonPlay\"}\n"
        "{\"at\":1.5,\"tap\":[10,20]}\n"
        "\n"
        "{\"at\":3,\"key\":\"Space\",\"down\":false}\n"
        "not json\n"
        "{\"at\":4,\"key\":\"NoSuchKey\"}\n"
        "{\"at\":9,\"quit\":true}\n");
    ASSERT_EQ(parsed.actions.size(), 4u);
    EXPECT_EQ(parsed.actions[0].kind, ScriptAction::Kind::Tap);
    EXPECT_EQ(parsed.actions[1].text, "buttonPlay");
    EXPECT_EQ(parsed.actions[2].key, KeyCode::Space);
    EXPECT_FALSE(parsed.actions[2].down);
    EXPECT_EQ(parsed.actions[3].kind, ScriptAction::Kind::Quit);
    EXPECT_EQ(parsed.errors, (std::vector<std::string>{"line 5: not valid JSON", "line 6: unknown key NoSuchKey"}));
}

// The first four lines are valid and the last five are not. A "down" key makes a touch line a
// press or a lift, and without it the line is a move. A missing id means pointer 0, as the fourth
// action shows.
TEST(ScriptLines, PointerLinesPressMoveAndLiftAndRefuseWhatTheyCannotDo) {
    const auto parsed = ParseScript(
        "{\"at\":1,\"touch\":[10,20],\"down\":true,\"id\":1,\"button\":\"left\"}\n"
        "{\"at\":1.2,\"touch\":[40,20],\"id\":1}\n"
        "{\"at\":1.4,\"touch\":[40,20],\"down\":false,\"id\":1}\n"
        "{\"at\":2,\"touch\":[5,5]}\n"
        "{\"at\":3,\"key\":\"Space\",\"down\":\"yes\"}\n"
        "{\"at\":3,\"touch\":[1,1],\"down\":1}\n"
        "{\"at\":3,\"touch\":[1,1],\"button\":\"right\"}\n"
        "{\"at\":3,\"touch\":[1,1],\"id\":-1}\n"
        "{\"at\":3,\"touch\":[1]}\n");
    ASSERT_EQ(parsed.actions.size(), 4u);
    const ScriptAction& press = parsed.actions[0];
    EXPECT_EQ(press.kind, ScriptAction::Kind::Touch);
    EXPECT_EQ(press.pointer, 1);
    EXPECT_TRUE(press.down);
    EXPECT_FALSE(press.move);
    EXPECT_TRUE(parsed.actions[1].move) << "without \"down\" the pointer moves";
    EXPECT_FALSE(parsed.actions[2].down);
    EXPECT_EQ(parsed.actions[3].pointer, 0);
    // The count must hold before the errors are indexed. Neither the text "yes" nor the number 1
    // passes for a boolean.
    ASSERT_EQ(parsed.errors.size(), 5u);
    EXPECT_EQ(parsed.errors[0], "line 5: \"down\" needs true or false");
    EXPECT_EQ(parsed.errors[1], "line 6: \"down\" needs true or false");
    // rfind with position 0 matches only at the start of the string, so this checks the line
    // number and the key at fault while leaving the rest of the wording free.
    EXPECT_EQ(parsed.errors[2].rfind("line 7: \"button\"", 0), 0u) << parsed.errors[2];
    EXPECT_EQ(parsed.errors[3].rfind("line 8: \"id\"", 0), 0u) << parsed.errors[3];
    EXPECT_EQ(parsed.errors[4], "line 9: \"touch\" needs [x, y]");
}

// Plain int addition of the largest value and 1 would overflow, which is undefined in C++, so the
// sum must stay at the limit. The largest plus the smallest is -1, which fits and must come back
// unclamped even though both inputs are extreme.
TEST(SafeSums, AddClampedStopsAtTheEndsOfTheRange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    struct Case {
        int a, b, sum;
    };
    for (const Case c : {Case{1, 2, 3}, Case{kMax, 1, kMax}, Case{kMax, kMax, kMax}, Case{kMin, -1, kMin},
                         Case{kMax, kMin, -1}, Case{-5, 3, -2}})
        EXPECT_EQ(AddClamped(c.a, c.b), c.sum) << c.a << " + " << c.b;
}
