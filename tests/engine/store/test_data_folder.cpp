/*
 * Checks how the data folder is chosen, created and guarded: a path set by the caller, the
 * defaults from the environment, the fallback under the temporary directory, and the file names
 * that are accepted. The choice is state of the whole process, made once and then kept, so the
 * cases that depend on environment variables change them before Reset or Set and only then ask for
 * the path. Scoped objects undo those changes, and the fixture resets the folder after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <iterator>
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
        // The old value is copied before setenv or unsetenv runs, because the pointer from getenv
        // may not survive a change to the environment.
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
    // Only the pointer is kept, so the name must outlive this object. The tests pass string
    // literals.
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
  protected:
    // Runs after the test body, so its ScopedEnv locals have already restored the environment, and
    // before the member temp is destroyed.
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
        // The first pass unsets the variable and the second gives it a relative path. Both must
        // end up under HOME.
        ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        ScopedEnv home("HOME", (temp / "home").string());
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::Path(), temp / "home" / ".local/share/gamehub");
    }
}

TEST_F(DataFolderTest, UncreatableFolderFallsBackUnderTempWithAnError) {
    ScopedEnv tmp("TMPDIR", temp.path().string());
    testfs::WriteBytes(temp / "plainfile", "x");
    // Nothing can be created below a regular file, whatever rights the test runs with, so this
    // path fails for root too.
    const auto impossible = temp / "plainfile" / "data";
    DataFolder::Set(impossible);
    // The capture starts after Set, so the one error counted below comes from the first Path call,
    // which is where the folder is tried.
    LogCapture capture;
    const auto path = DataFolder::Path();
    EXPECT_NE(path, impossible);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_EQ(path.parent_path(), temp.path());
    ASSERT_EQ(capture.texts(LogLevel::Error).size(), 1u);
    EXPECT_NE(capture.texts(LogLevel::Error)[0].find(impossible.string()), std::string::npos);
    // The choice is made once; later calls do not log again.
    DataFolder::Path();
    EXPECT_EQ(capture.texts(LogLevel::Error).size(), 1u);
}

TEST_F(DataFolderTest, AChosenFolderIsCheckedForCreatingAndWriting) {
    testfs::WriteBytes(temp / "plainfile", "x");
    // The first path fails when it is created. The second is a directory that already exists but
    // takes no new files, so only the write check can reject it.
    for (const std::filesystem::path& bad : {temp / "plainfile" / "data", std::filesystem::path("/proc")}) {
        DataFolder::Set(bad);
        std::string why;
        EXPECT_FALSE(DataFolder::CheckChosen(why)) << bad;
        EXPECT_FALSE(why.empty()) << bad;
    }
    DataFolder::Set(temp / "fresh");
    std::string why;
    EXPECT_TRUE(DataFolder::CheckChosen(why)) << why;
    EXPECT_EQ(DataFolder::Path(), temp / "fresh");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp / "fresh"), {}), 0)
        << "the write check cleans up";
}

TEST_F(DataFolderTest, ARelativeFolderIsMadeAbsolute) {
    const auto before = std::filesystem::current_path();
    // The working directory belongs to the whole process. Set and Path both run while it is temp,
    // and it is put back before anything is checked.
    std::filesystem::current_path(temp.path());
    DataFolder::Set("rel/data");
    const auto path = DataFolder::Path();
    std::filesystem::current_path(before);
    EXPECT_EQ(path, temp / "rel/data");
    EXPECT_TRUE(path.is_absolute());
}

TEST_F(DataFolderTest, AnUnusableDefaultFallsBackToAFolderOnlyThisUserCanReach) {
    ScopedEnv tmp("TMPDIR", temp.path().string());
    ScopedEnv xdg("XDG_DATA_HOME", std::nullopt);
    ScopedEnv home("HOME", std::nullopt);
    const auto own = temp / ("gamehub-" + std::to_string(::getuid()));
    auto privateMode = [](const std::filesystem::path& p) {
        // lstat looks at the entry itself, so a symbolic link to a directory does not pass. The
        // mask 077 covers the group and other bits: mode 0700 leaves 0, while 0755 leaves 055 and
        // fails.
        struct stat info {};
        return ::lstat(p.c_str(), &info) == 0 && S_ISDIR(info.st_mode) && info.st_uid == ::getuid() &&
               (info.st_mode & 077) == 0;
    };
    {
        LogCapture capture;
        DataFolder::Reset();
        EXPECT_EQ(DataFolder::Path(), own);
        EXPECT_TRUE(privateMode(own));
        // No folder was set by the caller here, so the fallback is only a warning. After Set the
        // same fallback is logged as an error.
        EXPECT_TRUE(capture.texts(LogLevel::Error).empty());
        ASSERT_EQ(capture.texts(LogLevel::Warning).size(), 1u);
    }
    // A folder of that name that others can write to (or that another user made) is not taken.
    std::filesystem::permissions(own, std::filesystem::perms::all);
    // Reset drops the earlier choice, so the next Path call judges the folder again, now with mode
    // 0777.
    DataFolder::Reset();
    const auto other = DataFolder::Path();
    EXPECT_NE(other, own);
    EXPECT_EQ(other.parent_path(), temp.path());
    EXPECT_TRUE(privateMode(other));
}

TEST_F(DataFolderTest, FileRefusesNamesThatLeaveTheFolder) {
    DataFolder::Set(temp.path());
    // Some of these names stay inside but name no file: "sub/.." is the folder itself and "a/"
    // ends without a file name. "a/../../x" goes down one level and up two, so it ends beside the
    // folder.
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
