/*
 * Checks a link's scheme and characters, then starts xdg-open with it as a separate process and
 * returns without waiting for it to finish.
 */
#include "engine/runner/DesktopLinks.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {
namespace {

bool HasAllowedScheme(const std::string& url) {
    for (const char* scheme : {"https://", "http://", "mailto:"}) {
        const std::string prefix(scheme);
        if (url.size() > prefix.size() && url.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

bool HasControlCharacters(const std::string& url) {
    // iscntrl needs values in the unsigned char range; a plain char may be negative for UTF-8
    // bytes.
    for (unsigned char c : url)
        if (std::iscntrl(c)) return true;
    return false;
}

}  // namespace

bool OpenWithDesktop(const std::string& url) {
    if (!HasAllowedScheme(url) || HasControlCharacters(url)) {
        Log::Error("Not opening a link that is not a web or mail address");
        return false;
    }
    std::string program = "xdg-open";
    std::string argument = url;
    // argv takes non-const pointers, hence the local copies of both strings.
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Error("Cannot open links here: xdg-open is not available");
        return false;
    }
    // The opener hands the link to the browser and exits; do not leave it behind as a zombie.
    int status = 0;
    waitpid(pid, &status, WNOHANG);
    // True means the opener was started, not that the link was shown.
    return true;
}

}  // namespace engine
