#pragma once
// Opens a web link with the desktop's opener (xdg-open). The address is passed as one argument to a
// spawned process, never through a shell, and only http, https and mailto links are opened.
#include <string>

namespace engine {

bool OpenWithDesktop(const std::string& url);

}  // namespace engine
