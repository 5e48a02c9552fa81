#pragma once
// PNG files of framebuffers (stb_image_write), written through a temporary file so a reader never
// sees half a picture.
#include <string>

#include "engine/render/Framebuffer.h"

namespace engine {

class PngFile {
public:
    // False (with a log line) when the file cannot be written.
    static bool Write(const std::string& path, const Framebuffer& image);
};

}  // namespace engine
