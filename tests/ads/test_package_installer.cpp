// The package installer and the file services on archives and files the tests make: packages,
// folder copies a frame apart, entries and names that try to reach outside, and the command-line tool.
#include <gtest/gtest.h>

#include <archive.h>
#include <archive_entry.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ads/tools/FileServices.h"
#include "ads/tools/InstallTool.h"
#include "ads/tools/PackageInstaller.h"
#include "engine/core/Engine.h"
#include "engine/services/ArchiveReader.h"
#include "tests/support/TestApp.h"

namespace fs = std::filesystem;
using Orvik::PackageInstaller;

namespace {

// A test archive's entry, filled by position as path, content, kind. A plain pair such as
// {"a.txt", "alpha"} is therefore a regular file, because `kind` falls back to File.
struct Entry {
    std::string path;
    // The bytes of a File, but the target of a Link or HardLink; a Folder leaves it empty.
    std::string content;
    enum class Kind { File, Folder, Link, HardLink } kind = Kind::File;
};

Entry Folder(std::string path) {
    return {std::move(path), "", Entry::Kind::Folder};
}
Entry Link(std::string path, std::string target) {
    return {std::move(path), std::move(target), Entry::Kind::Link};
}

// Writes an archive of `entries` (7-Zip unless `tar`).
void MakeArchive(const fs::path& file, const std::vector<Entry>& entries, bool tar = false) {
    // The format has to be set before the file is opened, and each entry's header has to be
    // written before its data. The cases with links or absolute paths ask for tar.
    archive* writer = archive_write_new();
    tar ? archive_write_set_format_pax_restricted(writer) : archive_write_set_format_7zip(writer);
    // A failed ASSERT returns from this helper alone, not from the test that called it, and it
    // needs a function returning void.
    ASSERT_EQ(archive_write_open_filename(writer, file.c_str()), ARCHIVE_OK);
    for (const Entry& e : entries) {
        archive_entry* entry = archive_entry_new();
        archive_entry_set_pathname(entry, e.path.c_str());
        archive_entry_set_perm(entry, 0644);
        switch (e.kind) {
            case Entry::Kind::File:
                archive_entry_set_filetype(entry, AE_IFREG);
                // The header carries the size, so it must be known before archive_write_header and
                // match the bytes written after it.
                archive_entry_set_size(entry, static_cast<la_int64_t>(e.content.size()));
                break;
            case Entry::Kind::Folder:
                archive_entry_set_filetype(entry, AE_IFDIR);
                archive_entry_set_perm(entry, 0755);
                break;
            case Entry::Kind::Link:
                archive_entry_set_filetype(entry, AE_IFLNK);
                archive_entry_set_symlink(entry, e.content.c_str());
                break;
            case Entry::Kind::HardLink:
                archive_entry_set_filetype(entry, AE_IFREG);
                // A hard link is a regular entry that names another path. It gets no size here
                // because no data follows it.
                archive_entry_set_hardlink(entry, e.content.c_str());
                break;
        }
        archive_write_header(writer, entry);
        // Only files have a body. A link's `content` has already gone into the header as its
        // target.
        if (e.kind == Entry::Kind::File) archive_write_data(writer, e.content.data(), e.content.size());
        archive_entry_free(entry);
    }
    // Closing writes what the format keeps for the end of the archive, so the file can be read
    // only after this.
    archive_write_close(writer);
    archive_write_free(writer);
}

std::string Read(const fs::path& file) {
    // Binary mode keeps line ends as they are on disk, which the exact comparisons rely on. A file
    // that cannot be opened reads as "", so comparing it with expected text fails.
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every path below `folder`, relative, sorted.
std::vector<std::string> Tree(const fs::path& folder) {
    std::vector<std::string> paths;
    // A missing folder gives an empty list, where the iterator would throw. Tree(x).empty() thus
    // means "nothing there", whether or not the folder was ever made.
    if (!fs::exists(folder)) return paths;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        paths.push_back(fs::relative(entry.path(), folder).generic_string());
    // Directory iteration has no fixed order, so the list is sorted before tests compare it with a
    // literal one.
    std::sort(paths.begin(), paths.end());
    return paths;
}

// Gives each test a temporary folder with `work` for archives and `target` for installed files.
// The two are siblings, so anything that climbs out of `work` lands where a test can look for it.
class InstallerTest : public ::testing::Test {
  protected:
    // The members are built before this body runs, so `folder` already has its path here.
    InstallerTest() {
        fs::create_directories(work());
        fs::create_directories(target());
    }
    fs::path work() const { return folder.path() / "work"; }
    fs::path target() const { return folder.path() / "target"; }
    fs::path archive(const char* name = "pack.7z") const { return work() / name; }
    // Runs the task to its end; returns the frames it took after the call.
    int Finish(const std::shared_ptr<const Orvik::InstallTask>& task) {
        int frames = 0;
        // The limit of 100 frames keeps a task that never ends from hanging the run. Reaching it
        // is no failure here, so tests check `done` themselves. A task that ended inside the call
        // gives 0.
        while (!task->done && frames < 100) {
            engine.Frames(1);
            ++frames;
        }
        return frames;
    }

    testing_support::TempFolder folder;
    testing_support::BareEngine engine;
    engine::LogCapture log;
};

// One top folder, Root, with two folders to install. The names passed to the installer are
// relative to Root: "Assets/sub" means Root/Assets/sub.
const std::vector<Entry> kAssets = {
    Folder("Root"),
    Folder("Root/Assets"),
    {"Root/Assets/a.txt", "alpha"},
    Folder("Root/Assets/sub"),
    {"Root/Assets/sub/b.txt", "beta"},
    Folder("Root/More"),
    {"Root/More/c.txt", "gamma"},
};

// With a package file in the archive, the requested "Assets" folder is left uncopied although it
// exists, and the result is still true.
TEST_F(InstallerTest, APackageFileIsImportedAndNothingIsCopied) {
    MakeArchive(archive(), {Folder("Root"),
                            Folder("Root/Assets"),
                            {"Root/Assets/a.txt", "alpha"},
                            {"Root/b.orvikpkg", "pkg"},
                            {"Root/Assets/a.orvikpkg", "pkg"}});
    const auto task = PackageInstaller::UnzipAndInstall(archive().string(), {"Assets"}, target());
    Finish(task);
    ASSERT_TRUE(task->done);
    // The message after << is evaluated only when the check fails, which is when `error` holds a
    // value, so the dereference is valid. The same pattern is used further down.
    EXPECT_FALSE(task->error.has_value()) << *task->error;
    EXPECT_TRUE(task->result);
    EXPECT_TRUE(Tree(target()).empty());
    // b.orvikpkg comes earlier in the archive, so naming a.orvikpkg shows that archive order does
    // not decide.
    EXPECT_TRUE(log.Contains("PackageInstaller: importing the package a.orvikpkg"))
        << "the first in name order";
    // Extraction goes to "Extract-" plus the archive's file name, beside the archive, and keeps
    // the archive's own folders.
    EXPECT_EQ(Read(work() / "Extract-pack.7z" / "Root" / "Assets" / "a.txt"), "alpha");
    EXPECT_EQ(engine::SceneObject::Find("PackageInstaller"), nullptr)
        << "the task's object goes when it ends";
}

TEST_F(InstallerTest, FoldersAreCopiedAFrameApartAndAMissingOneMakesTheResultFalse) {
    MakeArchive(archive(), kAssets);
    // The missing name stands between two good ones to show that it neither stops the later copy
    // nor takes a frame of its own.
    const auto task =
        PackageInstaller::UnzipAndInstall(archive().string(), {"Assets", "Missing", "More"}, target());
    EXPECT_EQ(Tree(target()),
              (std::vector<std::string>{"Assets", "Assets/a.txt", "Assets/sub", "Assets/sub/b.txt"}))
        << "the first copy happens inside the call";
    // This single frame passes over "Missing" and copies "More".
    engine.Frames(1);
    EXPECT_TRUE(fs::exists(target() / "More" / "c.txt")) << "the missing name costs no frame";
    Finish(task);
    EXPECT_TRUE(task->done);
    EXPECT_FALSE(task->result);
    EXPECT_EQ(Read(target() / "Assets" / "sub" / "b.txt"), "beta");

    // Removing the whole target means the next installs have to create it again. It also clears
    // the earlier copies, so they cannot satisfy the checks below.
    fs::remove_all(target());
    const auto all =
        PackageInstaller::UnzipAndInstall(archive().string(), {"Assets", "Root2/More"}, target());
    Finish(all);
    EXPECT_FALSE(all->result) << "Root2 is no folder of the archive's first folder";
    const auto both = PackageInstaller::UnzipAndInstall(archive().string(), {"More", "Assets/sub"}, target());
    Finish(both);
    EXPECT_TRUE(both->result);
    // "Assets/sub" arrives as target/sub, not as target/Assets/sub.
    EXPECT_EQ(Read(target() / "sub" / "b.txt"), "beta") << "copied under the name's last part";
}

TEST_F(InstallerTest, NoNamesOrNoFolderInTheArchiveEndsFalse) {
    MakeArchive(archive(), kAssets);
    // An empty list of names counts as not installed, not as success with nothing to do.
    const auto none = PackageInstaller::UnzipAndInstall(archive().string(), {}, target());
    Finish(none);
    EXPECT_TRUE(none->done);
    EXPECT_FALSE(none->result);
    // a.txt lies at the archive's top level, so there is no first folder to look in, even though
    // an entry has exactly the requested name.
    MakeArchive(archive("flat.7z"), {{"a.txt", "alpha"}});
    const auto flat = PackageInstaller::UnzipAndInstall(archive("flat.7z").string(), {"a.txt"}, target());
    Finish(flat);
    EXPECT_FALSE(flat->result);
    EXPECT_TRUE(Tree(target()).empty());
}

TEST_F(InstallerTest, NamesThatReachOutsideAreNeverCopied) {
    MakeArchive(archive(), kAssets);
    // Stands beside Root in the extraction folder, so "../Secret" names a folder that exists when
    // the task starts and is not just another missing name.
    fs::create_directories(work() / "Extract-pack.7z" / "Secret");
    // "Assets/../More" would lead to a real folder inside Root and is still not copied. "Assets/",
    // "More/." and "" have no usable last part to name the copy by. Such names give a false result
    // without an error, as a missing folder does.
    for (const std::string name : {"/etc", "../Secret", "Assets/../More", "Assets/", "More/.", ""}) {
        const auto task = PackageInstaller::UnzipAndInstall(archive().string(), {name}, target());
        Finish(task);
        EXPECT_FALSE(task->error.has_value()) << name;
        EXPECT_FALSE(task->result) << name;
    }
    EXPECT_TRUE(Tree(target()).empty());
}

TEST_F(InstallerTest, EntriesThatReachOutsideStopTheTaskAndWriteNothing) {
    struct Case {
        const char* what;
        std::vector<Entry> entries;
        bool tar;
    };
    // An absolute path beside `work` and `target`, used as an entry's name in the "absolute" case.
    const std::string outside = (folder.path() / "outside.txt").string();
    // Each case puts the good Root/ok.txt ahead of the bad entry. If entries were written while
    // being checked, ok.txt would be left behind and the empty-tree check below would fail.
    const std::vector<Case> cases = {
        {"parent", {Folder("Root"), {"Root/ok.txt", "ok"}, {"../evil.txt", "evil"}}, false},
        {"inner parent", {{"Root/ok.txt", "ok"}, {"Root/../../evil.txt", "evil"}}, false},
        {"absolute", {{"Root/ok.txt", "ok"}, {outside, "evil"}}, true},
        {"link out",
         {{"Root/ok.txt", "ok"}, Link("Root/out", "../../.."), {"Root/out/evil.txt", "evil"}},
         true},
        {"absolute link", {{"Root/ok.txt", "ok"}, Link("Root/etc", "/etc")}, true},
        {"hard link", {{"Root/ok.txt", "ok"}, {"Root/hard", "/etc/hostname", Entry::Kind::HardLink}}, true},
    };
    for (const Case& c : cases) {
        const fs::path file = archive(c.tar ? "bad.tar" : "bad.7z");
        MakeArchive(file, c.entries, c.tar);
        const auto task = PackageInstaller::UnzipAndInstall(file.string(), {"Root"}, target());
        Finish(task);
        ASSERT_TRUE(task->done) << c.what;
        // This must be an ASSERT, since the next line dereferences the error.
        ASSERT_TRUE(task->error.has_value()) << c.what;
        EXPECT_NE(task->error->find(file.filename().string()), std::string::npos) << *task->error;
        // Where both parent cases would land: from work/Extract-bad.7z, "../evil.txt" and
        // "Root/../../evil.txt" each climb one level above the extraction folder.
        EXPECT_FALSE(fs::exists(work() / "evil.txt")) << c.what;
        // Where "link out" would land: from Extract-bad.tar/Root, "../../.." climbs past the
        // extraction folder and `work` to the temporary folder.
        EXPECT_FALSE(fs::exists(folder.path() / "evil.txt")) << c.what;
        EXPECT_FALSE(fs::exists(outside)) << c.what;
        EXPECT_TRUE(Tree(work() / ("Extract-" + file.filename().string())).empty())
            << c.what << ": a refused archive writes nothing";
        EXPECT_TRUE(Tree(target()).empty()) << c.what;
    }
}

// Both links stay within the archive's tree, so the archive is accepted, unlike the ones whose
// links lead outside.
TEST_F(InstallerTest, LinksInsideTheArchiveAreKeptButNeverFollowedWhenCopying) {
    MakeArchive(archive("links.tar"),
                {Folder("Root"),
                 Folder("Root/Assets"),
                 {"Root/Assets/real.txt", "real"},
                 Link("Root/Assets/alias.txt", "real.txt"),
                 Link("Root/Assets/up", "..")},
                true);
    const auto task = PackageInstaller::UnzipAndInstall(archive("links.tar").string(), {"Assets"}, target());
    Finish(task);
    EXPECT_FALSE(task->error.has_value()) << *task->error;
    EXPECT_TRUE(task->result);
    // alias.txt is not copied, not even as a second copy of real.txt. Following `up` would lead
    // back to Root, which contains Assets again, and so on without end.
    EXPECT_EQ(Tree(target()), (std::vector<std::string>{"Assets", "Assets/real.txt"}));
}

TEST_F(InstallerTest, DamagedOrMissingArchivesEndWithAnError) {
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // installer opens the file.
    std::ofstream(archive("junk.7z")) << "not an archive at all";
    for (const fs::path& file : {archive("junk.7z"), archive("none.7z")}) {
        const auto task = PackageInstaller::UnzipAndInstall(file.string(), {"Root"}, target());
        Finish(task);
        EXPECT_TRUE(task->done);
        EXPECT_TRUE(task->error.has_value()) << file;
    }
}

TEST_F(InstallerTest, TooManyEntriesAreRefusedBeforeAnythingIsWritten) {
    std::vector<Entry> many;
    many.reserve(engine::ArchiveReader::kMaxEntries + 1);
    // The <= makes one entry more than the limit: f0 to f100000 is 100001 entries.
    for (std::uint64_t i = 0; i <= engine::ArchiveReader::kMaxEntries; ++i)
        many.push_back({"f" + std::to_string(i), ""});
    MakeArchive(archive("many.7z"), many);
    const auto task = PackageInstaller::UnzipAndInstall(archive("many.7z").string(), {"Root"}, target());
    Finish(task);
    ASSERT_TRUE(task->error.has_value());
    // The number is written out here, so changing kMaxEntries means changing this text as well.
    EXPECT_NE(task->error->find("more than 100000 entries"), std::string::npos) << *task->error;
    EXPECT_TRUE(Tree(work() / "Extract-many.7z").empty());
}

// Exit code 0 means every name was installed, 1 that some name was not, and 2 that the archive
// failed or the arguments were wrong.
TEST_F(InstallerTest, TheToolPrintsWhetherEveryNameWasInstalled) {
    MakeArchive(archive(), kAssets);
    struct Case {
        std::vector<std::string> args;
        int exit;
        std::string out;
    };
    const std::string a = archive().string();
    const std::string t = target().string();
    const std::vector<Case> cases = {
        {{a, "--target", t, "Assets", "More"}, 0, "true\n"},
        {{a, "--target", t, "Assets", "Missing"}, 1, "false\n"},
        {{(work() / "none.7z").string(), "--target", t, "Assets"}, 2, ""},
        {{}, 2, ""},
        {{a, "--target"}, 2, ""},
        {{a, "--force"}, 2, ""},
    };
    for (const Case& c : cases) {
        std::ostringstream out, err;
        EXPECT_EQ(Orvik::InstallTool::Run(c.args, out, err), c.exit) << testing::PrintToString(c.args);
        // An empty `out` in a case means that no exact output is expected. Of those cases only the
        // missing archive has four arguments. Its error goes to `out`, while wrong arguments print
        // the usage to `err`.
        if (!c.out.empty()) {
            EXPECT_EQ(out.str(), c.out);
        } else if (c.args.size() == 4) {
            EXPECT_NE(out.str().find("none.7z"), std::string::npos) << "the error: " << out.str();
        } else {
            EXPECT_NE(err.str().find("usage: orvik-install"), std::string::npos);
        }
    }
    // Written by the first case, the only one that asks for "More".
    EXPECT_EQ(Read(target() / "More" / "c.txt"), "gamma");
}

class FileServicesTest : public ::testing::Test {
  protected:
    std::string Path(const char* name) const { return (folder.path() / name).string(); }
    testing_support::TempFolder folder;
    testing_support::BareEngine engine;
};

// The separator follows every line, the last one too even without a line end: "a\r\nb" gives
// "a;b;". "\r\n" counts as one end, so only a blank line gives ";;", and an empty file gives "".
TEST_F(FileServicesTest, LinesAreSplitAtEveryKindOfLineEnd) {
    struct Case {
        const char* text;
        const char* joined;
    };
    const Case cases[] = {
        {"a\nb\n", "a;b;"}, {"a\r\nb", "a;b;"},  {"a\rb\r", "a;b;"},          {"", ""},
        {"\n", ";"},        {"a\n\nb", "a;;b;"}, {"a\r\n\r\nb\r\n", "a;;b;"},
    };
    for (const Case& c : cases) {
        // Binary mode keeps "\r\n" from being changed on the way to disk.
        std::ofstream(Path("lines.txt"), std::ios::binary) << c.text;
        EXPECT_EQ(Orvik::FileServices::ReadContentFromTextFile(Path("lines.txt"), ";"), c.joined) << c.text;
        // Without a separator the text comes back unchanged, line ends included.
        EXPECT_EQ(Orvik::FileServices::ReadContentFromTextFile(Path("lines.txt")), c.text);
    }
    // A missing file reads as empty, whereas reading a folder throws, as the next test shows.
    EXPECT_EQ(Orvik::FileServices::ReadContentFromTextFile(Path("missing.txt")), "");
    EXPECT_EQ(Tools::FileServices::ReadContentFromTextFile(Path("missing.txt"), ";"), "");
}

TEST_F(FileServicesTest, WritesAppendOrReplaceAndOtherErrorsThrow) {
    Orvik::FileServices::WriteContentToTextFile(Path("out.txt"), "x", true);
    Orvik::FileServices::WriteContentToTextFile(Path("out.txt"), "x", true);
    // Each write adds a line end of its own, in both modes, and appending creates the file when it
    // is not there yet.
    EXPECT_EQ(Read(Path("out.txt")), "x\nx\n");
    Orvik::FileServices::WriteContentToTextFile(Path("out.txt"), "y", false);
    EXPECT_EQ(Read(Path("out.txt")), "y\n");
    // Missing parent folders are not created, whether replacing or appending.
    EXPECT_THROW(Orvik::FileServices::WriteContentToTextFile(Path("no/such/dir.txt"), "x", false),
                 std::runtime_error);
    EXPECT_THROW(Orvik::FileServices::WriteContentToTextFile(Path("no/such/dir.txt"), "x", true),
                 std::runtime_error);
    EXPECT_THROW(Orvik::FileServices::ReadContentFromTextFile(folder.path().string()), std::runtime_error);
}

}  // namespace
