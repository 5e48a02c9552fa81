// gamehub: the app's executable. Parses the command line, attaches the log outputs and runs the
// app headless or in its window.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Window.h"
#include "engine/runner/App.h"
#include "engine/runner/Options.h"
#include "engine/runner/Script.h"
#include "main/Setup.h"

namespace {

const char* LevelPrefix(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Warning:
            return "warning: ";
        case engine::LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program = "gamehub";
    const auto parsed = engine::ParseCommandLine(args);
    if (parsed.outcome == engine::ParsedCommandLine::Outcome::Help) {
        std::cout << engine::UsageText(program);
        return 0;
    }
    if (parsed.outcome == engine::ParsedCommandLine::Outcome::Error) {
        std::cerr << program << ": " << parsed.error << "\n" << engine::UsageText(program);
        return 2;
    }
    const engine::AppOptions& options = parsed.options;
    // A script is checked whole before the run: a line that does not parse is a usage error.
    if (options.script) {
        const auto script = engine::LoadScriptFile(*options.script);
        if (!script.errors.empty()) {
            for (const auto& error : script.errors)
                std::cerr << program << ": script " << *options.script << " " << error << "\n";
            return 2;
        }
    }

    // The log file holds the system's own texts exactly, one per line; stderr gets warnings and
    // errors with their level, and a window run also echoes every line to stdout, flushed per line
    // so a terminal or a pipe sees each one as it happens.
    std::unique_ptr<std::ofstream> logFile;
    if (options.logFile) {
        logFile = std::make_unique<std::ofstream>(*options.logFile, std::ios::trunc);
        if (!*logFile) {
            std::cerr << program << ": cannot write log file " << *options.logFile << "\n";
            return 2;
        }
        engine::Log::AddSink([&logFile](const engine::LogLine& line) { *logFile << line.text << '\n' << std::flush; });
    }
    engine::Log::AddSink([headless = options.headless](const engine::LogLine& line) {
        if (line.level != engine::LogLevel::Info)
            std::cerr << LevelPrefix(line.level) << line.text << '\n';
        else if (!headless)
            std::cout << line.text << std::endl;
    });

    if (options.headless) return engine::App::RunHeadless(options, gamehub::InstallApp);
    return engine::RunWindowed(options, gamehub::InstallApp);
}
