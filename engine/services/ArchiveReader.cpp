/*
 * Extracts an archive with libarchive in two passes over the file. The first reads the headers
 * alone and refuses bad paths, hard links, escaping links and too many entries or declared bytes;
 * the second opens the file anew, repeats the entry check and writes block by block while counting
 * the real bytes. Errors go through a `fail` callback that has to throw, since the helpers have no
 * return path after calling it and would go on to use a null handle or a refused entry.
 */
#include "engine/services/ArchiveReader.h"

#include <archive.h>
#include <archive_entry.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
namespace {

// Deleter that frees the handle on every way out, including a throw from `fail` halfway through an
// entry.
struct ReadCloser {
    void operator()(archive* a) const { archive_read_free(a); }
};
struct WriteCloser {
    void operator()(archive* a) const { archive_write_free(a); }
};

// True when `path` is relative and none of its parts is "..".
bool StaysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.front() == '\\') return false;
    std::size_t start = 0;
    // The bound includes size() so that a trailing separator ends on an empty part: for "dir/" the
    // last start is 4. Parts are compared whole, so "a..b" passes while "a/../b" is refused.
    while (start <= path.size()) {
        const std::size_t end = path.find_first_of("/\\", start);
        const std::string_view part =
            path.substr(start, end == std::string_view::npos ? path.npos : end - start);
        if (part == "..") return false;
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return true;
}

// A link target that stays inside: relative, and never climbing above the link's own folder.
bool LinkStaysInside(std::string_view entryPath, std::string_view target) {
    if (target.empty() || target.front() == '/') return false;
    // The target is resolved as text against the link's folder, without looking at the disk. For
    // the link "a/b/link" the target "../x" becomes "a/x" and passes, while "../../../x" becomes
    // "../x" and is refused.
    const std::filesystem::path resolved =
        (std::filesystem::path(std::string(entryPath)).parent_path() / std::string(target))
            .lexically_normal();
    const std::string text = resolved.generic_string();
    return !text.empty() && text != ".." && !text.starts_with("../") && !resolved.is_absolute();
}

std::string ErrorText(archive* a, const std::string& otherwise) {
    // libarchive returns null when the handle has no error text, hence the fallback.
    const char* text = archive_error_string(a);
    return text ? text : otherwise;
}

using Failure = std::function<void(const std::string&)>;

std::unique_ptr<archive, ReadCloser> OpenForReading(const std::filesystem::path& archivePath,
                                                    const Failure& fail) {
    std::unique_ptr<archive, ReadCloser> reader(archive_read_new());
    if (!reader) fail("out of memory");
    archive_read_support_format_all(reader.get());
    archive_read_support_filter_all(reader.get());
    if (archive_read_open_filename(reader.get(), archivePath.c_str(), 64 * 1024) != ARCHIVE_OK)
        fail(ErrorText(reader.get(), "cannot open"));
    return reader;
}

// Reads the next header; false at the end.
bool NextEntry(archive* reader, archive_entry*& entry, const Failure& fail) {
    const int status = archive_read_next_header(reader, &entry);
    if (status == ARCHIVE_EOF) return false;
    // Error codes are negative and fall as they get worse. A warning still yields a usable header,
    // so only codes below ARCHIVE_WARN stop the extraction.
    if (status < ARCHIVE_WARN) fail(ErrorText(reader, "damaged"));
    return true;
}

// Refuses an entry that would write outside the folder.
void CheckEntry(archive_entry* entry, const Failure& fail) {
    const char* rawPath = archive_entry_pathname(entry);
    // A missing name becomes an empty path, which StaysInside refuses; ExtractAll relies on this
    // when it later builds a string from the name without a null test.
    const std::string path = rawPath ? rawPath : "";
    if (!StaysInside(path)) fail("the entry \"" + path + "\" would be written outside the folder");
    if (archive_entry_hardlink(entry)) fail("the entry \"" + path + "\" is a hard link");
    if (archive_entry_filetype(entry) == AE_IFLNK) {
        const char* target = archive_entry_symlink(entry);
        if (!target || !LinkStaysInside(path, target))
            fail("the link \"" + path + "\" points outside the folder");
    }
}

std::string TooMuchData() {
    return "more than " + std::to_string(ArchiveReader::kMaxBytes / (1024 * 1024)) + " MiB unpacked";
}

}  // namespace

void ArchiveReader::ExtractAll(const std::filesystem::path& archivePath,
                               const std::filesystem::path& folder) {
    const std::string name = archivePath.filename().string();
    const Failure fail = [&name](const std::string& why) {
        throw ArchiveError("Cannot extract " + name + ": " + why);
    };

    // First every header is checked, so a refused archive writes nothing at all.
    {
        auto reader = OpenForReading(archivePath, fail);
        std::uint64_t entries = 0;
        std::uint64_t declared = 0;
        archive_entry* entry = nullptr;
        while (NextEntry(reader.get(), entry, fail)) {
            if (++entries > kMaxEntries) fail("more than " + std::to_string(kMaxEntries) + " entries");
            CheckEntry(entry, fail);
            // An entry may declare no size, so this sum only catches an oversized archive early;
            // the byte count in the second pass covers the rest. The test for a positive size also
            // keeps a negative one out of the unsigned sum.
            if (archive_entry_size_is_set(entry) && archive_entry_size(entry) > 0)
                declared += static_cast<std::uint64_t>(archive_entry_size(entry));
            if (declared > kMaxBytes) fail(TooMuchData());
        }
    }

    // A reader only moves forward through the archive, so writing needs a fresh one.
    auto reader = OpenForReading(archivePath, fail);
    std::unique_ptr<archive, WriteCloser> writer(archive_write_disk_new());
    if (!writer) fail("out of memory");
    // Entry paths are checked (relative, no "..") before the folder is put in front of them, which
    // makes them absolute; so the absolute-path refusal stays with that check.
    archive_write_disk_set_options(writer.get(), ARCHIVE_EXTRACT_TIME | ARCHIVE_EXTRACT_SECURE_SYMLINKS |
                                                     ARCHIVE_EXTRACT_SECURE_NODOTDOT);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) fail("cannot create " + folder.string() + ": " + error.message());

    std::uint64_t bytes = 0;
    archive_entry* entry = nullptr;
    while (NextEntry(reader.get(), entry, fail)) {
        CheckEntry(entry, fail);
        // Copied before the entry's name is replaced below, because the error messages quote the
        // path as the archive gives it.
        const std::string path = archive_entry_pathname(entry);
        const std::filesystem::path destination = folder / path;
        archive_entry_set_pathname(entry, destination.c_str());
        if (archive_write_header(writer.get(), entry) < ARCHIVE_WARN)
            fail(ErrorText(writer.get(), "cannot write " + path));
        const void* block = nullptr;
        std::size_t size = 0;
        la_int64_t offset = 0;
        for (;;) {
            const int read = archive_read_data_block(reader.get(), &block, &size, &offset);
            if (read == ARCHIVE_EOF) break;
            if (read < ARCHIVE_WARN) fail(ErrorText(reader.get(), "damaged data"));
            // Counted before the write, so the block that crosses the limit is not written; a
            // total of exactly kMaxBytes still passes. Files finished before a failure here stay
            // on disk.
            bytes += size;
            if (bytes > kMaxBytes) fail(TooMuchData());
            if (archive_write_data_block(writer.get(), block, size, offset) < ARCHIVE_WARN)
                fail(ErrorText(writer.get(), "cannot write " + path));
        }
        if (archive_write_finish_entry(writer.get()) < ARCHIVE_WARN)
            fail(ErrorText(writer.get(), "cannot write " + path));
    }
    // Closing does the work libarchive leaves to the end, such as setting directory times. It is
    // called explicitly because the deleter discards its result, and a failure would go unnoticed.
    if (archive_write_close(writer.get()) < ARCHIVE_WARN) fail(ErrorText(writer.get(), "cannot finish"));
}

}  // namespace engine
