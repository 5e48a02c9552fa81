/*
 * Finds text files under a root folder and reads them whole. LoadText and Exists first pass the
 * path through CheckAllowed, then Locate joins it to the root and tries the extensions. The root
 * is worked out again on each lookup, so a SetRoot call or a changed environment variable takes
 * effect at once.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {

// The root given with SetRoot, if any.
std::filesystem::path& ChosenRoot() {
    // Built on the first call, so SetRoot works even while other files' globals are still being
    // set up.
    static std::filesystem::path root;
    return root;
}

std::filesystem::path BesideExecutable() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return {};
    auto folder = exe.parent_path() / "resources";
    return std::filesystem::is_directory(folder, ec) ? folder : std::filesystem::path{};
}

// Refuses ".." anywhere, even inside a name such as "a..b". A NUL is refused because the system
// would end the file name there.
bool IsAllowed(std::string_view path) {
    if (path.empty() || path.find('\0') != std::string_view::npos) return false;
    if (path.find("..") != std::string_view::npos) return false;
    return !std::filesystem::path{std::string(path)}.has_root_path();
}

// The file a resource path names, trying each accepted form in order; empty when none exists.
std::filesystem::path Locate(std::string_view path) {
    const auto base = Resources::Root() / std::filesystem::path{std::string(path)};
    std::error_code ec;
    for (const char* extension : {".json", ".txt", ""}) {
        // Appended, not swapped in: "level.1" becomes "level.1.json", where replace_extension
        // would lose the ".1".
        std::filesystem::path candidate = base.string() + extension;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
    }
    return {};
}

bool CheckAllowed(std::string_view path) {
    if (IsAllowed(path)) return true;
    Log::Error("Resources: refused path \"" + std::string(path) + "\"");
    return false;
}

}  // namespace

void Resources::SetRoot(std::filesystem::path root) {
    ChosenRoot() = std::move(root);
}

std::filesystem::path Resources::Root() {
    if (!ChosenRoot().empty()) return ChosenRoot();
    // A variable that is set but empty counts as unset.
    if (const char* env = std::getenv("GAMEHUB_RESOURCES"); env != nullptr && *env != '\0') return env;
    if (auto beside = BesideExecutable(); !beside.empty()) return beside;
    return "resources";
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (!CheckAllowed(path)) return std::nullopt;
    const auto file = Locate(path);
    if (file.empty()) {
        Log::Warning("Resource not found: " + std::string(path));
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error("Resources: cannot read " + file.string());
        return std::nullopt;
    }
    // An empty file gives an empty string, not nullopt.
    return text;
}

// A refused path still logs an error here, but a missing file gives false without LoadText's
// warning.
bool Resources::Exists(std::string_view path) {
    return CheckAllowed(path) && !Locate(path).empty();
}

}  // namespace engine
