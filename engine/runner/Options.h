#pragma once
// The executable's command line.
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct AppOptions {
    bool headless = false;
    // Build index or name of the first scene (default: build index 0).
    std::optional<std::string> scene;
    std::optional<std::string> script;
    std::optional<double> seconds;
    std::optional<long> frames;
    std::optional<int> seed;
    std::optional<std::string> dataDir;
    std::optional<std::string> logFile;
    std::optional<std::string> screenshotDir;
    std::optional<std::string> resources;
    // Ad-service behaviour: fill, nofill, noshow or skip.
    std::optional<std::string> ads;
    // ISO-8601 moment the wall clock starts at.
    std::optional<std::string> now;
};

struct ParsedCommandLine {
    enum class Outcome { Run, Help, Error } outcome = Outcome::Run;
    AppOptions options;
    std::string error;
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& args);
std::string UsageText(const std::string& program);

}  // namespace engine
