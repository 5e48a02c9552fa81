#pragma once
// Tooling: unpacks a package archive next to itself and copies chosen folders of it into the data
// folder, one folder a frame. Runs as a routine on an object of its own, which goes when it ends.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Orvik {

// How an install task ends: `result` once `done`, or `error` when something failed on the way.
struct InstallTask {
    bool done = false;
    bool result = false;
    std::optional<std::string> error;
};

class PackageInstaller {
  public:
    // Files with this extension are engine packages: one found in the archive is imported instead.
    static constexpr const char* kPackageExtension = ".orvikpkg";

    // Extracts `zipPath` into its folder + "/Extract-" + its file name. If the archive holds a package
    // file (the first in name order), imports it and ends true. Else copies, from the archive's first
    // folder (in name order), each folder named in `zipDirectoriesToImport` to `dataPath` + "/" + the
    // name's last part, waiting one frame after each copy; ends true when every name was copied. A name
    // that is absolute, has a ".." part or ends in "/" is never copied. `dataPath` defaults to the
    // resources folder.
    static std::shared_ptr<const InstallTask> UnzipAndInstall(
        const std::string& zipPath, const std::vector<std::string>& zipDirectoriesToImport);
    static std::shared_ptr<const InstallTask> UnzipAndInstall(
        const std::string& zipPath, const std::vector<std::string>& zipDirectoriesToImport,
        const std::filesystem::path& dataPath);

    // Copies one folder tree (see CopyAll).
    static void Copy(const std::string& sourceDirectory, const std::string& targetDirectory);
    // Creates `target` when needed and copies every file of `source` into it, overwriting, then every
    // subfolder the same way, in name order. Links are not followed (and not copied). Throws
    // std::filesystem::filesystem_error on a file error.
    static void CopyAll(const std::filesystem::path& source, const std::filesystem::path& target);

    // The engine package import step; in the app it only logs.
    static void ImportPackage(const std::filesystem::path& packagePath);
};

}  // namespace Orvik
