#pragma once
// The engine's one log sink. Every line goes to the attached outputs (stdout in a window run, the
// --log file in a headless run) and to any capture a test holds, with its level kept apart.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : std::uint8_t { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, std::string_view text);

    // Adds an output; returns a token for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    static void ClearSinks();
};

// The names the game code uses for logging.
struct Debug {
    static void Log(std::string_view text) { engine::Log::Write(LogLevel::Info, text); }
    static void LogWarning(std::string_view text) { engine::Log::Write(LogLevel::Warning, text); }
    static void LogError(std::string_view text) { engine::Log::Write(LogLevel::Error, text); }
};

// Collects every line written while it lives; tests assert on exact texts.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& lines() const { return lines_; }
    std::vector<std::string> texts() const;
    std::vector<std::string> texts(LogLevel level) const;
    bool Contains(std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<LogLine> lines_;
    int token_;
};

}  // namespace engine
