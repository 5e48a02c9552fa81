/*
 * Encodes a framebuffer as a four-channel PNG next to its destination and then renames it into
 * place, so a failed encode leaves an earlier picture at that path as it was.
 */
#include "engine/render/PngFile.h"

#include <stb/stb_image_write.h>

#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

bool PngFile::Write(const std::string& path, const Framebuffer& image) {
    if (image.width() <= 0 || image.height() <= 0) {
        Log::Error("Cannot write an empty picture to " + path);
        return false;
    }
    std::error_code ec;
    const std::filesystem::path target(path);
    // An error here goes unread, because the write below then fails and logs it.
    if (target.has_parent_path()) std::filesystem::create_directories(target.parent_path(), ec);
    const std::string temporary = path + ".tmp";
    const int ok = stbi_write_png(temporary.c_str(), image.width(), image.height(), 4, image.pixels().data(),
                                  image.width() * 4);
    if (!ok) {
        std::filesystem::remove(temporary, ec);
        Log::Error("Cannot write screenshot " + path);
        return false;
    }
    // Same directory, so the finished file replaces the target without a second copy.
    std::filesystem::rename(temporary, target, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        Log::Error("Cannot write screenshot " + path);
        return false;
    }
    return true;
}

}  // namespace engine
