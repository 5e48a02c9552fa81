/*
 * Checks how text resources are found on disk, which names are refused, and where the root folder
 * comes from. Each test gets a new temporary folder as root, writes files into it with Put, then
 * asks Resources for them while a log capture shows whether the lookup was silent, warned or
 * failed. The root and GAMEHUB_RESOURCES belong to the whole process, so the fixture undoes both
 * after each test.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {

class ResourcesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so it needs a writable string, and root may
        // be read from it only after the call.
        auto pattern = (std::filesystem::temp_directory_path() / "gamehub-res-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root = pattern;
        if (const char* env = std::getenv("GAMEHUB_RESOURCES")) savedEnv = env;
        Resources::SetRoot(root);
    }
    void TearDown() override {
        Resources::SetRoot({});
        if (savedEnv)
            ::setenv("GAMEHUB_RESOURCES", savedEnv->c_str(), 1);
        else
            ::unsetenv("GAMEHUB_RESOURCES");
        // With an error code, a failed cleanup does not throw out of TearDown.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }

    void Put(const std::string& relative, const std::string& text) const {
        const auto file = root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }

    std::filesystem::path root;
    // Empty means the variable was not set at all, and TearDown then unsets it instead of leaving
    // an empty value.
    std::optional<std::string> savedEnv;
};

}  // namespace

TEST_F(ResourcesTest, JsonThenTxtThenTheExactName) {
    Put("conf.json", "json");
    Put("conf.txt", "txt");
    Put("conf", "exact");
    Put("language/English.json", R"({"hello":"Hello"})");
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText("conf"), "json");
    // Removing the current winner uncovers the next candidate for the same name.
    std::filesystem::remove(root / "conf.json");
    EXPECT_EQ(Resources::LoadText("conf"), "txt");
    std::filesystem::remove(root / "conf.txt");
    EXPECT_EQ(Resources::LoadText("conf"), "exact");
    EXPECT_EQ(Resources::LoadText("language/English"), R"({"hello":"Hello"})");
    EXPECT_EQ(Resources::LoadText("language/English.json"), R"({"hello":"Hello"})");
    EXPECT_TRUE(Resources::Exists("language/English"));
    EXPECT_TRUE(capture.texts().empty());
}

TEST_F(ResourcesTest, MissingResourceWarnsAndAFolderIsNotAResource) {
    Put("language/English.json", "{}");
    LogCapture capture;
    for (const char* path : {"nothing", "language"}) {
        capture.Clear();
        // Exists is a silent query; the warning comes from LoadText, so the log is checked between
        // the two.
        EXPECT_FALSE(Resources::Exists(path)) << path;
        EXPECT_TRUE(capture.texts().empty()) << path;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_EQ(capture.texts(LogLevel::Warning),
                  std::vector<std::string>{std::string("Resource not found: ") + path});
    }
}

TEST_F(ResourcesTest, PathsThatLeaveTheRootAreRefused) {
    // A file that the refused paths would reach if they were followed.
    Put("inner/secret.json", "secret");
    // From inner/sub, "../secret" with .json added would be the file just written.
    Resources::SetRoot(root / "inner" / "sub");
    std::filesystem::create_directories(root / "inner" / "sub");
    const std::string paths[] = {"../secret", "a/../../secret", (root / "inner/secret").string(),
                                 "/etc/passwd", ""};
    for (const auto& path : paths) {
        LogCapture capture;
        EXPECT_EQ(Resources::LoadText(path), std::nullopt) << path;
        EXPECT_FALSE(Resources::Exists(path)) << path;
        // LoadText and Exists each log one error.
        EXPECT_EQ(capture.texts(LogLevel::Error).size(), 2u) << path;
        EXPECT_TRUE(capture.Contains("Resources: refused path \"" + path + "\"")) << path;
    }
}

TEST_F(ResourcesTest, RootIsSetThenEnvironmentThenBesideTheExecutableThenCurrentFolder) {
    EXPECT_EQ(Resources::Root(), root);

    Resources::SetRoot({});
    ::setenv("GAMEHUB_RESOURCES", "/somewhere/res", 1);
    EXPECT_EQ(Resources::Root(), "/somewhere/res");

    ::unsetenv("GAMEHUB_RESOURCES");
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "resources";
    // With a real folder beside the executable the last fallback cannot be seen, so the test stops
    // here and leaves that folder alone.
    if (std::filesystem::exists(beside)) {
        EXPECT_EQ(Resources::Root(), beside);
        return;
    }
    EXPECT_EQ(Resources::Root(), "resources");
    // Root looks again at each call: the new folder changes the answer without another SetRoot.
    std::filesystem::create_directory(beside);
    EXPECT_EQ(Resources::Root(), beside);
    std::filesystem::remove(beside);
}
