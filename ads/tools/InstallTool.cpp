/*
 * Runs a package install from a command line without the app's own loop. The arguments are parsed
 * first, so a bad command line returns before the engine world is touched. After that the world is
 * reset, the install task is started and frames are run by hand until it reports done; the world
 * is then reset again and the outcome becomes an exit code.
 */
#include "ads/tools/InstallTool.h"

#include <filesystem>
#include <optional>
#include <ostream>

#include "ads/tools/PackageInstaller.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Orvik {
namespace {

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Arguments {
    std::string archive;
    std::optional<std::string> target;
    std::vector<std::string> names;
};

// Options may stand anywhere; the first plain argument is the archive and later ones are folder
// names. On failure `error` is filled and nothing is returned.
std::optional<Arguments> Parse(const std::vector<std::string>& args, std::string& error) {
    Arguments parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--target") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = "--target needs a folder";
                return std::nullopt;
            }
            // Takes the next argument whatever it looks like, and steps past it so it isn't read
            // as a name. A repeated option overrides the earlier one.
            parsed.target = args[++i];
        } else if (arg.starts_with("--")) {
            error = "unknown option " + arg;
            return std::nullopt;
        } else if (parsed.archive.empty()) {
            parsed.archive = arg;
        } else {
            parsed.names.push_back(arg);
        }
    }
    if (parsed.archive.empty()) {
        error = "no archive given";
        return std::nullopt;
    }
    return parsed;
}

}  // namespace

std::string InstallTool::Usage() {
    return "usage: orvik-install ARCHIVE [--target DIR] [NAME...]\n"
           "  Unpacks ARCHIVE beside itself (into Extract-<file name>). If it holds a package file, imports\n"
           "  it; else copies each NAME folder of the archive's first folder into DIR (the resources\n"
           "  folder by default). Prints true when everything was installed (exit 0), false when not\n"
           "  (exit 1), or the error (exit 2).\n";
}

int InstallTool::Run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::string error;
    const std::optional<Arguments> parsed = Parse(args, error);
    if (!parsed) {
        err << "orvik-install: " << error << "\n" << Usage();
        return kFailed;
    }
    engine::Frame::ResetWorld();
    // The sink holds a reference to `err`, so it has to be removed before this call returns.
    const int sink = engine::Log::AddSink([&err](const engine::LogLine& line) { err << line.text << "\n"; });
    const std::filesystem::path target =
        parsed->target ? std::filesystem::path(*parsed->target) : engine::Resources::Root();
    const auto task = PackageInstaller::UnzipAndInstall(parsed->archive, parsed->names, target);
    while (!task->done) engine::Frame::Run(kFrameSeconds);
    engine::Log::RemoveSink(sink);
    engine::Frame::ResetWorld();
    if (task->error) {
        out << *task->error << "\n";
        return kFailed;
    }
    out << (task->result ? "true" : "false") << "\n";
    return task->result ? kInstalled : kNotInstalled;
}

}  // namespace Orvik
