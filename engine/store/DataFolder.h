#pragma once
// The folder that holds everything the app keeps between runs: the preference store and the games'
// save files. Chosen once per run (--data-dir, else the XDG data home) and created on first use.
#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
  public:
    // Uses `folder` (made absolute) from now on; an empty path goes back to the default lookup.
    static void Set(std::filesystem::path folder);
    // Whether the folder given with Set can hold the app's files: created when missing, and a file can
    // be written in it; `why` says what is wrong when not. True when no folder was set.
    static bool CheckChosen(std::string& why);
    // The set folder, else $XDG_DATA_HOME/gamehub, else ~/.local/share/gamehub. Created if missing; when it
    // cannot be created a line is logged (an error for a set folder, a warning for the default) and a
    // folder under the system temp dir that only this user can reach is used instead.
    static std::filesystem::path Path();
    static void Reset();
    // `name` joined to the folder. Names are the games' own relative file names; one that is empty,
    // absolute or holds ".." is refused with an error line and gives an empty path.
    static std::filesystem::path File(std::string_view name);
};

}  // namespace engine
