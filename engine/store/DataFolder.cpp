#include "engine/store/DataFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* kAppFolder = "gamehub";

struct State {
    // The folder given with Set, if any.
    std::filesystem::path chosen;
    // The folder Path() settled on (created); empty until first use and after Set/Reset.
    std::filesystem::path resolved;
};

State& S() {
    static State s;
    return s;
}

// An environment value that is a usable absolute folder, else nothing (XDG ignores relative values).
std::optional<std::filesystem::path> AbsoluteEnv(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path p(value);
    if (!p.is_absolute()) return std::nullopt;
    return p;
}

std::filesystem::path DefaultFolder() {
    if (const auto xdg = AbsoluteEnv("XDG_DATA_HOME")) return *xdg / kAppFolder;
    if (const auto home = AbsoluteEnv("HOME")) return *home / ".local" / "share" / kAppFolder;
    return {};
}

bool EnsureFolder(const std::filesystem::path& folder, std::string& why) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (!std::filesystem::is_directory(folder, ec)) {
        why = "not a directory";
        return false;
    }
    return true;
}

// A file can be made and removed in the folder.
bool Writable(const std::filesystem::path& folder, std::string& why) {
    const auto probe = folder / (".write-check-" + std::to_string(::getpid()));
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    ::close(fd);
    std::error_code ec;
    std::filesystem::remove(probe, ec);
    return true;
}

// A folder under the system temp dir that only this user can reach: "gamehub-<uid>" when it is
// ours (or can be made), else a fresh private one. Never a folder another user could have made.
std::filesystem::path UserFallback() {
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    const uid_t uid = ::getuid();
    const auto folder = temp / (std::string(kAppFolder) + "-" + std::to_string(uid));
    if (::mkdir(folder.c_str(), 0700) == 0) return folder;
    struct stat info {};
    if (errno == EEXIST && ::lstat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
        info.st_uid == uid && (info.st_mode & 077) == 0)
        return folder;
    std::string pattern = (temp / (std::string(kAppFolder) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) != nullptr) return pattern;
    return {};
}

std::filesystem::path Resolve() {
    const bool chosen = !S().chosen.empty();
    const auto wanted = chosen ? S().chosen : DefaultFolder();
    std::string why = "no home folder";
    if (!wanted.empty() && EnsureFolder(wanted, why)) return wanted;
    const auto fallback = UserFallback();
    const std::string line = "DataFolder: cannot use " +
                             (wanted.empty() ? std::string("a home folder") : wanted.string()) + " (" + why +
                             "); using " + fallback.string();
    // The app refuses an explicit folder it cannot use before it gets here; other callers get the
    // private fallback all the same.
    if (chosen)
        Log::Error(line);
    else
        Log::Warning(line);
    return fallback.empty() ? wanted : fallback;
}

bool IsSafeName(std::string_view name) {
    if (name.empty()) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    if (name.find("..") != std::string_view::npos) return false;
    const std::filesystem::path p{std::string(name)};
    if (p.is_absolute() || p.has_root_path()) return false;
    // A name must end in a file name, not in a folder.
    return p.has_filename() && p.filename() != ".";
}

}  // namespace

void DataFolder::Set(std::filesystem::path folder) {
    // Made absolute at once, so the folder stays the same if the working folder changes and its
    // file names can become file:// addresses.
    std::error_code ec;
    if (!folder.empty()) {
        auto absolute = std::filesystem::absolute(folder, ec);
        if (!ec) folder = absolute.lexically_normal();
    }
    S().chosen = std::move(folder);
    S().resolved.clear();
}

bool DataFolder::CheckChosen(std::string& why) {
    if (S().chosen.empty()) return true;
    if (!EnsureFolder(S().chosen, why)) return false;
    if (!Writable(S().chosen, why)) return false;
    S().resolved = S().chosen;
    return true;
}

std::filesystem::path DataFolder::Path() {
    if (S().resolved.empty()) S().resolved = Resolve();
    return S().resolved;
}

void DataFolder::Reset() {
    S() = State{};
}

std::filesystem::path DataFolder::File(std::string_view name) {
    if (!IsSafeName(name)) {
        Log::Error("DataFolder: refused file name \"" + std::string(name) + "\"");
        return {};
    }
    return Path() / std::filesystem::path{std::string(name)};
}

}  // namespace engine
