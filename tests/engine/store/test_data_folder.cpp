#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "engine/core/Log.h"
#include "engine/store/DataFolder.h"
#include "tests/engine/store/TempFolder.h"

using namespace engine;
using engine::testfs::TempFolder;

namespace {

// Sets or clears an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            ::setenv(name_, old_->c_str(), 1);
        else
            ::unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
  protected:
    void TearDown() override { DataFolder::Reset(); }
    TempFolder temp;
};

}  // namespace

TEST_F(DataFolderTest, SetFolderIsUsedAndCreated) {
    const auto folder = temp / "nested/data";
    DataFolder::Set(folder);
    EXPECT_EQ(DataFolder::Path(), folder);
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_EQ(DataFolder::File("save.dat"), folder / "save.dat");
}

TEST_F(DataFolderTest, DefaultsFollowXdgThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", (temp / "xdg").string());
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::Path(), temp / "xdg" / "gamehub");
        EXPECT_TRUE(std::filesystem::is_directory(temp / "xdg" / "gamehub"));
    }
    // A relative XDG value is not a valid base and is ignored, as the XDG rules say.
    for (const std::optional<std::string>& xdgValue :
         {std::optional<std::string>(), std::optional<std::string>("rel")}) {
        ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        ScopedEnv home("HOME", (temp / "home").string());
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::Path(), temp / "home" / ".local/share/gamehub");
    }
}

TEST_F(DataFolderTest, UncreatableFolderFallsBackUnderTempWithAnError) {
    testfs::WriteBytes(temp / "plainfile", "x");
    const auto impossible = temp / "plainfile" / "data";
    DataFolder::Set(impossible);
    LogCapture capture;
    const auto path = DataFolder::Path();
    EXPECT_NE(path, impossible);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(path.parent_path(), std::filesystem::temp_directory_path());
    ASSERT_EQ(capture.texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.texts(LogLevel::Error)[0].find(impossible.string()), std::string::npos);
    // The choice is made once; later calls do not log again.
    DataFolder::Path();
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}

TEST_F(DataFolderTest, FileRefusesNamesThatLeaveTheFolder) {
    DataFolder::Set(temp.path());
    for (const char* name : {"../x", "/etc/passwd", "..", "a/../../x", "sub/..", "", "a/", "."}) {
        LogCapture capture;
        EXPECT_TRUE(DataFolder::File(name).empty()) << name;
        EXPECT_TRUE(capture.Contains(std::string("DataFolder: refused file name \"") + name + "\"")) << name;
    }
    LogCapture capture;
    EXPECT_EQ(DataFolder::File("slot_1.sav"), temp / "slot_1.sav");
    EXPECT_EQ(DataFolder::File("saves/slot_1.sav"), temp / "saves/slot_1.sav");
    EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
}
