/*
 * Passes each log line synchronously to the registered sinks, in the order they were added. Sinks
 * are identified by tokens from a rising counter. LogCapture is such a sink: it registers itself
 * when built and removes itself by token when destroyed.
 */
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {
namespace {

struct SinkEntry {
    int token;
    Log::Sink sink;
};

std::vector<SinkEntry>& Sinks() {
    // Built on first use, so code running during static initialisation can already add sinks.
    static std::vector<SinkEntry> sinks;
    return sinks;
}

int nextToken = 1;

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    const LogLine line{level, std::string(text)};
    // A sink may add or remove sinks while it runs; work on a copy.
    const auto sinks = Sinks();
    for (const auto& entry : sinks) entry.sink(line);
}

int Log::AddSink(Sink sink) {
    const int token = nextToken++;
    Sinks().push_back({token, std::move(sink)});
    return token;
}

void Log::RemoveSink(int token) {
    auto& sinks = Sinks();
    sinks.erase(std::remove_if(sinks.begin(), sinks.end(), [&](const SinkEntry& e) { return e.token == token; }),
                sinks.end());
}

void Log::ClearSinks() { Sinks().clear(); }

// The sink holds this, so a capture must stay at one address, hence the deleted copying. lines_ is
// declared before token_, so it exists before the sink can write to it.
LogCapture::LogCapture() : token_(Log::AddSink([this](const LogLine& line) { lines_.push_back(line); })) {}

LogCapture::~LogCapture() { Log::RemoveSink(token_); }

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> out;
    out.reserve(lines_.size());
    for (const auto& line : lines_) out.push_back(line.text);
    return out;
}

std::vector<std::string> LogCapture::texts(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& line : lines_)
        if (line.level == level) out.push_back(line.text);
    return out;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(
        std::count_if(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; }));
}

}  // namespace engine
