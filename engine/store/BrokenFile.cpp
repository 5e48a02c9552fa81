/*
 * Builds a free name from the file's own name and the current UTC time, then renames the file to
 * it, reporting failure through `why` instead of throwing.
 */
#include "engine/store/BrokenFile.h"

#include <ctime>
#include <system_error>

namespace engine {
namespace {

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

}  // namespace

std::filesystem::path BrokenFile::AsideName(const std::filesystem::path& file) {
    const auto base = file.string() + ".broken-" + UtcStamp();
    std::filesystem::path aside = base;
    std::error_code ec;
    // Counting starts at 2 because the name without a number is the first; the loop ends at the
    // first name not found.
    for (int n = 2; std::filesystem::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    return aside;
}

std::filesystem::path BrokenFile::MoveAside(const std::filesystem::path& file, std::string& why) {
    const auto aside = AsideName(file);
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
        why = ec.message();
        return {};
    }
    return aside;
}

}  // namespace engine
