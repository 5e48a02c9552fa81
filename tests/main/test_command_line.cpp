// The executable as a person or a test script meets it: bad options and broken scripts are usage
// errors (exit 2) before anything runs, a data folder that cannot be used is an error (exit 1), and a
// headless run with a script and no limit ends at the script's end.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/runner/App.h"
#include "engine/store/DataFolder.h"
#include "main/Setup.h"
#include "tests/support/TestApp.h"

using testing_support::TempFolder;

namespace {

struct Outcome {
    int status = -1;
    std::string errors;
};

// Runs the built executable headless with `args` (each already shell-safe), stderr captured.
Outcome Gamehub(const std::string& args, const TempFolder& folder) {
    const auto err = folder.path() / "stderr.txt";
    const std::string command = std::string(GAMEHUB_BINARY) + " --headless --resources " + GAMEHUB_RESOURCES +
                                " " + args + " 2>" + err.string() + " >/dev/null";
    const int raw = std::system(command.c_str());
    Outcome run;
    run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(err);
    std::stringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

void Write(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

}  // namespace

TEST(CommandLineRun, BadOptionsAndBrokenScriptsStopBeforeTheRunWithAUsageError) {
    TempFolder folder;
    const auto data = folder.path() / "data";
    Write(folder.path() / "yes.jsonl", "{\"at\":0.5,\"tap\":[10,10]}\n{\"at\":1,\"key\":\"Space\",\"down\":\"yes\"}\n");
    Write(folder.path() / "junk.jsonl", "{\"at\":0.5,\"shot\":\"a\"}\n\n{\"at\":1,\"tap\":[10]}\n");
    struct Case {
        std::string args;
        const char* says;
    };
    const Case cases[] = {
        {"--seconds inf", "--seconds"},
        {"--seconds 1e308", "--seconds"},
        {"--now 2027-02-30", "--now"},
        {"--script " + (folder.path() / "yes.jsonl").string(), "line 2: \"down\" needs true or false"},
        {"--script " + (folder.path() / "junk.jsonl").string(), "line 3: \"tap\" needs [x, y]"},
        {"--script " + (folder.path() / "missing.jsonl").string(), "cannot be read"},
    };
    for (const Case& c : cases) {
        const Outcome run = Gamehub("--data-dir " + data.string() + " " + c.args, folder);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.errors.find(c.says), std::string::npos) << c.args << ": " << run.errors;
    }
    EXPECT_FALSE(std::filesystem::exists(data)) << "nothing ran, so nothing was stored";
}

TEST(CommandLineRun, AnExplicitDataFolderThatCannotBeUsedIsAnError) {
    TempFolder folder;
    Write(folder.path() / "plain", "x");
    for (const std::string& bad : {(folder.path() / "plain" / "data").string(), std::string("/proc")}) {
        const Outcome run = Gamehub("--frames 5 --data-dir " + bad, folder);
        EXPECT_EQ(run.status, 1) << bad;
        EXPECT_NE(run.errors.find("Cannot use the data folder " + bad), std::string::npos) << run.errors;
    }
    // Through the runner in process too: the run does not start, and no other folder is used.
    engine::LogCapture log;
    engine::AppOptions options;
    options.headless = true;
    options.frames = 5;
    options.dataDir = (folder.path() / "plain" / "data").string();
    EXPECT_EQ(engine::App::RunHeadless(options, gamehub::InstallApp), 1);
    EXPECT_FALSE(engine::App::running());
    EXPECT_TRUE(log.texts(engine::LogLevel::Warning).empty()) << "no fallback folder";
    engine::DataFolder::Reset();
}

TEST(CommandLineRun, AHeadlessRunWithAScriptAndNoLimitEndsAtTheScriptsEnd) {
    TempFolder folder;
    Write(folder.path() / "short.jsonl", "{\"at\":0.5,\"tap\":[10,10]}\n{\"at\":1.5,\"shot\":\"end\"}\n");
    const Outcome run = Gamehub("--data-dir " + (folder.path() / "data").string() + " --screenshot-dir " +
                                folder.path().string() + " --script " + (folder.path() / "short.jsonl").string(),
                            folder);
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "end.png"));
}
