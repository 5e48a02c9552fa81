/*
 * Reads and writes whole text files, reporting failures as exceptions. Both readers go through one
 * helper that keeps a missing file apart from an unreadable one, then turn the missing case into
 * empty text. Replacing a file goes through AtomicFile, while appending writes to the file in
 * place.
 */
#include "ads/tools/FileServices.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/store/AtomicFile.h"

namespace Orvik {
namespace {

std::optional<std::string> ReadAll(const std::string& path) {
    std::error_code error;
    const auto status = std::filesystem::status(path, error);
    // Tested before `error`, which can be set for a missing file too; the other order would throw
    // instead of returning none.
    if (status.type() == std::filesystem::file_type::not_found) return std::nullopt;
    if (error) throw std::runtime_error("Cannot read " + path + ": " + error.message());
    if (status.type() != std::filesystem::file_type::regular)
        throw std::runtime_error("Cannot read " + path + ": not a file");
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("Cannot read " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("Cannot read " + path);
    return text;
}

}  // namespace

void FileServices::WriteContentToTextFile(const std::string& path, const std::string& content, bool append) {
    if (!append) {
        if (!engine::AtomicFile::Write(path, content + "\n"))
            throw std::runtime_error("Cannot write " + path);
        return;
    }
    std::ofstream out(path, std::ios::binary | std::ios::app);
    if (!out) throw std::runtime_error("Cannot open " + path + " to append");
    out << content << '\n';
    // Closing flushes the buffered text, so a write that fails only at that point is still caught
    // by the check below.
    out.close();
    if (!out) throw std::runtime_error("Cannot write " + path);
}

std::string FileServices::ReadContentFromTextFile(const std::string& path) {
    return ReadAll(path).value_or("");
}

std::string FileServices::ReadContentFromTextFile(const std::string& path,
                                                  const std::string& nextLineSeparator) {
    const std::optional<std::string> text = ReadAll(path);
    if (!text) return "";
    std::string joined;
    std::size_t start = 0;
    while (start < text->size()) {
        const std::size_t end = text->find_first_of("\r\n", start);
        if (end == std::string::npos) {
            // A last line without a line end gets the separator too.
            joined += text->substr(start) + nextLineSeparator;
            break;
        }
        joined += text->substr(start, end - start) + nextLineSeparator;
        // Steps over "\r\n" as one line end. With separator "|", "a\r\nb\n" gives "a|b|", and an
        // empty line adds a lone "|".
        start = end + ((*text)[end] == '\r' && end + 1 < text->size() && (*text)[end + 1] == '\n' ? 2 : 1);
    }
    return joined;
}

}  // namespace Orvik
