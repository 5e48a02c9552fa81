#pragma once
// Text resources by path, from the resources folder: "ironsource_conf" or "language/English", without
// extension, are looked up as <root>/<path>.json, then .txt, then the exact name.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
  public:
    // Uses `root` from now on; an empty path goes back to the default lookup.
    static void SetRoot(std::filesystem::path root);
    // The set root, else $GAMEHUB_RESOURCES, else "resources" beside the executable, else ./resources.
    static std::filesystem::path Root();
    // The resource's text; nullopt with a warning when there is none, with an error for a path that is
    // absolute or holds "..".
    static std::optional<std::string> LoadText(std::string_view path);
    static bool Exists(std::string_view path);
};

}  // namespace engine
