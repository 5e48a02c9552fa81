// The framework's small services: texts by the system's language and short coin texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/Frame.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "framework/KVXLocalizationSystem.h"
#include "framework/KVXNumber.h"
#include "framework/KVXTextLocalization.h"
#include "tests/support/TestApp.h"

namespace {

// A fresh engine, a resource folder of the test's own with language files, and a chosen locale.
class LocalizationTest : public ::testing::Test {
  protected:
    // Each variable is recorded before it is unset, so a test starts with no locale of the
    // machine's own and sees just what it sets through Locale(). The language folder has to exist
    // before Write(), because opening an ofstream doesn't create directories.
    LocalizationTest() {
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, apart from one set to empty text, so the
            // destructor can unset it again instead of leaving it set to "".
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
        std::filesystem::create_directories(folder_.path() / "language");
        engine::Resources::SetRoot(folder_.path());
    }
    // The names must stand in the same order as in the constructor, since saved_ is matched to
    // them by position alone. This body runs before the members are destroyed, so the resource
    // root is cleared while folder_ still exists.
    ~LocalizationTest() override {
        engine::Resources::SetRoot({});
        const char* names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
        for (std::size_t i = 0; i < 3; ++i) {
            if (saved_[i])
                setenv(names[i], saved_[i]->c_str(), 1);
            else
                unsetenv(names[i]);
        }
    }
    void Locale(const char* variable, const char* value) { setenv(variable, value, 1); }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the next lookup. Writing the same language again replaces the file.
    void Write(const std::string& language, const std::string& json) {
        std::ofstream(folder_.path() / "language" / (language + ".json")) << json;
    }

    // Members are destroyed in reverse order: the log capture goes first, then the engine, and the
    // folder last.
    testing_support::TempFolder folder_;
    std::vector<std::optional<std::string>> saved_;
    testing_support::BareEngine engine_;
    engine::LogCapture log_;
};

TEST_F(LocalizationTest, TheLanguageNameComesFromTheLocale) {
    struct Case {
        const char* variable;
        const char* value;
        const char* language;
    };
    // Variables stay set from row to row. When the LC_MESSAGES row runs, LANG is "", and when the
    // LC_ALL row runs, LC_MESSAGES is still "ko_KR", so "Spanish" there also shows LC_ALL winning
    // over LC_MESSAGES. Both Chinese regions give one name, and a language without a name of its
    // own gives "English".
    const Case cases[] = {
        {"LANG", "vi_VN.UTF-8", "Vietnam"}, {"LANG", "de_DE.UTF-8", "English"},
        {"LANG", "ja_JP", "Japanese"},      {"LANG", "ko_KR.UTF-8", "Korean"},
        {"LANG", "zh_TW.UTF-8", "Chinese"}, {"LANG", "zh_CN", "Chinese"},
        {"LANG", "es_MX", "Spanish"},       {"LANG", "pt_BR.UTF-8", "Portuguese"},
        {"LANG", "C.UTF-8", "English"},     {"LANG", "", "English"},
        {"LC_MESSAGES", "ko_KR", "Korean"}, {"LC_ALL", "es_ES", "Spanish"},
    };
    for (const Case& c : cases) {
        Locale(c.variable, c.value);
        EXPECT_EQ(KVXLocalizationSystem::Language(), c.language) << c.variable << "=" << c.value;
    }
    // LC_MESSAGES still holds "ko_KR" from the table, so all three variables now name different
    // languages.
    Locale("LC_ALL", "ja_JP");
    Locale("LANG", "vi_VN");
    EXPECT_EQ(KVXLocalizationSystem::Language(), "Japanese") << "LC_ALL comes first";
}

TEST_F(LocalizationTest, VietnameseReadsItsOwnFileAndGermanTheEnglishOne) {
    Write("Vietnam", R"({"items":[{"key":"play","translated":"choi"}]})");
    Write("English", R"({"items":[{"key":"play","translated":"Play"}]})");
    Locale("LANG", "vi_VN.UTF-8");
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "choi");
    EXPECT_TRUE(log_.Contains("_play"));
    // A key that isn't in the file comes back as its own text, so a caller gets something to show
    // instead of an empty string.
    EXPECT_EQ(KVXLocalizationSystem::GetText("missing"), "missing");
    EXPECT_TRUE(log_.Contains("_missing"));
    Locale("LANG", "de_DE.UTF-8");
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "choi") << "the file is read once per run";

    // ResetWorld drops the table that was read, so the next lookup goes by the current locale and
    // opens language/English.json.
    engine::Frame::ResetWorld();
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "Play");
}

// A failed read isn't remembered: localLanguage stays empty, so a file written later is found
// without a ResetWorld.
TEST_F(LocalizationTest, AMissingFileIsLookedForAgainOnEveryLookup) {
    Locale("LANG", "en_GB");
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "play");
    EXPECT_FALSE(KVXLocalizationSystem::localLanguage().has_value());
    Write("English", R"({"items":[{"key":"play","translated":"Play"}]})");
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "Play");
}

TEST_F(LocalizationTest, ABrokenFileIsReportedOnceAndReadsAsAbsent) {
    Locale("LANG", "en_US");
    // The text breaks off after 38 bytes, so the parser fails at byte 39, one past the end. Both
    // lookups fall back to the key, but the error is logged just once.
    Write("English", R"({"items":[{"key":"play", "translated":)");
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "play");
    EXPECT_EQ(KVXLocalizationSystem::GetText("play"), "play");
    EXPECT_EQ(log_.Count("KVXLocalizationSystem: language/English is not valid JSON (at byte 39)"), 1)
        << testing::PrintToString(log_.texts());
    EXPECT_FALSE(KVXLocalizationSystem::localLanguage().has_value());
}

TEST_F(LocalizationTest, BadItemsAreSkippedAndARepeatedKeyKeepsTheLastWithOneWarning) {
    Locale("LANG", "en_US");
    Write("English", R"({"items":[
        {"key":"a","translated":"first"}, {"key":"b"}, {"translated":"no key"}, 7, "text",
        {"key":"c","translated":5}, {"key":null,"translated":"x"}, {"key":"a","translated":"second"},
        {"key":"a","translated":"third"}, {"key":"d","translated":"dee","extra":true}]})");
    // The key "a" appears three times, so it repeats twice, yet there is one warning for the key
    // and not one for each repeat.
    EXPECT_EQ(KVXLocalizationSystem::GetText("a"), "third");
    EXPECT_EQ(KVXLocalizationSystem::GetText("b"), "b");
    EXPECT_EQ(KVXLocalizationSystem::GetText("c"), "c");
    EXPECT_EQ(KVXLocalizationSystem::GetText("d"), "dee");
    EXPECT_EQ(KVXLocalizationSystem::localLanguage()->items.size(), 4u);
    EXPECT_EQ(
        log_.Count("KVXLocalizationSystem: language/English repeats the key \"a\"; the last one is used"), 1);
}

// The label is translated within AddComponent, with no frame in between, so the Text and its key
// must be in place first. An object without a Text is accepted too, as the last line shows.
TEST_F(LocalizationTest, ALocalizedLabelTranslatesItselfWhenCreated) {
    Write("English", R"({"items":[{"key":"title","translated":"Game Hub"}]})");
    Locale("LANG", "en_US");
    engine::SceneObject* label = engine::SceneObject::Create("Label");
    label->AddComponent<engine::Text>()->text = "title";
    label->AddComponent<KVXTextLocalization>();
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "Game Hub");
    engine::SceneObject::Create("Bare")->AddComponent<KVXTextLocalization>();
}

TEST(KVXNumberFormat, CoinCountsShortenWithExactDecimals) {
    struct Case {
        std::int64_t coins;
        const char* text;
    };
    // The unit is picked before rounding, so 999999 gives "1000.00K" and not "1M". A value that
    // fits in two decimals drops its trailing zeros (1200 is "1.2K"), while a rounded one keeps
    // both (1204 is "1.20K"). Exact halves go to the even digit: 1.005 becomes 1.00, 1.015 becomes
    // 1.02 and 1.125 becomes 1.12. Negative amounts aren't shortened.
    const Case cases[] = {
        {999, "999"},
        {0, "0"},
        {-5000, "-5000"},
        {1000, "1K"},
        {1500, "1.5K"},
        {1200, "1.2K"},
        {1204, "1.20K"},
        {1005, "1.00K"},
        {1015, "1.02K"},
        {1125, "1.12K"},
        {1995, "2.00K"},
        {999999, "1000.00K"},
        {1234567, "1.23M"},
        {1000000, "1M"},
        {1000000000, "1B"},
        {1250000000, "1.25B"},
        {std::numeric_limits<std::int64_t>::max(), "9223372036.85B"},
    };
    for (const Case& c : cases) EXPECT_EQ(KVXNumber::FomatCoin(c.coins), c.text) << c.coins;
}

}  // namespace
