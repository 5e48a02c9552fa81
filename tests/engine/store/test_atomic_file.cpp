/*
 * Checks that saving a file either replaces it whole or leaves the old state, and that reading and
 * deleting tell a missing file from a real failure. Each test works in its own temporary folder
 * and compares the full list of names there, which exposes any leftover helper file. Failures are
 * provoked under a LogCapture, whose error texts are then searched for the path concerned.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/Log.h"
#include "engine/store/AtomicFile.h"
#include "tests/engine/store/TempFolder.h"

using namespace engine;
using engine::testfs::ReadBytes;
using engine::testfs::TempFolder;
using engine::testfs::WriteBytes;

namespace {

// Directory iteration has no fixed order, so the names are sorted to make the comparison
// repeatable.
std::vector<std::string> FolderNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

bool AnyErrorNames(const LogCapture& capture, const std::filesystem::path& path) {
    for (const auto& text : capture.texts(LogLevel::Error))
        if (text.find(path.string()) != std::string::npos) return true;
    return false;
}

}  // namespace

TEST(AtomicFile, WriteReplacesWholeFileAndLeavesNoTemporary) {
    TempFolder temp;
    const auto file = temp / "save.dat";
    // The explicit length of 15 keeps the embedded zero bytes; built from the literal alone, the
    // string would end at the first one and be empty.
    const std::string binary("\0\x01\xff zero\0inside", 15);
    // The first text is 37 bytes long and the second 15, so writing over the old file without
    // truncating it would leave a visible tail.
    ASSERT_TRUE(AtomicFile::Write(file, "first version, longer than the second"));
    ASSERT_TRUE(AtomicFile::Write(file, binary));
    EXPECT_EQ(ReadBytes(file), binary);
    EXPECT_EQ(AtomicFile::ReadText(file, 1024), binary);
    const auto bytes = AtomicFile::Read(file, 1024);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), binary.size());
    EXPECT_EQ(FolderNames(temp.path()), std::vector<std::string>{"save.dat"});

    ASSERT_TRUE(AtomicFile::Write(file, std::string_view()));
    // An empty file fits a limit of zero and reads as an empty string, which differs from the
    // nullopt of a failed read.
    EXPECT_EQ(AtomicFile::ReadText(file, 0), "");
}

TEST(AtomicFile, FailedWritesLogTheFileAndLeaveNoTemporary) {
    TempFolder temp;
    // A directory where the file should go: the rename over it fails even for root.
    const auto blocked = temp / "blocked";
    std::filesystem::create_directory(blocked);
    WriteBytes(blocked / "inside", "kept");
    const auto missingFolder = temp / "no_such_folder" / "save.dat";
    for (const auto& target : {blocked, missingFolder}) {
        // A new capture for each target keeps the first failure's message from satisfying the
        // check for the second.
        LogCapture capture;
        EXPECT_FALSE(AtomicFile::Write(target, "new")) << target;
        EXPECT_TRUE(AnyErrorNames(capture, target)) << target;
    }
    EXPECT_EQ(ReadBytes(blocked / "inside"), "kept");
    EXPECT_EQ(FolderNames(temp.path()), std::vector<std::string>{"blocked"});

    // The quiet form gives the same reason back instead of logging it.
    LogCapture capture;
    std::string why;
    const std::string text = "new";
    EXPECT_FALSE(AtomicFile::Write(blocked, std::as_bytes(std::span<const char>(text)), why));
    EXPECT_TRUE(capture.lines().empty());
    EXPECT_NE(why.find(blocked.string()), std::string::npos) << why;
    EXPECT_EQ(FolderNames(temp.path()), std::vector<std::string>{"blocked"});
}

TEST(AtomicFile, WriteThatRunsOutOfSpaceKeepsTheOldFile) {
    TempFolder temp;
    const auto file = temp / "save.dat";
    ASSERT_TRUE(AtomicFile::Write(file, "old contents"));
    // A file size limit makes the write itself fail, which no permission can do for root. It is set in a
    // child so that this process keeps its limits.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Exceeding the size limit raises SIGXFSZ, which by default kills the process. Ignoring it
        // turns the event into an ordinary write error that the code can handle.
        std::signal(SIGXFSZ, SIG_IGN);
        // The limit of 4096 bytes is far below the 100000 written next, so the write cannot
        // complete.
        const rlimit limit{4096, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        LogCapture capture;
        // The child answers through its exit status, 0 meaning that the write failed and the log
        // named the file. Leaving with _exit skips destructors, so the child's copy of the
        // TempFolder does not delete the folder the parent still has to inspect.
        const bool written = AtomicFile::Write(file, std::string(100000, 'n'));
        ::_exit(!written && AnyErrorNames(capture, file) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status to read, so a normal exit is required first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadBytes(file), "old contents");
    EXPECT_EQ(FolderNames(temp.path()), std::vector<std::string>{"save.dat"});
}

TEST(AtomicFile, ReadTellsMissingFromBrokenAndTooLarge) {
    TempFolder temp;
    const auto file = temp / "ten";
    WriteBytes(file, "0123456789");
    LogCapture capture;
    // A missing file is an expected case: it gives nullopt and logs nothing, unlike the failures
    // below.
    EXPECT_EQ(AtomicFile::ReadText(temp / "missing", 100), std::nullopt);
    EXPECT_TRUE(capture.texts().empty());

    EXPECT_EQ(AtomicFile::ReadText(file, 10), "0123456789");
    EXPECT_TRUE(capture.texts().empty());

    // The limit is inclusive: ten bytes pass with 10 and fail with 9, and the failure is an error
    // rather than a shortened text.
    EXPECT_EQ(AtomicFile::ReadText(file, 9), std::nullopt);
    EXPECT_TRUE(AnyErrorNames(capture, file));
    // Without clearing, the earlier message, whose path begins with the folder's own, would
    // satisfy the next check.
    capture.Clear();
    EXPECT_EQ(AtomicFile::Read(temp.path(), 100), std::nullopt);
    EXPECT_TRUE(AnyErrorNames(capture, temp.path()));
}

TEST(AtomicFile, DeleteCountsMissingAsGone) {
    TempFolder temp;
    const auto file = temp / "save.dat";
    WriteBytes(file, "x");
    LogCapture capture;
    EXPECT_TRUE(AtomicFile::Delete(file));
    EXPECT_FALSE(std::filesystem::exists(file));
    // Deleting again succeeds silently, since the wanted state already holds.
    EXPECT_TRUE(AtomicFile::Delete(file));
    EXPECT_TRUE(capture.texts().empty());

    // The folder is empty, so a plain filesystem remove would succeed on it; Delete has to refuse
    // directories itself.
    std::filesystem::create_directory(temp / "folder");
    EXPECT_FALSE(AtomicFile::Delete(temp / "folder"));
    EXPECT_TRUE(AnyErrorNames(capture, temp / "folder"));
    EXPECT_TRUE(std::filesystem::is_directory(temp / "folder"));
}
