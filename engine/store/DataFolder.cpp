#include "engine/store/DataFolder.h"

#include <cstdlib>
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

std::filesystem::path TempFallback() {
    std::error_code ec;
    auto temp = std::filesystem::temp_directory_path(ec);
    if (ec) temp = "/tmp";
    auto folder = temp / kAppFolder;
    std::filesystem::create_directories(folder, ec);
    return folder;
}

std::filesystem::path Resolve() {
    const auto wanted = S().chosen.empty() ? DefaultFolder() : S().chosen;
    std::string why = "no home folder";
    if (!wanted.empty() && EnsureFolder(wanted, why)) return wanted;
    const auto fallback = TempFallback();
    Log::Error("DataFolder: cannot use " + wanted.string() + " (" + why + "); using " +
               fallback.string());
    return fallback;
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
    S().chosen = std::move(folder);
    S().resolved.clear();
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
