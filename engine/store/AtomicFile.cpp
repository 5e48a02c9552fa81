/*
 * Each write fills a temporary file, flushes it, renames it over the target and then flushes the
 * folder, in that order, stopping at the first step that fails. The helpers return errno values
 * instead of logging, so the step and its cause are put into words in one place: as `why` for the
 * quiet overload, as a log line for the others. Reads take the file in chunks up to a limit. A
 * missing file is an ordinary result for both reading and deleting.
 */
#include "engine/store/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

std::string ErrnoText(int err) {
    return std::error_code(err, std::generic_category()).message();
}

// A full disk gives, for example, "AtomicFile: cannot write saves/a.json: write: No space left on
// device".
std::string WriteError(const std::filesystem::path& path, std::string_view what, int err) {
    return "AtomicFile: cannot write " + path.string() + ": " + std::string(what) + ": " + ErrnoText(err);
}

// A bare name such as "a.json" has an empty parent, and an empty path cannot be opened, so it
// becomes ".".
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const auto parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// A name no other writer (thread or process) picks at the same time.
std::filesystem::path TemporaryFor(const std::filesystem::path& path) {
    static std::atomic<unsigned> counter{0};
    // For "saves/a.json" in process 4242 the first name is "saves/.a.json.tmp-4242-0". The pid
    // keeps processes apart and the counter keeps threads apart. Staying in the target's folder
    // lets the rename replace the file in one step.
    const auto name = "." + path.filename().string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                      std::to_string(counter.fetch_add(1));
    return FolderOf(path) / name;
}

// Writes all of `bytes` to `fd`; returns 0 or the errno of the failure.
int WriteAll(int fd, std::span<const std::byte> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal came before any byte was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return errno;
        }
        // A write may take fewer bytes than asked: if 65536 of 100000 go first, the next call
        // starts at offset 65536 with 34464 left.
        done += static_cast<std::size_t>(n);
    }
    return 0;
}

// Fills the temporary file and brings it to the disk; returns 0 or the errno, with `what` naming the step.
int FillTemporary(const std::filesystem::path& tmp, std::span<const std::byte> bytes, const char*& what) {
    what = "create temporary file";
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    what = "write";
    int err = WriteAll(fd, bytes);
    // The bytes must be on the disk before the rename; otherwise a power cut could leave the new
    // name on an incomplete file.
    if (err == 0 && ::fsync(fd) != 0) {
        what = "flush to disk";
        err = errno;
    }
    // The descriptor is closed after a failure too, but an earlier error is the one reported.
    if (::close(fd) != 0 && err == 0) {
        what = "close";
        err = errno;
    }
    return err;
}

int SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    // errno is taken before the close, which may change it.
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return err;
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    std::string why;
    if (Write(path, bytes, why)) return true;
    Log::Error(why);
    return false;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::span<const std::byte> bytes,
                       std::string& why) {
    const auto tmp = TemporaryFor(path);
    const char* what = "";
    if (const int err = FillTemporary(tmp, bytes, what); err != 0) {
        ::unlink(tmp.c_str());
        why = WriteError(path, what, err);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(tmp.c_str());
        why = WriteError(path, "replace", err);
        return false;
    }
    // Without this the rename itself may not survive a power cut.
    if (const int err = SyncFolder(FolderOf(path)); err != 0) {
        why = WriteError(path, "flush folder to disk", err);
        return false;
    }
    return true;
}

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view text) {
    return Write(path, std::as_bytes(std::span<const char>(text.data(), text.size())));
}

std::optional<std::vector<std::byte>> AtomicFile::Read(const std::filesystem::path& path,
                                                       std::size_t maxBytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return std::nullopt;
        Log::Error("AtomicFile: cannot read " + path.string() + ": " + ErrnoText(err));
        return std::nullopt;
    }
    struct ::stat st {};
    // A folder can be opened read-only without an error, so the type is checked on the open
    // descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        Log::Error("AtomicFile: cannot read " + path.string() + ": not a regular file");
        return std::nullopt;
    }
    std::vector<std::byte> bytes;
    std::byte chunk[65536];
    // One byte past the limit is enough to tell a file that is too large, whatever its size said.
    while (bytes.size() <= maxBytes) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int err = errno;
            ::close(fd);
            Log::Error("AtomicFile: cannot read " + path.string() + ": " + ErrnoText(err));
            return std::nullopt;
        }
        if (n == 0) break;
        bytes.insert(bytes.end(), chunk, chunk + n);
    }
    ::close(fd);
    // With a limit of 100000, two full chunks make 131072 bytes and the file is refused; exactly
    // 100000 bytes are accepted.
    if (bytes.size() > maxBytes) {
        Log::Error("AtomicFile: cannot read " + path.string() + ": larger than " + std::to_string(maxBytes) +
                   " bytes");
        return std::nullopt;
    }
    return bytes;
}

// An empty file gives an empty string, not nullopt, and the bytes are taken over without any
// decoding.
std::optional<std::string> AtomicFile::ReadText(const std::filesystem::path& path, std::size_t maxBytes) {
    auto bytes = Read(path, maxBytes);
    if (!bytes) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size());
}

bool AtomicFile::Delete(const std::filesystem::path& path) {
    if (::unlink(path.c_str()) == 0) return true;
    const int err = errno;
    if (err == ENOENT) return true;
    Log::Error("AtomicFile: cannot delete " + path.string() + ": " + ErrnoText(err));
    return false;
}

}  // namespace engine
