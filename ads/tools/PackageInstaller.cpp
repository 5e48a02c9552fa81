/*
 * Installs an archive as a routine spread over frames. UnzipAndInstall creates a carrier object,
 * starts the routine on it and returns a shared task for the caller to poll. The routine extracts
 * the archive, then either imports the first package found or copies the named folders, and
 * records a result or an error before setting `done`. Folder listings are sorted, so the choice of
 * "first" doesn't depend on the file system's order.
 */
#include "ads/tools/PackageInstaller.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/resources/Resources.h"
#include "engine/services/ArchiveReader.h"

namespace Orvik {
namespace {

namespace fs = std::filesystem;

// Owns the install routine; its object goes when the routine ends.
class InstallRunner : public engine::Component {
  public:
    std::string TypeName() const override { return "PackageInstaller"; }
};

bool IsRealDirectory(const fs::path& path) {
    std::error_code error;
    // symlink_status looks at a link itself, so a link to a folder is refused. The error code
    // makes a missing path answer false instead of throwing.
    return fs::symlink_status(path, error).type() == fs::file_type::directory;
}

// The entries of `folder` in name order.
std::vector<fs::directory_entry> Listing(const fs::path& folder) {
    std::vector<fs::directory_entry> entries{fs::directory_iterator(folder), fs::directory_iterator()};
    std::sort(entries.begin(), entries.end(),
              [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
    return entries;
}

std::optional<fs::path> FirstPackage(const fs::path& folder) {
    std::vector<fs::path> packages;
    // Searches every depth and compares whole paths, so "a/z.orvikpkg" comes before "b.orvikpkg".
    // Links are left out explicitly because is_regular_file follows them.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && !entry.is_symlink() &&
            entry.path().extension() == PackageInstaller::kPackageExtension)
            packages.push_back(entry.path());
    if (packages.empty()) return std::nullopt;
    return *std::min_element(packages.begin(), packages.end());
}

std::optional<fs::path> FirstSubfolder(const fs::path& folder) {
    for (const auto& entry : Listing(folder))
        if (IsRealDirectory(entry.path())) return entry.path();
    return std::nullopt;
}

// The name's last part after "/", or none for a name that could reach outside the archive's folder.
std::optional<std::string> LastPart(const std::string& name) {
    // "Art/Icons" gives "Icons", while "/Art", "Art/../Icons" and "Art/" give none.
    if (name.empty() || name.front() == '/') return std::nullopt;
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        parts.push_back(name.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    for (const auto& part : parts)
        if (part == "..") return std::nullopt;
    if (parts.back().empty() || parts.back() == ".") return std::nullopt;
    return parts.back();
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// could dangle after the first wait.
engine::Routine Install(std::shared_ptr<InstallTask> task, std::string zipPath,
                        std::vector<std::string> names, fs::path dataPath) {
    int copied = 0;
    try {
        const fs::path archive(zipPath);
        const fs::path extractFolder = archive.parent_path() / ("Extract-" + archive.filename().string());
        engine::ArchiveReader::ExtractAll(archive, extractFolder);
        if (const auto package = FirstPackage(extractFolder)) {
            PackageInstaller::ImportPackage(*package);
            task->result = true;
        } else if (const auto subfolder = FirstSubfolder(extractFolder); names.empty() || !subfolder) {
            // Without this case an empty name list would compare 0 copied with 0 names and count
            // as success.
            task->result = false;
        } else {
            for (const std::string& name : names) {
                const auto last = LastPart(name);
                // The source keeps the full name but the target only its last part, so "A/Icons"
                // and "B/Icons" both land in "Icons", the later overwriting files of the same
                // name.
                const fs::path source = *subfolder / name;
                // A skipped name doesn't stop the others, but it keeps the count short: two
                // folders copied out of three names end as false.
                if (!last || !IsRealDirectory(source)) continue;
                PackageInstaller::Copy(source.string(), (dataPath / *last).string());
                ++copied;
                co_await engine::Wait::NextFrame{};
            }
            task->result = copied == static_cast<int>(names.size());
        }
    } catch (const std::exception& error) {
        // `result` stays false here, and folders copied before the failure remain in place.
        task->error = error.what();
    }
    // Set last, on success and failure alike, so a caller that sees `done` can read the other
    // fields, and a loop waiting on it ends.
    task->done = true;
}

}  // namespace

std::shared_ptr<const InstallTask> PackageInstaller::UnzipAndInstall(const std::string& zipPath,
                                                                     const std::vector<std::string>& names) {
    return UnzipAndInstall(zipPath, names, engine::Resources::Root());
}

std::shared_ptr<const InstallTask> PackageInstaller::UnzipAndInstall(const std::string& zipPath,
                                                                     const std::vector<std::string>& names,
                                                                     const std::filesystem::path& dataPath) {
    auto task = std::make_shared<InstallTask>();
    engine::SceneObject* object = engine::SceneObject::Create("PackageInstaller");
    // Keeps a scene load from removing the object that carries the routine.
    engine::KeepAcrossScenes(object);
    auto* runner = object->AddComponent<InstallRunner>();
    // The lambda captures nothing and receives everything as parameters, which are copied into the
    // coroutine's frame; captures would be lost with the temporary lambda. The routine holds its
    // own share of the task, so the caller may drop theirs.
    runner->StartRoutine([](std::shared_ptr<InstallTask> t, std::string zip, std::vector<std::string> list,
                            fs::path data, engine::Ref<engine::SceneObject> owner) -> engine::Routine {
        co_await Install(t, std::move(zip), std::move(list), std::move(data));
        if (owner) engine::Destroy(owner.get());
    }(task, zipPath, names, dataPath, engine::Ref<engine::SceneObject>(object)));
    return task;
}

void PackageInstaller::Copy(const std::string& sourceDirectory, const std::string& targetDirectory) {
    CopyAll(sourceDirectory, targetDirectory);
}

void PackageInstaller::CopyAll(const std::filesystem::path& source, const std::filesystem::path& target) {
    fs::create_directories(target);
    // Listed once for both passes: files of this level first, then subfolders by recursion. Files
    // found only in the target are left alone.
    const std::vector<fs::directory_entry> entries = Listing(source);
    for (const auto& entry : entries)
        if (entry.symlink_status().type() == fs::file_type::regular)
            fs::copy_file(entry.path(), target / entry.path().filename(),
                          fs::copy_options::overwrite_existing);
    for (const auto& entry : entries)
        if (entry.symlink_status().type() == fs::file_type::directory)
            CopyAll(entry.path(), target / entry.path().filename());
}

// Install takes a normal return as success; a std::exception thrown here would end up in the
// task's `error`.
void PackageInstaller::ImportPackage(const std::filesystem::path& packagePath) {
    engine::Log::Info("PackageInstaller: importing the package " + packagePath.filename().string());
}

}  // namespace Orvik
