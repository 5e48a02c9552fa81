#pragma once
// Tooling: small text-file reads and writes. A missing file reads as ""; any other file error throws
// std::runtime_error naming the file.
#include <string>

namespace Orvik {

class FileServices {
  public:
    // Writes `content` and a line end, appended to the file or replacing it (atomically).
    static void WriteContentToTextFile(const std::string& path, const std::string& content, bool append);
    // The whole text.
    static std::string ReadContentFromTextFile(const std::string& path);
    // Every line (split at "\r\n", "\n" or "\r"; nothing after a final line end), each followed by
    // `nextLineSeparator`.
    static std::string ReadContentFromTextFile(const std::string& path, const std::string& nextLineSeparator);
};

}  // namespace Orvik

// The older generation's twin.
namespace Tools {
using FileServices = Orvik::FileServices;
}  // namespace Tools
